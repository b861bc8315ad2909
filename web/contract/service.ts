import fs from "node:fs";
import https from "node:https";
import path from "node:path";
import { inject } from "vitest";
import { installFakeShell } from "../src/bridge/fakeShell";
import type { ApiResult } from "../src/api/types";

// The page's service calls against the running fake service: a desktop-shell bridge whose
// `api_request` goes over HTTPS to the fake, as the native relay sends it (the service host,
// the language header, the bearer token, a JSON body on every call but a GET).

const { port, controlPort, caDir } = inject("fakeService");
const API_HOST = "api.sorvanta.test";

/** Sends a control request to the fake service and answers its JSON. */
export async function control<T = unknown>(method: string, route: string, body?: unknown) {
  const response = await fetch(`http://127.0.0.1:${controlPort}${route}`, {
    method,
    headers: body === undefined ? {} : { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await response.text();
  if (!response.ok) throw new Error(`${method} ${route} -> ${response.status}: ${text}`);
  return (text ? JSON.parse(text) : null) as T;
}

interface HostReply {
  status: number;
  headers: Record<string, string | string[] | undefined>;
  body: Buffer;
}

/** One HTTPS request to the fake service, for the host the address names. */
function request(
  url: URL,
  method: string,
  headers: Record<string, string>,
  body?: string,
): Promise<HostReply> {
  return new Promise((resolve, reject) => {
    const sent = https.request(
      {
        host: "127.0.0.1",
        port,
        servername: url.hostname,
        ca: fs.readFileSync(path.join(caDir, "ca.pem")),
        method,
        path: url.pathname + url.search,
        headers: { ...headers, host: url.hostname },
      },
      (response) => {
        const chunks: Buffer[] = [];
        response.on("data", (chunk: Buffer) => chunks.push(chunk));
        response.on("end", () =>
          resolve({
            status: response.statusCode ?? 0,
            headers: response.headers,
            body: Buffer.concat(chunks),
          }),
        );
      },
    );
    sent.on("error", reject);
    sent.end(body);
  });
}

async function relay(token: string, args: Record<string, unknown>): Promise<ApiResult> {
  const method = String(args.method);
  const body = method === "GET" ? undefined : JSON.stringify(args.body ?? {});
  const headers: Record<string, string> = {
    "x-app-id": "sorvanta",
    "x-custom-lang": String(args.language ?? "en"),
    authorization: `Bearer ${token}`,
  };
  if (body !== undefined) {
    headers["content-type"] = "application/json";
    headers["content-length"] = String(Buffer.byteLength(body));
  }
  const reply = await request(
    new URL(`https://${API_HOST}/${String(args.path)}`),
    method,
    headers,
    body,
  );
  const text = reply.body.toString("utf8");
  return { status: reply.status, body: text ? JSON.parse(text) : null };
}

/** What a file host of the fake serves at `url` (a GET without a session). */
export async function download(url: string): Promise<HostReply> {
  return request(new URL(url), "GET", {});
}

/**
 * A fresh service (with the demo's data unless `demo` is false) and the demo user signed in:
 * the page's wrappers reach the fake from here on.
 */
export async function freshSession({ demo = true, userId = 1001 } = {}) {
  await control("POST", "/reset", { demo });
  const { token } = await control<{ token: string }>("POST", "/sessions", { userId });
  installFakeShell((command, args) => {
    if (command !== "api_request") throw new Error(`no native command ${command} here`);
    return relay(token, args ?? {});
  });
}

/** Calls `read` until `done` holds for its answer (the fake's work moves on as it is read). */
export async function readUntil<T>(read: () => Promise<T>, done: (value: T) => boolean) {
  for (let tries = 0; tries < 20; tries++) {
    const value = await read();
    if (done(value)) return value;
  }
  throw new Error("the service's work did not finish");
}

/** The bytes the file host serves at a stored file's address. */
export async function storedFile(url: string): Promise<Buffer> {
  const { base64 } = await control<{ base64: string | null }>(
    "GET",
    `/stored-file?url=${encodeURIComponent(url)}`,
  );
  if (base64 === null) throw new Error(`the file host has no ${url}`);
  return Buffer.from(base64, "base64");
}
