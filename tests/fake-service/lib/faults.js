"use strict";
// Failures a test asks for from the control port (POST /faults {kind}): the
// next piece of work of that kind fails the way the service reports it.
//   script           the next script apply or rewrite is rolled back: the episode
//                    is done again with its old script and an errorMessage
//   portrait         the next cast portrait drawn (new character or redraw) fails
//   style            the next cast style version fails
//   clip             the next quick clip task fails (status -1, refunded)
//   cast_pending     the next shot image or video request is refused: its cast
//                    member's portrait is still being drawn
//   realface_engine  the next shot image or video request is refused: a real face
//                    needs the HD engine
const KINDS = ["script", "portrait", "style", "clip", "cast_pending", "realface_engine"];

function faultsOf(state) {
  if (!state.faults) Object.defineProperty(state, "faults", { value: [], enumerable: false });
  return state.faults;
}

function armFault(state, kind) {
  if (!KINDS.includes(kind)) throw new Error(`kind must be one of ${KINDS.join(", ")}`);
  faultsOf(state).push(kind);
  return faultsOf(state).length;
}

/** Whether a fault of this kind was armed; it is used up. */
function takeFault(state, kind) {
  const faults = faultsOf(state);
  const at = faults.indexOf(kind);
  if (at < 0) return false;
  faults.splice(at, 1);
  return true;
}

// An outage (POST /outage {ms, reply?}): until it ends, every request to the
// API host is cut before any answer, or answered with the given reply. Kept
// beside the state, so a reset ends it.
const OUTAGE_REPLY_KEYS = ["status", "json", "body", "headers", "delayMs", "drop"];
const MAX_OUTAGE_MS = 10 * 60 * 1000;

function startOutage(state, spec, now = Date.now()) {
  const ms = spec && spec.ms;
  if (!Number.isInteger(ms) || ms < 1 || ms > MAX_OUTAGE_MS)
    throw new Error(`ms must be a whole number of milliseconds from 1 to ${MAX_OUTAGE_MS}`);
  const given = spec.reply;
  if (given !== undefined && (given === null || typeof given !== "object"))
    throw new Error("reply must be an object");
  const reply = given
    ? Object.fromEntries(OUTAGE_REPLY_KEYS.filter((k) => k in given).map((k) => [k, given[k]]))
    : { drop: "before-head" };
  const outage = { until: now + ms, reply, requests: 0 };
  Object.defineProperty(state, "outage", { value: outage, writable: true, configurable: true });
  return { until: new Date(outage.until).toISOString() };
}

/** Ends the outage now; whether one was on. */
function endOutage(state, now = Date.now()) {
  const on = outageOf(state, now) !== null;
  if (state.outage) state.outage = null;
  return on;
}

function outageOf(state, now) {
  return state.outage && now < state.outage.until ? state.outage : null;
}

/** The reply an outage gives this API request, or null when there is none. */
function outageReply(state, now = Date.now()) {
  const outage = outageOf(state, now);
  if (!outage) return null;
  outage.requests++;
  return outage.reply;
}

/** What the control port reports of the outage. */
function outageReport(state, now = Date.now()) {
  const outage = outageOf(state, now);
  return outage
    ? { active: true, until: new Date(outage.until).toISOString(), requests: outage.requests }
    : { active: false };
}

module.exports = { armFault, takeFault, startOutage, endOutage, outageReply, outageReport };
