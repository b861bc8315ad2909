// A finished drama's final cut in the real program: the window's player plays
// a video as long as the episode (its shots one after another), titled with
// the project's own title, with the episode's lines as subtitles at their times.
import { assert, test, waitFor } from "../lib/harness.mjs";
import {
  byRole,
  click,
  exists,
  projectRow,
  signInByCommands,
  waitForProjects,
  withFinder,
} from "../lib/page-actions.mjs";

const title = "The Last Train to Harbor City";
const main = byRole("main");
const sheet = byRole("dialog", "Episode workshop");
const slow = { timeoutMs: 30000, intervalMs: 250 };

test(
  "a final cut lasts its episode, carries the project's title and the episode's lines",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await signInByCommands(app);
    await waitForProjects(app);
    const state = await app.service.control("GET", "/state");
    const project = state.projects.find((p) => p.title === title);
    const episode = state.episodes.find((e) => e.projectId === project.id && e.episodeNo === 1);
    const length = episode.storyboards.reduce((n, b) => n + b.durationSec, 0);
    const line = episode.storyboards.find((b) => b.dialogueLines.length > 0);

    await waitFor(() => click(app, projectRow(title)), { what: `the rail entry ${title}` });
    await waitFor(() => click(app, byRole("button", "Continue", { within: main })), {
      what: "the workbench's main action",
    });
    await waitFor(() => click(app, byRole("tab", "Final cut", { within: sheet })), {
      what: "the final cut tab",
    });
    const seconds = await waitFor(
      () =>
        withFinder(
          app,
          `const video = E2E.find(arguments[0])[0]?.querySelector("video");
           return video && Number.isFinite(video.duration) ? video.duration : 0;`,
          sheet,
        ),
      { ...slow, what: "the final cut's length" },
    );
    assert.equal(Math.round(seconds), length);

    assert.ok(await click(app, byRole("button", "Play final cut", { within: sheet })));
    const player = byRole("dialog", `${title} · ${episode.title}`);
    await waitFor(() => exists(app, player), { what: "the player titled with the project" });
    const cues = await waitFor(
      () =>
        withFinder(
          app,
          `const video = E2E.find(arguments[0])[0]?.querySelector("video");
           const track = video?.textTracks[0];
           if (!track) return null;
           track.mode = "showing";
           const cues = [...(track.cues ?? [])];
           return cues.length ? cues.map((c) => [c.startTime, c.endTime, c.text]) : null;`,
          player,
        ),
      { ...slow, what: "the subtitles" },
    );
    const start = episode.storyboards
      .filter((b) => b.boardNo < line.boardNo)
      .reduce((n, b) => n + b.durationSec, 0);
    assert.deepEqual(cues, [[start, start + line.durationSec, line.dialogueLines[0].text]]);
    // The window's own player decodes it: a frame of the picture is in.
    await waitFor(
      () =>
        withFinder(
          app,
          `const video = E2E.find(arguments[0])[0]?.querySelector("video");
           video.play().catch(() => {});
           return video.videoWidth > 0 && video.readyState >= HTMLMediaElement.HAVE_CURRENT_DATA;`,
          player,
        ),
      { ...slow, what: "the final cut playing" },
    );
  },
  { timeoutMs: 120000 },
);
