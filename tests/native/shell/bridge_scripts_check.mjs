// Runs the shell's injected scripts in a bare JavaScript context with a fake
// window and checks what the page relies on. Usage: node bridge_scripts_check.mjs BRIDGE LINKS
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import vm from "node:vm";
import { webcrypto } from "node:crypto";

const [bridgeFile, linksFile] = process.argv.slice(2);
const bridge = readFileSync(bridgeFile, "utf8");
const links = readFileSync(linksFile, "utf8");

function page() {
  const posted = [];
  const listeners = [];
  const errors = [];
  const window = {
    webkit: { messageHandlers: { sorvantaShell: { postMessage: (text) => posted.push(text) } } },
    crypto: webcrypto,
    URL,
    JSON,
    Promise,
    Map,
    Object,
    Uint32Array,
    String,
    console: { error: (e) => errors.push(e) },
    addEventListener: (type, listener, options) => listeners.push({ type, listener, options }),
  };
  window.window = window;
  const context = vm.createContext(window);
  vm.runInContext(bridge, context);
  vm.runInContext(links, context);
  const requests = () => posted.map((text) => JSON.parse(text));
  const receive = (envelope) => window.__SORVANTA_SHELL_RECEIVE__(JSON.stringify(envelope));
  return { window, shell: window.__SORVANTA_SHELL__, requests, receive, listeners, errors };
}

// Watches a promise from the start, so a rejection is never unhandled.
const tracked = (promise) => {
  const t = { state: "pending" };
  promise.then(
    (v) => (t.state = { ok: v }),
    (e) => (t.state = { error: e }),
  );
  return t;
};
const settled = async (t) => {
  await new Promise((r) => setImmediate(r));
  return t.state;
};

const checks = [];
const check = (name, body) => checks.push({ name, body });

check("invoke posts id, gen, cmd and args as JSON text", async () => {
  const p = page();
  p.shell.invoke("app_info");
  p.shell.invoke("api_get", { path: "v1/x" });
  const [first, second] = p.requests();
  assert.deepEqual(Object.keys(first), ["id", "gen", "cmd", "args"]);
  assert.equal(first.cmd, "app_info");
  assert.deepEqual(first.args, {});
  assert.deepEqual(second.args, { path: "v1/x" });
  assert.notEqual(first.id, second.id);
  assert.equal(first.gen, second.gen);
  assert.ok(Number.isInteger(first.gen) && first.gen >= 0);
});

check("answers resolve and reject the matching request only", async () => {
  const p = page();
  const a = tracked(p.shell.invoke("a"));
  const b = tracked(p.shell.invoke("b"));
  const [ra, rb] = p.requests();
  p.receive({ gen: rb.gen, id: rb.id, ok: false, error: "Command b not found" });
  p.receive({ gen: ra.gen, id: ra.id, ok: true, value: { n: 1 } });
  assert.deepEqual(await settled(a), { ok: { n: 1 } });
  assert.deepEqual(await settled(b), { error: "Command b not found" });
});

check("answers for another page load are dropped", async () => {
  const p = page();
  const a = tracked(p.shell.invoke("a"));
  const [ra] = p.requests();
  p.receive({ gen: ra.gen + 1, id: ra.id, ok: true, value: "stale" });
  assert.equal(await settled(a), "pending");
  p.receive({ gen: ra.gen, id: ra.id, ok: true, value: "fresh" });
  assert.deepEqual(await settled(a), { ok: "fresh" });
});

check(
  "channels write themselves as __CHANNEL__:id and get messages before the answer",
  async () => {
    const p = page();
    const seen = [];
    const channel = p.shell.createChannel((m) => seen.push(m));
    const done = tracked(
      p.shell
        .invoke("desktop_update_download", { version: "1.0.15", onProgress: channel })
        .then(() => seen.push("answer")),
    );
    const [request] = p.requests();
    assert.equal(request.args.onProgress, `__CHANNEL__:${channel.id}`);
    p.receive({ gen: request.gen, channel: channel.id, message: { event: "Progress", chunk: 1 } });
    p.receive({ gen: request.gen + 1, channel: channel.id, message: "stale" });
    p.receive({ gen: request.gen, channel: channel.id, message: { event: "Finished" } });
    p.receive({ gen: request.gen, id: request.id, ok: true, value: null });
    await settled(done);
    assert.deepEqual(seen, [{ event: "Progress", chunk: 1 }, { event: "Finished" }, "answer"]);
  },
);

