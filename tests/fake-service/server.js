#!/usr/bin/env node
"use strict";
// The fake Sorvanta service for tests and the demo: one HTTPS server on
// loopback for every test host plus a plain-HTTP control port.
//
//   node tests/fake-service/server.js --port P --control-port C --ca-dir DIR [--demo] [--data-dir DIR]
const https = require("node:https");
const path = require("node:path");
const { ensureCertificates } = require("./lib/certs");
const { FakeService } = require("./lib/service");
const { startControl } = require("./lib/control");
const { SavedState } = require("./lib/persistence");
const { ensureDemoClips, mediaDirFor, useMediaDir } = require("./lib/demo-clips");

function parseArgs(argv) {
  const args = {
    port: 27443,
    controlPort: 27444,
    caDir: null,
    demo: false,
    dataDir: null,
    host: "127.0.0.1",
  };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) throw new Error(`${a} needs a value`);
      return argv[++i];
    };
    if (a === "--port") args.port = Number(next());
    else if (a === "--control-port") args.controlPort = Number(next());
    else if (a === "--ca-dir") args.caDir = next();
    else if (a === "--demo") args.demo = true;
    else if (a === "--data-dir") args.dataDir = next();
    else throw new Error(`unknown argument ${a}`);
  }
  if (!args.caDir) throw new Error("--ca-dir is required");
  return args;
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const certs = ensureCertificates(path.resolve(args.caDir));
  const mediaDir = mediaDirFor(args.caDir);
  ensureDemoClips(mediaDir);
  useMediaDir(mediaDir);
  const saved = args.dataDir ? new SavedState(args.dataDir) : null;
  const service = new FakeService({ demo: args.demo, saved });
  service.caDir = path.resolve(args.caDir);
  const modules = service.loadRoutes(path.join(__dirname, "routes"));
  service.start();

  const server = https.createServer(
    { ...certs.trusted, ALPNProtocols: ["http/1.1"], keepAliveTimeout: 5000 },
    (req, res) => {
      service.handle(req, res).catch((err) => {
        console.error(err && err.stack);
        if (!res.headersSent) res.writeHead(500);
        res.end();
      });
    },
  );
  let servingTrusted = true;
  const tls = {
    use: (trusted) => {
      if (trusted === servingTrusted) return;
      servingTrusted = trusted;
      server.setSecureContext(trusted ? certs.trusted : certs.untrusted);
      // A server that changes its certificate starts over: clients kept
      // connections open, and those would skip the new handshake.
      server.closeIdleConnections();
    },
  };
  server.on("clientError", (_err, socket) => socket.destroy());
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(args.port, args.host, () => resolve(undefined));
  });
  await startControl(service, tls, args.controlPort, args.host, args.port);
  console.log(
    `fake service on https://${args.host}:${args.port} (control http://${args.host}:${args.controlPort}), ` +
      `routes: ${modules.join(", ") || "none"}${args.demo ? ", demo data" : ""}` +
      `${saved ? `, kept in ${saved.dir}` : ""}`,
  );
  const stop = () => {
    try {
      service.stop();
    } catch (err) {
      console.error(`fake service could not save its state: ${err && err.message}`);
    }
    process.exit(0);
  };
  process.on("SIGTERM", stop);
  process.on("SIGINT", stop);
}

main().catch((err) => {
  console.error(`fake service failed to start: ${err && err.message}`);
  process.exit(1);
});
