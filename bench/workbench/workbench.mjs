#!/usr/bin/env node
// The workbench with big projects, in the real program against the fake service:
//   paint:   from the click on a project's rail entry to its workbench painted, for a
//            series of 12 episodes × 40 shots and for an empty one (one episode, no
//            shots), each opened first (its detail read from the service) and again,
//            and to all 40 shot cards in the page;
//   memory:  the web process's resident and proportional memory after opening one big
//            project, then after opening 10 and 50 in turn, each time back on the first;
//   poll:    the web process's main-thread processor time over 30 s with the workbench of
//            a 40-shot episode whose detail keeps answering "generating" (read every 4 s,
//            each answer equal to the last) against the same page not polling;
//   signin:  from the sign-in's last click to the rail painted (and the main thread's time over
//            it), 200 projects against one, and
//            the rows the rail draws again in 2 s left alone afterwards (none once settled);
//            with 200, when the list's later pages reached the service after the first;
//   palette: from each typed key to the palette's results painted, with 200 projects, and the
//            main thread's processor time from the key to the page quiet again;
// Each run is a fresh program; prints every run and the min / median / max, and the
// load average before and after.
//   node workbench.mjs <program> <build dir> <service port> <work dir> [runs] [mode]
//   (mode: paint, memory, poll, signin, palette, or both = paint and memory; paint and both
//   take the series' size after a colon, episodes x shots: paint:30x100)
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { makeDesktop } from "../../tests/e2e/lib/desktop.mjs";
import { FakeService } from "../../tests/e2e/lib/fake-service.mjs";
import { App, waitFor } from "../../tests/e2e/lib/harness.mjs";
import { Session, waitForDriver } from "../../tests/e2e/lib/webdriver.mjs";
import { freePort } from "../../tests/e2e/lib/free-port.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const [program, build, portText, work, runsText = "5", modeText = "both"] = process.argv.slice(2);
// "paint" and "both" open a series of 12 episodes × 40 shots; "paint:30x100" another size.
const [mode, sizeText = "12x40"] = modeText.split(":");
const runs = Number(runsText);
const [EPISODES, SHOTS] = sizeText.split("x").map(Number);
const CHECKPOINTS = [1, 10, 50, 150];
const OPENED = CHECKPOINTS.at(-1);
const TIMED = 5; // projects of each kind opened per run in the paint measure
const FIRST_CARDS = 12; // the cards a new shot board draws for its first frame
const BIG = "Harbor Lights";
const EMPTY = "Blank Page";
const email = "demo@sorvanta.test";
const MANY = 200; // projects in the rail for the sign-in and palette measures
const POLL_WINDOW_MS = 30000;
const TYPED = "Harbor Lights 15";

async function launch(service, dir) {
  const desktop = makeDesktop(dir);
  const port = await freePort();
  const driver = spawn("WebKitWebDriver", [`--port=${port}`, "--host=local"], {
    env: { ...process.env, ...desktop.env },
    stdio: "ignore",
  });
  const base = `http://127.0.0.1:${port}`;
  await waitForDriver(base);
  const session = await Session.start(base, program, []);
  await session.setScriptTimeout(60000);
  const app = new App({ session, desktop, service });
  app.driverPid = driver.pid;
  app.stop = async () => {
    await session.delete().catch(() => {});
    driver.kill("SIGTERM");
  };
  await app.waitForPage();
  await app.invoke("clear_access_token");
  await app.reload();
  return app;
}

// Sets a React-controlled field the way typing would.
const typeInto = (app, selector, text) =>
  app.run(
    `const [selector, text] = arguments;
     const field = document.querySelector(selector);
     Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(field, text);
     field.dispatchEvent(new Event("input", { bubbles: true }));`,
    selector,
    text,
  );

// Until the rail holds `projects` entries (all drawn, or the first one knowing the list's size).
const railHolds = `const items = document.querySelectorAll(".project-list > li");
  return !document.querySelector(".account-connection-sheet") &&
    (items.length >= arguments[0] || items[0]?.getAttribute("aria-setsize") === String(arguments[0]));`;

