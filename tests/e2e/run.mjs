#!/usr/bin/env node
// Runs the end-to-end tests: each test gets a fresh program, started by
// WebKitWebDriver with a private desktop, against the fake service. Needs a
// display (scripts/test.sh runs it under Xvfb) and a D-Bus session with an
// unlocked keyring.
//
//   node tests/e2e/run.mjs --app <sorvanta-studio> --build <build dir> --port <service port>
//                          [--filter <text>] [--time-scale <factor>]
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { makeDesktop } from "./lib/desktop.mjs";
import { FakeService } from "./lib/fake-service.mjs";
import { App, registeredTests, scaled, setTimeScale } from "./lib/harness.mjs";
import { Session, waitForDriver } from "./lib/webdriver.mjs";
import { freePort } from "./lib/free-port.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");

function options(argv) {
  const out = { filter: "", "time-scale": "1" };
  for (let i = 0; i < argv.length; i += 2) out[argv[i].replace(/^--/, "")] = argv[i + 1];
  for (const key of ["app", "build", "port"]) {
    if (!out[key]) throw new Error(`missing --${key}`);
  }
  out.app = path.resolve(out.app);
  out.build = path.resolve(out.build);
  out.port = Number(out.port);
  out.timeScale = Number(out["time-scale"]);
  if (!(out.timeScale >= 1)) throw new Error("--time-scale must be a number of at least 1");
  return out;
}

function screenshot(file) {
  try {
    execFileSync("import", ["-window", "root", file], { stdio: "ignore", timeout: 10000 });
    return file;
  } catch {
    return null;
  }
}

function withTimeout(promise, ms, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what} took longer than ${ms} ms`)), ms);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

async function startDriver(env, logFile) {
  const port = await freePort();
  const log = fs.openSync(logFile, "a");
  const driver = spawn("WebKitWebDriver", [`--port=${port}`, "--host=local"], {
    env: { ...process.env, ...env },
    stdio: ["ignore", log, log],
  });
  const base = `http://127.0.0.1:${port}`;
  await waitForDriver(base);
  return { base, stop: () => driver.kill("SIGTERM") };
}

async function runOne(testCase, opts, service, workDir) {
  const slug = testCase.name.replace(/[^A-Za-z0-9]+/g, "-").replace(/^-|-$/g, "");
  const dir = fs.mkdtempSync(path.join(workDir, `${slug}-`));
  const desktop = makeDesktop(dir);
  if (service) await service.reset();
  const driver = await startDriver(desktop.env, path.join(dir, "webdriver.log"));
  let session;
  try {
    session = await Session.start(driver.base, opts.app, []);
    await session.setScriptTimeout(scaled(30000));
    const app = new App({ session, desktop, service });
    await app.waitForPage();
    // The keyring outlives each program: a session an earlier test left there is cleared, and
    // the page starts again without it. Always: the first page may already have met the stale
    // session's 401, cleared the token itself and opened the sign-in sheet.
    await app.invoke("clear_access_token");
    await app.reload();
    await withTimeout(testCase.fn(app), scaled(testCase.timeoutMs), testCase.name);
  } catch (error) {
    const shot = screenshot(path.join(dir, "screen.png"));
    error.message += shot ? `\n    screenshot: ${shot}` : "";
    error.message += `\n    files: ${dir}`;
    throw error;
  } finally {
    if (session) await session.delete().catch(() => {});
    driver.stop();
  }
}

async function main() {
  const opts = options(process.argv.slice(2));
  setTimeScale(opts.timeScale);
  if (!fs.existsSync(opts.app)) throw new Error(`no program at ${opts.app}`);
  const workDir = path.join(opts.build, "e2e");
  fs.rmSync(workDir, { recursive: true, force: true });
  fs.mkdirSync(workDir, { recursive: true });

  const testsDir = path.join(here, "tests");
  for (const file of fs
    .readdirSync(testsDir)
    .filter((f) => f.endsWith(".test.mjs"))
    .sort()) {
    await import(pathToFileURL(path.join(testsDir, file)).href);
  }
  const selected = registeredTests().filter((t) => t.name.includes(opts.filter));

  const service = new FakeService({
    root,
    port: opts.port,
    caDir: path.join(opts.build, "fake-service-ca"),
    pidFile: path.join(workDir, "fake-service.pid"),
  });
  const withService = service.available();
  if (withService) service.start();
  else console.log("e2e: no fake service in this tree; tests run without it");

  let passed = 0;
  let failed = 0;
  try {
    for (const testCase of selected) {
      const started = Date.now();
      try {
        await runOne(testCase, opts, withService ? service : null, workDir);
        passed += 1;
        console.log(`ok   ${testCase.name} (${Date.now() - started} ms)`);
      } catch (error) {
        failed += 1;
        console.log(`FAIL ${testCase.name}\n    ${error.stack ?? error}`);
      }
    }
  } finally {
    if (withService) service.stop();
  }
  console.log(`e2e: ${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 && selected.length > 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(`e2e: ${error.stack ?? error}`);
  console.log("e2e: 0 passed, 1 failed");
  process.exitCode = 1;
});