check("a throwing channel handler does not stop later messages", async () => {
  const p = page();
  const seen = [];
  const channel = p.shell.createChannel((m) => {
    seen.push(m);
    if (m === 1) throw new Error("page bug");
  });
  p.shell.invoke("x", { c: channel });
  const [request] = p.requests();
  p.receive({ gen: request.gen, channel: channel.id, message: 1 });
  p.receive({ gen: request.gen, channel: channel.id, message: 2 });
  assert.deepEqual(seen, [1, 2]);
  assert.equal(p.errors.length, 1);
});

check("arguments that are not JSON reject with a string and post nothing", async () => {
  const p = page();
  const cyclic = {};
  cyclic.self = cyclic;
  const result = await settled(tracked(p.shell.invoke("x", cyclic)));
  assert.equal(typeof result.error, "string");
  assert.equal(p.requests().length, 0);
});

// Repeated reads: the request carries the tag of the answer held for it, and an
// answer that is only that tag resolves with the very value resolved before.
const repeatedRead = (p, path) => {
  const answer = tracked(p.shell.invoke("api_request", { path }, { repeated: true }));
  const request = p.requests().at(-1);
  return {
    answer,
    request,
    reply: (rest) => p.receive({ gen: request.gen, id: request.id, ...rest }),
  };
};

check(
  "a repeated read sends the held tag and an equal answer resolves the same object",
  async () => {
    const p = page();
    const first = repeatedRead(p, "v1/a");
    assert.equal(first.request.held, "");
    first.reply({ ok: true, tag: "t1", value: { shots: [1, 2] } });
    const value = (await settled(first.answer)).ok;
    assert.deepEqual(value, { shots: [1, 2] });

    const cases = [
      // [answer, resolves with the held object?]
      [{ ok: true, tag: "t1", same: true }, true],
      [{ ok: false, error: "SORVANTA_NETWORK_ERROR" }, false],
      [{ ok: true, tag: "t1", same: true }, true],
    ];
    for (const [reply, same] of cases) {
      const read = repeatedRead(p, "v1/a");
      assert.equal(read.request.held, "t1");
      read.reply(reply);
      const state = await settled(read.answer);
      if (same) assert.equal(state.ok, value);
      else assert.deepEqual(state, { error: "SORVANTA_NETWORK_ERROR" });
    }

    const changed = repeatedRead(p, "v1/a");
    changed.reply({ ok: true, tag: "t2", value: { shots: [1] } });
    assert.deepEqual((await settled(changed.answer)).ok, { shots: [1] });
    assert.equal(repeatedRead(p, "v1/a").request.held, "t2");
    assert.equal(repeatedRead(p, "v1/b").request.held, "");

    // Other requests neither send nor keep a tag.
    p.shell.invoke("api_request", { path: "v1/a" });
    assert.equal("held" in p.requests().at(-1), false);
  },
);

check("held answers are few: the least recently used goes first", async () => {
  const p = page();
  const answer = async (path, tag) => {
    const read = repeatedRead(p, path);
    read.reply(
      read.request.held === tag ? { ok: true, tag, same: true } : { ok: true, tag, value: path },
    );
    return read.request.held;
  };
  for (let n = 0; n < 8; n += 1) await answer(`v1/${n}`, `t${n}`);
  assert.equal(await answer("v1/0", "t0"), "t0");
  await answer("v1/8", "t8");
  assert.equal(await answer("v1/1", "t1"), "");
  assert.equal(await answer("v1/0", "t0"), "t0");
  assert.equal(await answer("v1/8", "t8"), "t8");
});