// Everything of the e-mail sign-in up to its last click, which is left to the caller.
async function signInUpToLastClick(app) {
  await waitFor(
    () =>
      app.run(`if (!document.querySelector(".account-connection-sheet"))
        document.querySelector(".avatar-button")?.click();
        return !!document.querySelector(".account-connection-sheet");`),
    { what: "the connection sheet" },
  );
  await waitFor(
    () =>
      app.run(`const option = [...document.querySelectorAll(".account-auth-method-option")]
        .find((element) => element.textContent.includes("Email"));
        option?.click();
        return !!document.querySelector('input[type="email"]');`),
    { what: "the e-mail sign-in" },
  );
  await typeInto(app, 'input[type="email"]', email);
  await app.run(`document.querySelector(".account-send-code-button").click();`);
  await waitFor(
    () =>
      app.run(
        `return /^\\d+s$/.test(document.querySelector(".account-send-code-button").textContent);`,
      ),
    { what: "the code to be sent" },
  );
  const { code } = await app.service.control(
    "GET",
    `/codes?contact=${encodeURIComponent(`email:${email}`)}`,
  );
  await typeInto(app, 'input[autocomplete="one-time-code"]', code);
}

async function signIn(app, projects) {
  await signInUpToLastClick(app);
  await app.run(`document.querySelector(".account-connection-footer .primary-button").click();`);
  await waitFor(() => app.run(railHolds, projects), {
    timeoutMs: 30000,
    what: "every seeded project in the rail",
  });
}

// The sign-in's last click to the rail holding `projects` entries, painted (ms), and the web
// process's main-thread time over it.
async function timedSignIn(app, projects) {
  await signInUpToLastClick(app);
  const before = webMainThreadMs(app);
  const answer = await app.session.executeAsync(
    `const [projects, done] = arguments;
     const holds = () => (function () { ${railHolds} }).call(null, projects);
     let seen = false;
     const check = () => {
       if (seen || !holds()) return;
       seen = true;
       observer.disconnect();
       requestAnimationFrame(() => {
         const channel = new MessageChannel();
         channel.port1.onmessage = () => done({ painted: performance.now() - start });
         channel.port2.postMessage(null);
       });
     };
     const observer = new MutationObserver(check);
     observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
     const start = performance.now();
     document.querySelector(".account-connection-footer .primary-button").click();`,
    [projects],
  );
  return { painted: answer.painted, processor: webMainThreadMs(app) - before };
}

// Clicks the rail entry and answers, in ms from the click: `ready`, when the workbench
// holds the project's detail (its heading, the first episode's own title rather than
// the placeholder, and the shot cards of the board's first frame or the empty stage),
// seen by a mutation observer; `painted`, a task posted from the first animation frame
// after that, so it runs once that frame's style, layout and paint are done; `whole`,
// when all its shot cards are in the page (the board draws the rest a frame later).
const open = async (app, title, shots) => {
  await reveal(app, title);
  return app.session.executeAsync(
    `const [title, shots, done] = arguments;
     const row = [...document.querySelectorAll(".project-row")]
       .find((r) => r.querySelector(".project-row-title")?.textContent === title);
     if (!row) return done({ error: "no rail entry " + title });
     const holds = () =>
       document.querySelector(".workbench h2")?.textContent === title &&
       document.querySelector(".workbench-episode-tab.is-active .workbench-episode-tab-title")?.textContent === "Episode 1" &&
       (shots > 0
         ? cards() >= Math.min(shots, ${FIRST_CARDS})
         : !!document.querySelector(".workbench-empty-stage"));
     const cards = () => document.querySelectorAll(".workbench-shot-grid .workbench-shot-card").length;
     let seen = false;
     let ready, painted, whole;
     const answer = () => {
       if (painted !== undefined && whole !== undefined) done({ ready, painted, whole });
     };
     const check = () => {
       if (whole === undefined && seen && cards() === shots) {
         whole = performance.now() - start;
         observer.disconnect();
         answer();
       }
       if (seen || !holds()) return;
       seen = true;
       ready = performance.now() - start;
       if (shots === 0 || cards() === shots) {
         whole = ready;
         observer.disconnect();
       }
       requestAnimationFrame(() => {
         const channel = new MessageChannel();
         channel.port1.onmessage = () => {
           painted = performance.now() - start;
           answer();
         };
         channel.port2.postMessage(null);
       });
     };
     const observer = new MutationObserver(check);
     observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
     const start = performance.now();
     row.click();
     check();`,
    [title, shots],
  );
};

