// Starts and stops the fake service and talks to its control port.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

export class FakeService {
  constructor({ root, port, caDir, pidFile }) {
    this.daemon = path.join(root, "tests/fake-service/daemon.js");
    this.port = port;
    this.controlPort = port + 1;
    this.caDir = caDir;
    this.pidFile = pidFile;
    this.base = `http://127.0.0.1:${this.controlPort}`;
  }

  available() {
    return fs.existsSync(this.daemon);
  }

  // `extra`: further arguments of the service, e.g. ["--demo", "--data-dir", dir].
  start(extra = []) {
    execFileSync(
      process.execPath,
      [
        this.daemon,
        "start",
        "--port",
        String(this.port),
        "--control-port",
        String(this.controlPort),
        "--ca-dir",
        this.caDir,
        "--pid-file",
        this.pidFile,
        ...extra,
      ],
      { stdio: "inherit" },
    );
  }

  // Stops the service and starts it again with these arguments (none: as the run started it).
  restart(extra = []) {
    this.stop();
    this.start(extra);
  }

  // A service this run did not start (no pid file) is left running.
  stop() {
    try {
      execFileSync(process.execPath, [this.daemon, "stop", "--pid-file", this.pidFile], {
        stdio: "inherit",
      });
    } catch (error) {
      console.log(`e2e: could not stop the fake service: ${error.message}`);
    }
  }

  async control(method, route, body) {
    const response = await fetch(this.base + route, {
      method,
      headers: body === undefined ? {} : { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await response.text();
    if (!response.ok)
      throw new Error(`fake service ${method} ${route} -> ${response.status}: ${text}`);
    return text ? JSON.parse(text) : null;
  }

  reset(options = {}) {
    return this.control("POST", "/reset", options);
  }

  script(rule) {
    return this.control("POST", "/scripts", rule);
  }

  requests(filter = {}) {
    return this.control("GET", `/requests?${new URLSearchParams(filter)}`);
  }

  signIn(userId) {
    return this.control("POST", "/sessions", userId === undefined ? {} : { userId });
  }

  // Every API request cut (no reply) for `ms`, or answered with `reply`
  // ({status, json | body, headers, delayMs}); endOutage() ends it sooner.
  outage(ms, reply) {
    return this.control("POST", "/outage", reply === undefined ? { ms } : { ms, reply });
  }

  endOutage() {
    return this.control("DELETE", "/outage");
  }

  // The service withdraws the user's sign-ins (default the demo user): the next call answers 401.
  revokeSessions(userId) {
    return this.control("POST", "/sessions/revoke", userId === undefined ? {} : { userId });
  }

  // Quick clips held running until finishClips() (every unfinished one, or the id given).
  holdClips(held = true) {
    return this.control("POST", "/clips/held", { held });
  }

  finishClips(id) {
    return this.control("POST", "/clips/finish", id === undefined ? {} : { id });
  }

  // The test build's open and save dialogs ask the fake service: queue the next answer
  // (a path, or null for the user cancelling) and read back what the dialogs asked.
  answerNextDialog(path) {
    return this.control("POST", "/dialogs", path === null ? { cancel: true } : { path });
  }

  dialogs() {
    return this.control("GET", "/dialogs");
  }
}
