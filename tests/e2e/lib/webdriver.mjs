// A small client of the WebDriver HTTP API, enough to drive the program
// through WebKitWebDriver: sessions, scripts, elements and clicks.

export const ELEMENT = "element-6066-11e4-a52e-4f735466cecf";

export class WebDriverError extends Error {
  constructor(method, path, status, value) {
    super(`${method} ${path} -> ${status}: ${value?.error ?? ""} ${value?.message ?? ""}`.trim());
    this.status = status;
    this.value = value;
  }
}

export async function request(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await response.text();
  let parsed;
  try {
    parsed = JSON.parse(text);
  } catch {
    parsed = { value: { error: "not json", message: text } };
  }
  if (!response.ok) throw new WebDriverError(method, path, response.status, parsed.value);
  return parsed.value;
}

export async function waitForDriver(base, timeoutMs = 10000) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    try {
      const status = await request(base, "GET", "/status");
      if (status?.ready !== false) return;
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`WebDriver at ${base} did not answer within ${timeoutMs} ms`);
}

export class Session {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  static async start(base, binary, args = []) {
    const value = await request(base, "POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary, args } } },
    });
    return new Session(base, value.sessionId);
  }

  call(method, path, body) {
    return request(this.base, method, `/session/${this.id}${path}`, body);
  }

  delete() {
    return this.call("DELETE", "");
  }

  setScriptTimeout(ms) {
    return this.call("POST", "/timeouts", { script: ms });
  }

  url() {
    return this.call("GET", "/url");
  }

  // Runs `script` as a function body; `arguments` holds `args`.
  execute(script, args = []) {
    return this.call("POST", "/execute/sync", { script, args });
  }

  // Like execute; the script calls its last argument with the result.
  executeAsync(script, args = []) {
    return this.call("POST", "/execute/async", { script, args });
  }

  async find(css) {
    const value = await this.call("POST", "/element", { using: "css selector", value: css });
    return value[ELEMENT];
  }

  click(elementId) {
    return this.call("POST", `/element/${elementId}/click`, {});
  }
}