// Scrolls the rail until the entry is drawn (it draws only the rows in view), then lets the
// rail settle there, so the click that follows is timed alone.
const reveal = (app, title) =>
  app.session.executeAsync(
    `const [title, done] = arguments;
     const list = document.querySelector(".project-list");
     const find = () => [...list.querySelectorAll(".project-row")]
       .find((r) => r.querySelector(".project-row-title")?.textContent === title);
     const frames = (n, then) => requestAnimationFrame(() => (n > 1 ? frames(n - 1, then) : then()));
     let top = 0;
     const step = () => {
       const row = find();
       if (row) {
         row.scrollIntoView({ block: "nearest" });
         return frames(2, () => done(true));
       }
       if (top > list.scrollHeight) return done(false);
       list.scrollTop = top;
       top += Math.max(1, list.clientHeight / 2);
       frames(2, step);
     };
     step();`,
    [title],
  );

async function opened(app, title, shots) {
  const answer = await open(app, title, shots);
  if (answer.error) throw new Error(answer.error);
  return answer;
}

function descendants(pid) {
  const out = execFileSync("ps", ["-e", "-o", "pid=,ppid=,comm="], {
    encoding: "utf8",
  });
  const rows = out
    .trim()
    .split("\n")
    .map((line) => line.trim().split(/\s+/))
    .map(([p, parent, comm]) => ({
      pid: Number(p),
      parent: Number(parent),
      comm,
    }));
  const below = new Set([pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const row of rows) {
      if (below.has(row.parent) && !below.has(row.pid)) {
        below.add(row.pid);
        grew = true;
      }
    }
  }
  return rows.filter((row) => below.has(row.pid) && row.pid !== pid);
}

// Rss and Pss (kB) of the program's web processes, summed (ps cuts names at 15 characters).
function webMemory(app) {
  const total = { rssKb: 0, pssKb: 0 };
  for (const row of descendants(app.driverPid).filter((r) =>
    r.comm.startsWith("WebKitWebProces"),
  )) {
    const text = fs.readFileSync(`/proc/${row.pid}/smaps_rollup`, "utf8");
    total.rssKb += Number(/^Rss:\s+(\d+)/m.exec(text)[1]);
    total.pssKb += Number(/^Pss:\s+(\d+)/m.exec(text)[1]);
  }
  return total;
}

// A quiet moment for the garbage collector and the allocator's scavenger, then the
// figures: the web process's memory, the page's element count and, where the engine
// offers one, its JavaScript heap.
async function settledMemory(app) {
  await new Promise((r) => setTimeout(r, 15000));
  const page = await app.run(
    `return { elements: document.getElementsByTagName("*").length,
              heapKb: performance.memory ? Math.round(performance.memory.usedJSHeapSize / 1024) : null };`,
  );
  return { ...webMemory(app), ...page };
}

async function paintRun(service, dir) {
  await service.reset({ demo: false });
  await service.control("POST", "/projects", {
    count: TIMED,
    episodes: EPISODES,
    shots: SHOTS,
    title: BIG,
  });
  await service.control("POST", "/projects", {
    count: TIMED,
    episodes: 1,
    shots: 0,
    title: EMPTY,
  });
  const app = await launch(service, dir);
  try {
    await signIn(app, 2 * TIMED);
    const out = { big: [], empty: [], bigAgain: [], emptyAgain: [] };
    for (let n = 1; n <= TIMED; n++) {
      out.empty.push(await opened(app, `${EMPTY} ${n}`, 0));
      out.big.push(await opened(app, `${BIG} ${n}`, SHOTS));
    }
    for (let n = 1; n <= TIMED; n++) {
      out.emptyAgain.push(await opened(app, `${EMPTY} ${n}`, 0));
      out.bigAgain.push(await opened(app, `${BIG} ${n}`, SHOTS));
    }
    return out;
  } finally {
    await app.stop();
  }
}

