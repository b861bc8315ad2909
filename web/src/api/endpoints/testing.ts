import { describe, expect, it, vi } from "vitest";
import routeTable from "../../../../src/service/api_routes.json";
import { installFakeShell, type FakeShell } from "../../bridge/fakeShell";

// Shared by the endpoint tests: a fake service behind the fake shell, and the checks that every
// wrapper of an endpoint module passes, the native route allowlist among them.

export function resetShell() {
  delete window.__SORVANTA_SHELL__;
  vi.useRealTimers();
}

// A reply that satisfies every wrapper's shape checks.
const anyData = {
  list: [],
  pagination: { total: 0, page: 1, limit: 50, totalPages: 0 },
  status: 1,
  taskId: 5,
  estimate: 1,
  listEstimate: 1,
  media: false,
  characters: [],
  character: { id: 1 },
};

export function serviceShell(
  reply: (args: Record<string, unknown>) => unknown = () => anyData,
): FakeShell {
  return installFakeShell((command, args) => {
    if (command === "api_request") {
      const answer = reply(args ?? {});
      return answer instanceof Promise ? answer : { status: 200, body: { error: 0, data: answer } };
    }
    return {
      fileName: "pick.png",
      response: { status: 200, body: { error: 0, data: { imageUrl: "u" } } },
    };
  });
}

export function requests(shell: FakeShell) {
  return shell.calls
    .filter((call) => call.command === "api_request")
    .map(({ args }) => {
      const request: Record<string, unknown> = { method: args?.method, path: args?.path };
      if (args && "body" in args) request.body = args.body;
      return request;
    });
}

/** A shell whose file picker answers `upload`. */
export const uploadShell = (upload: unknown) => installFakeShell(() => upload);

/** A picked file's upload answer carrying `data`. */
export const picked = (data: unknown) => ({
  fileName: "me.png",
  response: { status: 200, body: { error: 0, data } },
});

export type Wrapper = () => Promise<unknown>;
type Expected = [method: string, path: string, body?: unknown];

/** The native side's route grammar: ":id" digits, ":token" letters, digits, "-", ".", "_" or "%2F". */
function matchesRoute(route: string, pattern: string): boolean {
  const parts = route.split("/");
  const patternParts = pattern.split("/");
  if (parts.length !== patternParts.length) return false;
  return patternParts.every((segment, index) => {
    const part = parts[index];
    if (segment === ":id") return /^[0-9]+$/.test(part);
    if (segment === ":token")
      return part.length <= 160 && /^(?:[A-Za-z0-9._-]|%2[Ff])+$/.test(part);
    return segment === part;
  });
}

function allowed(method: string, path: string): boolean {
  if (method !== "GET" && path.includes("?")) return false;
  const route = path.split("?")[0].replace(/\/+$/, "");
  const patterns = (routeTable.routes as Record<string, string[]>)[method] ?? [];
  return patterns.some((pattern) => matchesRoute(route, pattern));
}

/**
 * Every wrapper of an endpoint module with the request it must send. Each sends it, each stays
 * inside the native route allowlist, and every function the module exports is in the table or
 * named in `notEndpointWrappers` (it sends nothing itself or has tests of its own).
 */
export function describeWrappers(
  module: Record<string, unknown>,
  wrapperRequests: [string, Wrapper, Expected][],
  notEndpointWrappers: string[] = [],
) {
  describe("endpoint wrappers", () => {
    it.each(wrapperRequests)("%s sends its request", async (_name, call, [method, path, body]) => {
      const shell = serviceShell();
      await call();
      const expected: Record<string, unknown> = { method, path };
      if (body !== undefined) expected.body = body;
      expect(requests(shell)[0]).toEqual(expected);
    });

    it.each(wrapperRequests)("%s stays inside the native route allowlist", async (_name, call) => {
      const shell = serviceShell();
      await call();
      for (const { method, path } of requests(shell)) {
        expect(allowed(String(method), String(path)), `${method} ${path}`).toBe(true);
      }
    });

    it("covers every wrapper the module exports", () => {
      const covered = new Set([...wrapperRequests.map(([name]) => name), ...notEndpointWrappers]);
      const missing = Object.entries(module)
        .filter(([name, value]) => typeof value === "function" && !covered.has(name))
        .map(([name]) => name);
      expect(missing).toEqual([]);
    });
  });
}

/**
 * Wrappers that open the file picker and upload the picked file: what each answers for the
 * upload's reply (`[name, call, upload, answer]`), and that each answers null when the picker is
 * cancelled (`[name, call]`).
 */
export function describeUploads(
  answers: [string, Wrapper, unknown, unknown][],
  cancelled: [string, Wrapper][],
) {
  describe("picker and upload wrappers", () => {
    it.each(answers)("%s", async (_name, call, upload, answer) => {
      uploadShell(upload);
      await expect(call()).resolves.toEqual(answer);
    });

    it.each(cancelled)("a cancelled %s picker gives null", async (_name, call) => {
      uploadShell(null);
      await expect(call()).resolves.toBeNull();
    });
  });
}

/** Replies a wrapper refuses as unusable: `[name, call, data]`, or an upload's answer for pickers. */
export function describeRefusedReplies(cases: [string, Wrapper, unknown][], upload = false) {
  describe("replies the screens cannot use", () => {
    it.each(cases)("%s is refused", async (_name, call, reply) => {
      if (upload) uploadShell(reply);
      else serviceShell(() => reply);
      await expect(call()).rejects.toMatchObject({ message: "SORVANTA_INVALID_RESPONSE" });
    });
  });
}

/** Wrappers whose request body leaves out the keys not given: `[name, call, body]`. */
export function describeBodies(cases: [string, Wrapper, unknown][]) {
  describe("request bodies with optional keys", () => {
    it.each(cases)("%s", async (_name, call, body) => {
      const shell = serviceShell();
      await call();
      expect(requests(shell)[0].body).toEqual(body);
    });
  });
}

/** What wrappers make of the service's reply data: `[name, call, data, answer]`. */
export function describeReplies(cases: [string, Wrapper, unknown, unknown][]) {
  describe("reply shapes", () => {
    it.each(cases)("%s", async (_name, call, data, answer) => {
      serviceShell(() => data);
      await expect(call()).resolves.toEqual(answer);
    });
  });
}
