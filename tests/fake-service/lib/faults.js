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

module.exports = { armFault, takeFault };