// Memory after 1, 10, 50 and 150 projects opened, each time back on the first one. The first
// few projects raise the engine's heap and caches once; what is held per project opened
// shows as the slope from 10 to 50 and from 50 to 150.
async function memoryRun(service, dir) {
  await service.reset({ demo: false });
  await service.control("POST", "/projects", {
    count: OPENED,
    episodes: EPISODES,
    shots: SHOTS,
    title: BIG,
  });
  const app = await launch(service, dir);
  try {
    await signIn(app, OPENED);
    const out = {};
    let count = 0;
    for (const upTo of CHECKPOINTS) {
      while (count < upTo) await opened(app, `${BIG} ${++count}`, SHOTS);
      if (upTo > 1) await opened(app, `${BIG} 1`, SHOTS);
      out[upTo] = await settledMemory(app);
    }
    return out;
  } finally {
    await app.stop();
  }
}

// Processor time (ms) of the main thread of the program's web process (the page's thread), from
// the scheduler's own account in nanoseconds (the clock ticks of `stat` are 10 ms apart).
function webMainThreadMs(app) {
  const [web] = descendants(app.driverPid).filter((r) => r.comm.startsWith("WebKitWebProces"));
  const schedstat = fs.readFileSync(`/proc/${web.pid}/task/${web.pid}/schedstat`, "utf8");
  return Number(schedstat.split(" ")[0]) / 1e6;
}

const loadNow = () => os.loadavg()[0].toFixed(1);

// What one read costs the page's thread beyond the same page not polling (ms).
const perRead = ({ polling, quiet }) =>
  ((polling.ms - quiet.ms) * POLL_WINDOW_MS) / 60000 / Math.max(1, polling.reads);
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One 40-shot episode, its workbench open; its detail is then answered by a script that
// either keeps one shot's picture pending (the page reads it every 4 s, each answer equal to
// the last) or shows it finished (the page stops reading). Main-thread time over the window.
async function pollRun(service, dir, pollingFirst) {
  await service.reset({ demo: false });
  const { ids } = await service.control("POST", "/projects", {
    count: 1,
    episodes: 1,
    shots: SHOTS,
    title: BIG,
  });
  const app = await launch(service, dir);
  try {
    await signIn(app, 1);
    await opened(app, `${BIG} 1`, SHOTS);
    const path = `v1/tobrel/drama/project/${ids[0]}`;
    const read = await app.invoke("api_request", { method: "GET", path, language: "en" });
    if (!read.ok) throw new Error(`detail read: ${JSON.stringify(read.error)}`);
    const detail = read.value.body;
    const generating = structuredClone(detail);
    generating.data.storyboards[0].imageStatus = "pending";
    const measure = async (polling) => {
      await service.control("POST", "/scripts", {
        method: "GET",
        path: `/${path}`,
        reply: { status: 200, json: polling ? generating : detail },
      });
      // A focus event reads the project again, which starts or ends the polling.
      await app.run(`window.dispatchEvent(new Event("focus"));`);
      await pause(6000);
      const before = await service.control("GET", `/requests?path=/${path}`);
      const start = webMainThreadMs(app);
      await pause(POLL_WINDOW_MS);
      const used = webMainThreadMs(app) - start;
      const after = await service.control("GET", `/requests?path=/${path}`);
      return { ms: (used * 60000) / POLL_WINDOW_MS, reads: after.length - before.length };
    };
    const first = await measure(pollingFirst);
    const second = await measure(!pollingFirst);
    return pollingFirst ? { polling: first, quiet: second } : { polling: second, quiet: first };
  } finally {
    await app.stop();
  }
}

// Rows the rail adds or removes in 2 s of a page left alone (a settled list draws none).
const railChurn = (app) =>
  app.session.executeAsync(
    `const done = arguments[0];
     let rows = 0;
     const observer = new MutationObserver((changes) => {
       for (const change of changes) rows += change.addedNodes.length + change.removedNodes.length;
     });
     observer.observe(document.querySelector(".project-list"), { childList: true });
     setTimeout(() => { observer.disconnect(); done(rows); }, 2000);`,
  );

// The list's later pages as the service saw them (ms, its clock): from the arrival of the first
// page read just before them (the program may have read the list once before the sign-in) to the
// first later page's, and from that to the last later page's. Null with one page.
async function laterPages(service) {
  const reads = await service.control("GET", "/requests?path=/v1/tobrel/drama/projects");
  const at = (read) => Date.parse(read.time);
  const isFirst = (read) => /[?&]page=1(&|$)/.test(read.target);
  const start = reads.findIndex((read) => !isFirst(read));
  if (start < 1) return null;
  const later = reads.slice(start).map(at);
  return {
    asked: Math.min(...later) - at(reads[start - 1]),
    took: Math.max(...later) - Math.min(...later),
  };
}

