"use strict";
// Creates the test CA and the server certificate with the openssl tool the
// first time a CA directory is used. Files are written beside each other and
// renamed into place, so a reader never sees half a file.
const fs = require("node:fs");
const path = require("node:path");
const { execFileSync } = require("node:child_process");

const SERVER_NAMES = [
  "api.sorvanta.test",
  "sorvanta.test",
  "www.sorvanta.test",
  "*.sorvanta.test",
  "updates.veltrop.test",
  "veltrop.test",
  "*.veltrop.test",
  "cos.test",
  "*.cos.test",
  "localhost",
];

function openssl(args, cwd) {
  execFileSync("openssl", args, { cwd, stdio: ["ignore", "ignore", "pipe"] });
}

function sanLine() {
  return "subjectAltName=" + SERVER_NAMES.map((n) => `DNS:${n}`).join(",") + ",IP:127.0.0.1";
}

function makeCa(dir, tmp) {
  openssl(
    [
      "req",
      "-x509",
      "-newkey",
      "ec",
      "-pkeyopt",
      "ec_paramgen_curve:prime256v1",
      "-nodes",
      "-keyout",
      path.join(tmp, "ca-key.pem"),
      "-out",
      path.join(tmp, "ca.pem"),
      "-days",
      "3650",
      "-subj",
      "/CN=Sorvanta Fake Service Test CA",
      "-addext",
      "basicConstraints=critical,CA:TRUE",
      "-addext",
      "keyUsage=critical,keyCertSign,cRLSign",
    ],
    dir,
  );
}

function makeLeaf(tmp, name, caCert, caKey, subject) {
  const key = path.join(tmp, `${name}-key.pem`);
  const csr = path.join(tmp, `${name}.csr`);
  const ext = path.join(tmp, `${name}.ext`);
  fs.writeFileSync(
    ext,
    [
      sanLine(),
      "basicConstraints=CA:FALSE",
      "keyUsage=digitalSignature",
      "extendedKeyUsage=serverAuth",
      "",
    ].join("\n"),
  );
  openssl(
    [
      "req",
      "-new",
      "-newkey",
      "ec",
      "-pkeyopt",
      "ec_paramgen_curve:prime256v1",
      "-nodes",
      "-keyout",
      key,
      "-out",
      csr,
      "-subj",
      subject,
    ],
    tmp,
  );
  const signer = caCert ? ["-CA", caCert, "-CAkey", caKey, "-CAcreateserial"] : ["-signkey", key];
  openssl(
    [
      "x509",
      "-req",
      "-in",
      csr,
      ...signer,
      "-out",
      path.join(tmp, `${name}.pem`),
      "-days",
      "825",
      "-sha256",
      "-extfile",
      ext,
    ],
    tmp,
  );
  fs.rmSync(csr);
  fs.rmSync(ext);
}

function moveInto(tmp, dir, names) {
  for (const name of names) fs.renameSync(path.join(tmp, name), path.join(dir, name));
}

// Ensures DIR holds ca.pem, ca-key.pem, server.pem, server-key.pem and an
// untrusted self-signed pair (untrusted.pem, untrusted-key.pem) with the same
// names, used to test certificate refusal.
function ensureCertificates(dir) {
  fs.mkdirSync(dir, { recursive: true });
  const tmp = fs.mkdtempSync(path.join(dir, ".tmp-"));
  try {
    const caCert = path.join(dir, "ca.pem");
    const caKey = path.join(dir, "ca-key.pem");
    if (!fs.existsSync(caCert) || !fs.existsSync(caKey)) {
      makeCa(dir, tmp);
      moveInto(tmp, dir, ["ca-key.pem", "ca.pem"]);
      fs.rmSync(path.join(dir, "server.pem"), { force: true });
    }
    if (
      !fs.existsSync(path.join(dir, "server.pem")) ||
      !fs.existsSync(path.join(dir, "server-key.pem"))
    ) {
      makeLeaf(tmp, "server", caCert, caKey, "/CN=api.sorvanta.test");
      moveInto(tmp, dir, ["server-key.pem", "server.pem"]);
    }
    if (
      !fs.existsSync(path.join(dir, "untrusted.pem")) ||
      !fs.existsSync(path.join(dir, "untrusted-key.pem"))
    ) {
      makeLeaf(tmp, "untrusted", null, null, "/CN=api.sorvanta.test");
      moveInto(tmp, dir, ["untrusted-key.pem", "untrusted.pem"]);
    }
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
  const read = (name) => fs.readFileSync(path.join(dir, name));
  return {
    trusted: { key: read("server-key.pem"), cert: read("server.pem") },
    untrusted: { key: read("untrusted-key.pem"), cert: read("untrusted.pem") },
  };
}

module.exports = { ensureCertificates, SERVER_NAMES };
