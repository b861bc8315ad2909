#!/usr/bin/env node
"use strict";
// Starts the fake service in the background and waits until it answers, or
// stops the one started before. Used as a test fixture by CTest.
//
//   node daemon.js start --port P --control-port C --ca-dir DIR --pid-file F [--log F] [--demo] [--data-dir DIR]
//   node daemon.js stop --pid-file F
const fs = require("node:fs");
const path = require("node:path");
const http = require("node:http");
const { spawn } = require("node:child_process");
const { ensureDemoClips, mediaDirFor } = require("./lib/demo-clips");

function parse(argv) {
  const out = { rest: [] };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--pid-file") out.pidFile = argv[++i];
    else if (argv[i] === "--log") out.log = argv[++i];
    else {
      if (argv[i] === "--control-port") out.controlPort = Number(argv[i + 1]);
      if (argv[i] === "--ca-dir") out.caDir = path.resolve(argv[i + 1]);
      out.rest.push(argv[i]);
    }
  }
  return out;
}

function health(port) {
  return new Promise((resolve) => {
    const req = http.get({ host: "127.0.0.1", port, path: "/health", timeout: 1000 }, (res) => {
      let text = "";
      res.on("data", (c) => (text += c));
      res.on("end", () => {
        try {
          resolve(JSON.parse(text));
        } catch {
          resolve(null);
        }
      });
    });
    req.on("error", () => resolve(null));
    req.on("timeout", () => req.destroy());
  });
}

async function start(opts) {
  const running = await health(opts.controlPort);
  if (running) {
    if (running.caDir !== opts.caDir) {
      console.error(
        `port ${opts.controlPort} is taken by a fake service using ${running.caDir}; ` +
          "configure this build with its own SORVANTA_LOOPBACK_PORT",
      );
      process.exit(1);
    }
    console.log("fake service already running");
    return;
  }
  fs.mkdirSync(opts.caDir, { recursive: true });
  // Made here, before the wait for the service to answer starts.
  ensureDemoClips(mediaDirFor(opts.caDir));
  const log = fs.openSync(opts.log || path.join(opts.caDir, "fake-service.log"), "a");
  const child = spawn(process.execPath, [path.join(__dirname, "server.js"), ...opts.rest], {
    detached: true,
    stdio: ["ignore", log, log],
  });
  child.unref();
  fs.mkdirSync(path.dirname(path.resolve(opts.pidFile)), { recursive: true });
  fs.writeFileSync(opts.pidFile, String(child.pid));
  for (let i = 0; i < 150; i++) {
    if (await health(opts.controlPort)) {
      console.log(`fake service started (pid ${child.pid})`);
      return;
    }
    if (child.exitCode !== null) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  console.error("fake service did not start; see its log");
  process.exit(1);
}

const running = (pid) => {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
};

// Asks the service to stop and waits (up to 10 s) until it has: it writes its
// data folder on the way out, and a start right after must not find it there.
async function stop(opts) {
  let pid;
  try {
    pid = Number(fs.readFileSync(opts.pidFile, "utf8"));
  } catch {
    return;
  }
  try {
    process.kill(pid, "SIGTERM");
  } catch {
    // already gone
  }
  for (let i = 0; i < 100 && running(pid); i++) await new Promise((r) => setTimeout(r, 100));
  fs.rmSync(opts.pidFile, { force: true });
}

const [command, ...rest] = process.argv.slice(2);
const opts = parse(rest);
if (!opts.pidFile) {
  console.error("--pid-file is required");
  process.exit(2);
}
if (command === "start") start(opts);
else if (command === "stop") stop(opts);
else {
  console.error("usage: daemon.js start|stop ...");
  process.exit(2);
}
