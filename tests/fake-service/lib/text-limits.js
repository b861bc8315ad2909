"use strict";
// The contract's limits on what the service writes for a project, counted in
// characters as a reader sees them (code points), and how a longer text is
// shortened: between words, never inside one, with an ellipsis.

const LIMITS = {
  // the title the project settings accept
  projectTitle: 30,
  // an outlined episode's title and synopsis as the outline review edits them
  episodeTitle: 100,
  synopsis: 2000,
  // an episode's script
  script: 5000,
};

const ELLIPSIS = "…";
// Where a text may be cut: after a blank or after a punctuation mark of a language written
// without blanks.
const BREAK = /[\s、。，！？；：,.;:!?]/u;

/** The text whole when it fits in `max` characters, else its words up to `max` with "…". */
function shortened(text, max) {
  const points = [...String(text).trim()];
  if (points.length <= max) return points.join("");
  const room = points.slice(0, max - 1);
  let cut = room.length;
  // A cut between words needs a break after at least a third of the room; a text without
  // blanks (a Japanese or Chinese sentence) is cut between characters.
  for (let i = room.length; i > Math.floor(max / 3); i -= 1) {
    if (BREAK.test(points[i]) || BREAK.test(points[i - 1])) {
      cut = i;
      break;
    }
  }
  const head = room
    .slice(0, cut)
    .join("")
    .replace(/[\s、，,;:：；-]+$/u, "");
  return `${head}${ELLIPSIS}`;
}

module.exports = { LIMITS, shortened };