// Sign-in to the painted rail, for `count` seeded projects; then the rail's rows drawn again
// while nothing happens.
async function signInRun(service, dir, count) {
  await service.reset({ demo: false });
  await service.control("POST", "/projects", { count, episodes: 1, shots: 0, title: BIG });
  const app = await launch(service, dir);
  try {
    const timed = await timedSignIn(app, count);
    const pages = await laterPages(service);
    await pause(3000);
    return { ...timed, pages, churn: await railChurn(app) };
  } finally {
    await app.stop();
  }
}

// Arms the measure of the next key, from its keydown as the page receives it to the results
// painted: the frame after the last change the key caused (the page quiet for 150 ms after a
// painted frame; a key that changes nothing counts 0), with the field's value after it.
const armKeyMeasure = `
  const field = document.querySelector(".palette-search input");
  const box = document.querySelector(".command-palette");
  window.paletteKeyPainted = new Promise((done) => {
    let start = null;
    let last = null;
    let quiet = null;
    const settle = (wait) => {
      clearTimeout(quiet);
      quiet = setTimeout(() => {
        observer.disconnect();
        done({ painted: last, value: field.value });
      }, wait);
    };
    const observer = new MutationObserver(() => {
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => { last = performance.now() - start; settle(150); };
        channel.port2.postMessage(null);
      });
    });
    window.addEventListener("keydown", () => {
      start = performance.now();
      observer.observe(box, { subtree: true, childList: true, characterData: true, attributes: true });
      settle(2000);
    }, { capture: true, once: true });
  });`;

const BACKSPACE = "\uE003";

// One key pressed and let go through WebDriver, as the keyboard delivers it to the focused field.
async function press(app, value) {
  await app.session.call("POST", "/actions", {
    actions: [
      {
        type: "key",
        id: "keyboard",
        actions: [
          { type: "keyDown", value },
          { type: "keyUp", value },
        ],
      },
    ],
  });
  await app.session.call("DELETE", "/actions");
}

// Each key of TYPED typed into the palette's field, then Backspace back to an empty field, each
// from its keydown to the results painted. The keys go through the keyboard's path (the field
// edits its own text), as a user's do: replacing a focused field's whole value from a script
// instead costs the engine a repaint that no typing causes.
async function paletteRun(service, dir) {
  await service.reset({ demo: false });
  await service.control("POST", "/projects", { count: MANY, episodes: 1, shots: 0, title: BIG });
  const app = await launch(service, dir);
  try {
    await signIn(app, MANY);
    // The sign-in's notice leaves by itself a few seconds later; under the palette that costs the
    // page a repaint of 50-90 ms, which would be charged to whichever key it falls in.
    await waitFor(() => app.run(`return !document.querySelector(".toast");`), {
      timeoutMs: 15000,
      what: "the sign-in notice gone",
    });
    await app.run(
      `window.dispatchEvent(new KeyboardEvent("keydown", { key: "k", ctrlKey: true, bubbles: true }));`,
    );
    await waitFor(
      () =>
        app.run(
          `return document.activeElement === document.querySelector(".palette-search input");`,
        ),
      { what: "the palette's field focused" },
    );
    await pause(500);
    const keys = [...TYPED, ...[...TYPED].map(() => BACKSPACE)];
    const times = [];
    const processor = [];
    for (const [index, key] of keys.entries()) {
      const expected =
        index < TYPED.length ? TYPED.slice(0, index + 1) : TYPED.slice(0, keys.length - index - 1);
      const before = webMainThreadMs(app);
      await app.run(armKeyMeasure);
      await press(app, key);
      const answer = await app.session.executeAsync(
        `window.paletteKeyPainted.then(arguments[0]);`,
        [],
      );
      if (answer.value !== expected) {
        throw new Error(
          `the field holds ${JSON.stringify(answer.value)}, not ${JSON.stringify(expected)}`,
        );
      }
      times.push(answer.painted ?? 0);
      processor.push(webMainThreadMs(app) - before);
    }
    return { times, processor };
  } finally {
    await app.stop();
  }
}

