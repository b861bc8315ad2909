/*
 * Holds the JavaScript meant for the page and hands it out as text, as a list and as policy
 * hashes. In the bridge, invoke numbers a request, files its promise under that number and posts
 * the request as JSON; receive finds the promise by that number and settles it. A repeated read
 * also sends the tag of the answer held, so the reply may be the tag alone, and the promise then
 * resolves with the entry remembered when the request was sent. The link script calls invoke at
 * click time, so the bridge must have run by then.
 */
#include "shell/injected_scripts.h"

#include <array>

#include "shell/asset_protocol.h"

namespace sorvanta {
namespace {

// Requests carry a random number drawn once per page load; the receiver drops
// answers that carry another, so a reloaded page never sees an answer meant
// for the page before it. Answers arrive as JSON text, never as code.
constexpr std::string_view kBridge = R"JS((() => {
  "use strict";
  const handler = window.webkit.messageHandlers.sorvantaShell;
  const pageLoad = crypto.getRandomValues(new Uint32Array(1))[0];
  const pending = new Map();
  const channels = new Map();
  let nextRequest = 1;
  let nextChannel = 1;

  // The newest answer of each read the page repeats (a poll), by request; the
  // least recently used goes first, so memory does not grow with what is read.
  const held = new Map();
  const heldLimit = 8;
  const hold = (key, entry) => {
    held.delete(key);
    held.set(key, entry);
    if (held.size > heldLimit) held.delete(held.keys().next().value);
  };

  // A repeated read sends the tag of the answer it holds; an equal answer comes
  // back as that tag alone and resolves with the very value resolved before.
  const invoke = (cmd, args, options) =>
    new Promise((resolve, reject) => {
      const id = nextRequest++;
      const request = { id, gen: pageLoad, cmd, args: args === undefined ? {} : args };
      const waiting = { resolve, reject };
      let text;
      try {
        if (options !== null && typeof options === "object" && options.repeated === true) {
          waiting.key = JSON.stringify([cmd, request.args]);
          waiting.entry = held.get(waiting.key);
          request.held = waiting.entry ? waiting.entry.tag : "";
        }
        text = JSON.stringify(request);
      } catch (error) {
        reject(String(error));
        return;
      }
      pending.set(id, waiting);
      handler.postMessage(text);
    });

  const createChannel = (onMessage) => {
    const id = nextChannel++;
    channels.set(id, onMessage);
    return Object.freeze({ id, toJSON: () => "__CHANNEL__:" + id });
  };

  const receive = (text) => {
    const answer = JSON.parse(text);
    if (answer.gen !== pageLoad) return;
    if (typeof answer.channel === "number") {
      const onMessage = channels.get(answer.channel);
      if (!onMessage) return;
      try {
        onMessage(answer.message);
      } catch (error) {
        console.error(error);
      }
      return;
    }
    const waiting = pending.get(answer.id);
    if (!waiting) return;
    pending.delete(answer.id);
    if (!answer.ok) {
      waiting.reject(answer.error);
      return;
    }
    if (waiting.key === undefined || typeof answer.tag !== "string") {
      waiting.resolve(answer.value);
      return;
    }
    if (answer.same !== true) {
      hold(waiting.key, { tag: answer.tag, value: answer.value });
      waiting.resolve(answer.value);
    } else if (waiting.entry && waiting.entry.tag === answer.tag) {
      // A newer answer held meanwhile stays.
      if (!held.has(waiting.key) || held.get(waiting.key) === waiting.entry) {
        hold(waiting.key, waiting.entry);
      }
      waiting.resolve(waiting.entry.value);
    } else {
      waiting.reject("SORVANTA_REQUEST_FAILED");
    }
  };

  const fixed = (value) => ({ value, writable: false, enumerable: false, configurable: false });
  Object.defineProperty(window, "__SORVANTA_SHELL__", fixed(Object.freeze({ invoke, createChannel })));
  Object.defineProperty(window, "__SORVANTA_SHELL_RECEIVE__", fixed(receive));
})();
)JS";

// Runs in the bubbling phase on window, so handlers of the page's own
// elements have had their say (and may have prevented the default) first.
constexpr std::string_view kLinkInterception = R"JS((() => {
  "use strict";
  const schemes = ["http:", "https:", "mailto:", "tel:"];
  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const anchor = event
      .composedPath()
      .find((node) => typeof node.nodeName === "string" && node.nodeName.toUpperCase() === "A");
    if (!anchor || !anchor.href) return;
    if (anchor.target !== "_blank" && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(anchor.href);
    } catch {
      return;
    }
    if (!schemes.includes(url.protocol)) return;
    event.preventDefault();
    window.__SORVANTA_SHELL__.invoke("plugin:opener|open_url", { url: url.href }).catch(() => {});
  });
})();
)JS";

// The one list behind both injected_scripts and injected_script_hashes: a script added here is
// listed and hashed together, while a constant left out of it gets no hash. The bridge stays first
// because the other script uses what it defines.
constexpr std::array<std::string_view, 2> kScripts = {kBridge, kLinkInterception};

}  // namespace

// The view points at a literal with static storage, so it stays valid for the whole run. The text
// begins right after the opening parenthesis and ends with a line break, and both ends count
// toward its hash.
std::string_view bridge_script() { return kBridge; }

// The handler looks up the bridge when a click arrives, after it has prevented the default. On a
// page without the bridge that lookup would throw, and the link would then do nothing at all.
std::string_view link_interception_script() { return kLinkInterception; }

// The span covers a static array, so callers may keep it.
std::span<const std::string_view> injected_scripts() { return kScripts; }

// Works the hashes out again on each call. Their order follows the list, so the first belongs to
// the bridge and the second to the link script.
std::vector<std::string> injected_script_hashes() {
  std::vector<std::string> hashes;
  // A hash covers the exact bytes of a script, and a policy source matches identical text only. A
  // script must therefore reach the page unaltered: even one added space or line break gives
  // another hash.
  for (std::string_view script : kScripts) hashes.push_back(script_hash_source(script));
  return hashes;
}

}  // namespace sorvanta
