import { execFileSync } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import type { TestProject } from "vitest/node";

// Starts one fake service for the contract tests, on loopback ports nobody uses now, with a
// certificate authority of its own; stops it when the run ends.

const daemon = path.resolve(import.meta.dirname, "../../tests/fake-service/daemon.js");

function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      server.close(() => resolve(typeof address === "object" && address ? address.port : 0));
    });
  });
}

/** A port whose next one is free too: the control port is the service's port plus one. */
async function freePair(): Promise<number> {
  for (;;) {
    const port = await freePort();
    const probe = net.createServer();
    const free = await new Promise<boolean>((resolve) => {
      probe.once("error", () => resolve(false));
      probe.listen(port + 1, "127.0.0.1", () => probe.close(() => resolve(true)));
    });
    if (free) return port;
  }
}

export default async function setup(project: TestProject) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-contract-"));
  const port = await freePair();
  const pidFile = path.join(folder, "service.pid");
  const caDir = path.join(folder, "ca");
  const run = (...args: string[]) =>
    execFileSync(process.execPath, [daemon, ...args, "--pid-file", pidFile], { stdio: "inherit" });
  run("start", "--port", String(port), "--control-port", String(port + 1), "--ca-dir", caDir);
  project.provide("fakeService", { port, controlPort: port + 1, caDir });
  return () => {
    run("stop");
    fs.rmSync(folder, { recursive: true, force: true });
  };
}

declare module "vitest" {
  export interface ProvidedContext {
    fakeService: { port: number; controlPort: number; caDir: string };
  }
}