const sorted = (values) => [...values].sort((a, b) => a - b);
const median = (values) => sorted(values)[Math.floor(values.length / 2)];
const spread = (values, digits = 0) =>
  `min ${sorted(values)[0].toFixed(digits)}  median ${median(values).toFixed(digits)}  max ${sorted(values).at(-1).toFixed(digits)}`;

async function main() {
  const service = new FakeService({
    root,
    port: Number(portText),
    caDir: path.join(build, "fake-service-ca"),
    pidFile: path.join(work, "fake-service.pid"),
  });
  // The program reaches the pictures' host through the port after the service's (each
  // checkout's port is ten from the next), so the control port stays there and pictures load.
  service.start();
  const paints = { big: [], empty: [], bigAgain: [], emptyAgain: [] };
  const memory = [];
  const polls = [];
  const signIns = {
    many: [],
    one: [],
    ratio: [],
    processorRatio: [],
    laterAsked: [],
    laterTook: [],
  };
  const palette = { median: [], worst: [], processorMedian: [], processorWorst: [] };
  const fresh = (kind) => fs.mkdtempSync(path.join(work, `${kind}-`));
  try {
    for (let run = 1; run <= runs; run++) {
      const load = loadNow();
      // The two sides of a pair swap their order run by run.
      const evenRun = run % 2 === 0;
      if (mode === "poll") {
        const out = await pollRun(service, fresh("poll"), !evenRun);
        polls.push(out);
        console.log(
          `run ${run} (load ${load}-${loadNow()}): main thread ms a minute: polling ` +
            `${out.polling.ms.toFixed(0)} (${out.polling.reads} reads), not polling ` +
            `${out.quiet.ms.toFixed(0)} (${out.quiet.reads} reads), ratio ${(out.polling.ms / out.quiet.ms).toFixed(2)}, ` +
            `${perRead(out).toFixed(1)} ms more a read`,
        );
        continue;
      }
      if (mode === "signin") {
        const pair = [];
        for (const count of evenRun ? [1, MANY] : [MANY, 1]) {
          pair[count === 1 ? 0 : 1] = await signInRun(service, fresh("signin"), count);
        }
        const [one, many] = pair.map((side) => side.painted);
        const [oneProcessor, manyProcessor] = pair.map((side) => side.processor);
        signIns.processorRatio.push(manyProcessor / oneProcessor);
        signIns.one.push(one);
        signIns.many.push(many);
        signIns.ratio.push(many / one);
        const { pages } = pair[1];
        signIns.laterAsked.push(pages.asked);
        signIns.laterTook.push(pages.took);
        console.log(
          `run ${run} (load ${load}-${loadNow()}): sign-in to painted rail ms: ${MANY} projects ` +
            `${many.toFixed(0)}, 1 project ${one.toFixed(0)}, ratio ${(many / one).toFixed(2)}; ` +
            `rail rows drawn again in 2 s left alone: ${pair[1].churn} and ${pair[0].churn}; ` +
            `main thread ms ${manyProcessor.toFixed(0)} and ${oneProcessor.toFixed(0)}, ratio ` +
            `${(manyProcessor / oneProcessor).toFixed(2)}; at the service, pages 2-${MANY / 20} ` +
            `${pages.asked} ms after page 1, over ${pages.took} ms`,
        );
        continue;
      }
      if (mode === "palette") {
        const { times, processor } = await paletteRun(service, fresh("palette"));
        palette.median.push(median(times));
        palette.worst.push(Math.max(...times));
        palette.processorMedian.push(median(processor));
        palette.processorWorst.push(Math.max(...processor));
        console.log(
          `run ${run} (load ${load}-${loadNow()}): key to painted ms: ` +
            times.map((t) => t.toFixed(0)).join(" "),
        );
        console.log(
          `run ${run}: main thread ms a key: ` + processor.map((t) => t.toFixed(0)).join(" "),
        );
        continue;
      }
      if (mode !== "memory") {
        const out = await paintRun(service, fresh("paint"));
        for (const key of Object.keys(paints)) paints[key].push(...out[key]);
        const painted = (key) => out[key].map((o) => Math.round(o.painted)).join(" ");
        console.log(
          `run ${run} (load ${load}-${loadNow()}) painted ms: big ${painted("big")} | empty ${painted("empty")}` +
            ` | big again ${painted("bigAgain")} | empty again ${painted("emptyAgain")}`,
        );
      }
      if (mode !== "paint") {
        const out = await memoryRun(service, fresh("memory"));
        memory.push(out);
        const line = (m) =>
          `rss ${(m.rssKb / 1024).toFixed(1)} pss ${(m.pssKb / 1024).toFixed(1)} MiB, ${m.elements} elements` +
          (m.heapKb === null ? "" : `, heap ${(m.heapKb / 1024).toFixed(1)} MiB`);
        console.log(
          `run ${run} memory: ` +
            CHECKPOINTS.map((n) => `${n} opened: ${line(out[n])}`).join(" | "),
        );
      }
    }
  } finally {
    service.stop();
  }
  if (mode === "poll") {
    const ratio = polls.map((p) => p.polling.ms / p.quiet.ms);
    console.log(`polling, main thread ms a minute: ${spread(polls.map((p) => p.polling.ms))}`);
    console.log(`not polling, main thread ms a minute: ${spread(polls.map((p) => p.quiet.ms))}`);
    console.log(`ratio polling / not polling, pair by pair: ${spread(ratio, 2)}`);
    console.log(`main thread ms a read beyond not polling: ${spread(polls.map(perRead), 1)}`);
    return;
  }
  if (mode === "signin") {
    console.log(`sign-in to painted rail, ${MANY} projects: ${spread(signIns.many)} ms`);
    console.log(`sign-in to painted rail, 1 project: ${spread(signIns.one)} ms`);
    console.log(`ratio ${MANY} / 1, pair by pair: ${spread(signIns.ratio, 2)}`);
    console.log(
      `main thread ratio ${MANY} / 1, pair by pair: ${spread(signIns.processorRatio, 2)}`,
    );
    console.log(
      `at the service, the later pages' first arrival after page 1's: ${spread(signIns.laterAsked)} ms`,
    );
    console.log(
      `at the service, the later pages' arrivals spread over: ${spread(signIns.laterTook)} ms`,
    );
    return;
  }
  if (mode === "palette") {
    console.log(`palette, median keystroke per run: ${spread(palette.median)} ms`);
    console.log(`palette, worst keystroke per run: ${spread(palette.worst)} ms`);
    console.log(
      `palette, main thread a key (with the harness's own share), median per run: ${spread(palette.processorMedian)} ms`,
    );
    console.log(`palette, main thread a key, worst per run: ${spread(palette.processorWorst)} ms`);
    return;
  }
  if (mode !== "memory") {
    const shots = `${EPISODES} episodes × ${SHOTS} shots`;
    const kinds = [
      ["big", `first open, ${shots}`],
      ["empty", "first open, empty"],
      ["bigAgain", `again, ${shots}`],
      ["emptyAgain", "again, empty"],
    ];
    for (const [key, name] of kinds) {
      for (const [figure, what] of [
        ["ready", "ready"],
        ["painted", "painted"],
        ["whole", "all shot cards in"],
      ]) {
        const values = paints[key].map((o) => o[figure]);
        console.log(`${name}, click to ${what}: ${spread(values)} ms`);
      }
    }
  }
  if (mode !== "paint") {
    const [one, ...later] = CHECKPOINTS;
    for (const [key, name] of [
      ["rssKb", "web process rss"],
      ["pssKb", "web process pss"],
    ]) {
      for (const n of CHECKPOINTS) {
        console.log(
          `${name}, ${n} opened: ${spread(
            memory.map((m) => m[n][key] / 1024),
            1,
          )} MiB`,
        );
      }
      for (const [index, all] of later.entries()) {
        if (index === 0) continue;
        const some = later[index - 1];
        const slope = memory.map((m) => (m[all][key] - m[some][key]) / (all - some));
        const growth = memory.map((m) => (m[all][key] - m[one][key]) / 1024);
        console.log(`${name}, ${one} to ${all} opened: ${spread(growth, 1)} MiB`);
        console.log(`${name}, per project opened from ${some} to ${all}: ${spread(slope)} KiB`);
      }
    }
  }
}

main().catch((error) => {
  console.error(`workbench bench: ${error.stack ?? error}`);
  process.exitCode = 1;
});
