#!/usr/bin/env node
// Start-up to first contentful paint and resident memory: the program against
// the minimal window that loads the same page from disk, alternating runs,
// both launched through WebKitWebDriver the same way. Prints medians and the
// program's ratio to the floor.
//   node startup.mjs <program> <minimal window> <dist dir> <work dir> [runs]
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import { makeDesktop } from "../../tests/e2e/lib/desktop.mjs";
import { Session, waitForDriver } from "../../tests/e2e/lib/webdriver.mjs";
import { freePort } from "../../tests/e2e/lib/free-port.mjs";

const [program, floor, dist, work, runsText = "7"] = process.argv.slice(2);
const runs = Number(runsText);

// Resident memory (kB) of every process below `pid`: the program and its
// web and network processes.
function treeRssKb(pid) {
  const out = execFileSync("ps", ["-e", "-o", "pid=,ppid=,rss="], { encoding: "utf8" });
  const rows = out
    .trim()
    .split("\n")
    .map((line) => line.trim().split(/\s+/).map(Number));
  const below = new Set([pid]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [p, parent] of rows) {
      if (below.has(parent) && !below.has(p)) {
        below.add(p);
        grew = true;
      }
    }
  }
  below.delete(pid);
  return rows.filter(([p]) => below.has(p)).reduce((sum, [, , rss]) => sum + rss, 0);
}

async function measure(binary, args, dir) {
  const desktop = makeDesktop(dir);
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], {
    env: { ...process.env, ...desktop.env },
    stdio: "ignore",
  });
  const base = `http://127.0.0.1:${port}`;
  await waitForDriver(base);
  const launched = Date.now();
  const session = await Session.start(base, binary, args);
  try {
    let paint = null;
    const deadline = Date.now() + 30000;
    while (!paint && Date.now() < deadline) {
      paint = await session.execute(
        `const e = performance.getEntriesByName("first-contentful-paint")[0];
         return e ? performance.timeOrigin + e.startTime : null;`,
      );
      if (!paint) await new Promise((r) => setTimeout(r, 20));
    }
    if (!paint) throw new Error(`${binary}: no first contentful paint within 30 s`);
    await new Promise((r) => setTimeout(r, 2000));
    return { paintMs: paint - launched, rssKb: treeRssKb(driver.pid) };
  } finally {
    await session.delete().catch(() => {});
    driver.kill("SIGTERM");
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const results = { program: [], floor: [] };
for (let i = 0; i < runs; i++) {
  results.program.push(await measure(program, [], fs.mkdtempSync(path.join(work, "program-"))));
  results.floor.push(await measure(floor, [dist], fs.mkdtempSync(path.join(work, "floor-"))));
}
const summary = {};
for (const [name, list] of Object.entries(results)) {
  summary[name] = {
    paintMs: median(list.map((r) => r.paintMs)),
    rssMb: median(list.map((r) => r.rssKb)) / 1024,
  };
  console.log(
    `${name.padEnd(8)} first paint ${summary[name].paintMs.toFixed(0).padStart(5)} ms   ` +
      `resident ${summary[name].rssMb.toFixed(1).padStart(7)} MiB   (median of ${runs})`,
  );
}
console.log(
  `ratio    first paint ${(summary.program.paintMs / summary.floor.paintMs).toFixed(2)}x   ` +
    `resident ${(summary.program.rssMb / summary.floor.rssMb).toFixed(2)}x`,
);