check(
  "an equal answer resolves from its own request even after the held one was dropped",
  async () => {
    const p = page();
    const first = repeatedRead(p, "v1/a");
    first.reply({ ok: true, tag: "t1", value: { n: 1 } });
    const value = (await settled(first.answer)).ok;
    const late = repeatedRead(p, "v1/a");
    for (let n = 0; n < 8; n += 1)
      repeatedRead(p, `v1/${n}`).reply({ ok: true, tag: "x", value: n });
    late.reply({ ok: true, tag: "t1", same: true });
    assert.equal((await settled(late.answer)).ok, value);
    assert.equal(repeatedRead(p, "v1/a").request.held, "t1");

    // An equal answer to a tag the request never sent cannot resolve with anything.
    const unknown = repeatedRead(p, "v1/a");
    unknown.reply({ ok: true, tag: "t9", same: true });
    assert.deepEqual(await settled(unknown.answer), { error: "SORVANTA_REQUEST_FAILED" });
    const fresh = repeatedRead(p, "v1/new");
    fresh.reply({ ok: true, tag: "t1", same: true });
    assert.deepEqual(await settled(fresh.answer), { error: "SORVANTA_REQUEST_FAILED" });
  },
);

check("the bridge object cannot be replaced by the page", async () => {
  const p = page();
  const original = p.shell;
  vm.runInContext(
    "try { window.__SORVANTA_SHELL__ = {}; } catch (e) {}",
    vm.createContext(p.window),
  );
  assert.equal(p.window.__SORVANTA_SHELL__, original);
  assert.ok(Object.isFrozen(original));
  assert.deepEqual(Object.keys(original).sort(), ["createChannel", "invoke"]);
});

// Link interception: one bubbling click listener on window.
function click(
  p,
  { target = "_blank", href = "https://sorvanta.test/pricing", nested = false, ...event } = {},
) {
  const anchor = { nodeName: "A", href, target };
  const path = nested
    ? [{ nodeName: "svg" }, anchor, { nodeName: "BODY" }]
    : [anchor, { nodeName: "BODY" }];
  let prevented = false;
  const e = {
    defaultPrevented: false,
    button: 0,
    metaKey: false,
    altKey: false,
    ctrlKey: false,
    shiftKey: false,
    ...event,
    composedPath: () => path,
    preventDefault: () => (prevented = true),
  };
  const { listener } = p.listeners.find((l) => l.type === "click");
  listener(e);
  const opened = p
    .requests()
    .filter((r) => r.cmd === "plugin:opener|open_url")
    .map((r) => r.args.url);
  return { prevented, opened };
}

const linkCases = [
  [{}, ["https://sorvanta.test/pricing"]],
  [{ nested: true }, ["https://sorvanta.test/pricing"]],
  [{ target: "_BLANK" }, []],
  [{ target: "_self" }, []],
  [{ target: "", ctrlKey: true, href: "http://example.test/a" }, ["http://example.test/a"]],
  [
    { target: "", shiftKey: true, href: "mailto:help@sorvanta.test" },
    ["mailto:help@sorvanta.test"],
  ],
  [{ target: "", ctrlKey: true, href: "tel:+123" }, ["tel:+123"]],
  [{ altKey: true }, []],
  [{ metaKey: true }, []],
  [{ button: 1 }, []],
  [{ defaultPrevented: true }, []],
  [{ href: "" }, []],
  [{ href: "javascript:alert(1)" }, []],
  [{ href: "file:///etc/passwd" }, []],
  [{ href: "blob:sorvanta://localhost/1" }, []],
];

check("link interception follows the click rule", async () => {
  for (const [event, expected] of linkCases) {
    const p = page();
    const result = click(p, event);
    assert.deepEqual(result.opened, expected, JSON.stringify(event));
    assert.equal(result.prevented, expected.length > 0, JSON.stringify(event));
  }
  const p = page();
  const registered = p.listeners.filter((l) => l.type === "click");
  assert.equal(registered.length, 1);
  assert.ok(!registered[0].options, "bubbling phase");
});

let failed = 0;
for (const { name, body } of checks) {
  try {
    await body();
    console.log(`ok - ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`not ok - ${name}\n${error.stack}`);
  }
}
process.exit(failed === 0 ? 0 : 1);
