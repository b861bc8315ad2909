// The whole main road in the real program: a drama created from an idea, its
// outline reviewed and confirmed, its scripts written; then the production
// sheet — frames (one rejected and drawn again), filming (one shot short of
// credits and filmed again), the final cut, each step marked done on the
// workbench's strip — and the episode video and the script PDF are saved
// through the save dialog, byte for byte what the file host serves.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { assert, test, waitFor } from "../lib/harness.mjs";
import { isMp4 } from "../lib/media-files.mjs";
import { clickText, exists, signIn, textOf, typeKeys } from "../lib/page-actions.mjs";

const idea = "A night-shift baker finds that her bread makes strangers tell the truth.";
const slow = { timeoutMs: 60000, intervalMs: 250 };

// Starts the next media batch: the quote, its confirmation, and the AI consent the first time.
async function startBatch(app, label) {
  await waitFor(() => clickText(app, ".production-next-step-card .primary-button", label), {
    ...slow,
    what: `the "${label}" button`,
  });
  await waitFor(() => clickText(app, ".production-confirmation .primary-button", "Confirm"), {
    what: "the quote's confirmation",
  });
  await waitFor(
    async () =>
      (await app.run(`return !document.querySelector(".production-confirmation");`)) ||
      clickText(app, ".consent-footer button", "Agree"),
    { what: "the batch to start" },
  );
}

const counter = (app, index) =>
  app.run(
    `return (document.querySelectorAll(".production-media-counter strong")[arguments[0]]?.textContent ?? "").replace(/\\s+/g, "");`,
    index,
  );

async function savedBytes(app, url) {
  const { base64 } = await app.service.control(
    "GET",
    `/stored-file?url=${encodeURIComponent(url)}`,
  );
  assert.ok(base64, `the file host serves ${url}`);
  return Buffer.from(base64, "base64");
}

test(
  "an idea becomes a drama: outline, scripts, frames, shots and a final cut, saved as a video and a script PDF",
  async (app) => {
    await app.service.reset({ demo: true });
    await app.reload();
    await signIn(app);

    // A new drama from the creation form, as a user makes it.
    await app.session.click(await app.session.find(".rail-create"));
    await waitFor(() => clickText(app, ".chooser-path-card", "Director mode"), {
      what: "the director card of the creation chooser",
    });
    await waitFor(() => exists(app, ".creation-form #creation-idea"), {
      what: "the creation form",
    });
    await typeKeys(app, "#creation-idea", idea);
    await waitFor(
      () =>
        app.run(
          `return !!document.querySelector(".creation-budget dd")?.textContent.includes("credits");`,
        ),
      { what: "the first episode's price" },
    );
    await waitFor(() => clickText(app, ".creation-footer .primary-button", "Action!"), {
      what: "the Action! button",
    });
    await waitFor(() => clickText(app, ".creation-confirm .primary-button", "Confirm"), {
      what: "the price confirmation",
    });
    await waitFor(() => clickText(app, ".ai-consent-modal button", "Agree"), {
      what: "the AI-consent question",
    });
    await waitFor(() => app.run(`return !document.querySelector(".creation-form");`), {
      what: "the form to close after creating",
    });
    await waitFor(
      () =>
        app.run(`return !!document.querySelector(".project-row.is-active")?.textContent
          .includes("A night-shift baker");`),
      { what: "the new drama selected in the rail" },
    );

    // Its outline, reviewed and confirmed; the scripts are written while the test holds
    // the service's progress, so that their writing is seen.
    const outline = await waitFor(
      () =>
        app
          .run(
            `return [...document.querySelectorAll(".outline-episode h4")].map((h) => h.textContent);`,
          )
          .then((titles) => titles.length > 0 && titles),
      { ...slow, what: "the outline" },
    );
    await app.service.control("POST", "/progress", { held: true });
    await waitFor(() => clickText(app, "button.outline-confirm", "Confirm Casting · Action!"), {
      what: "the priced outline confirmation",
    });
    await waitFor(() => clickText(app, ".outline-confirm-dialog button", "Confirm"), {
      what: "the script price confirmation",
    });
    await waitFor(
      () =>
        app.run(
          `return document.querySelectorAll(".workbench-episode-tab").length === arguments[0]
          && [...document.querySelectorAll(".workbench-episode-badge")]
            .some((badge) => badge.textContent === "Writing script");`,
          outline.length,
        ),
      { ...slow, what: "the workbench with the scripts being written" },
    );
    const confirmed = (await app.service.requests({ method: "POST" })).filter(({ target }) =>
      /^\/v1\/tobrel\/drama\/project\/\d+\/confirm$/.test(target),
    );
    assert.equal(confirmed.length, 1, "the outline is confirmed once");
    await app.service.control("POST", "/progress", { held: false });
    await waitFor(
      () =>
        app.run(`return document.querySelectorAll(".workbench-episode-badge").length === 0
          && document.querySelector(".workbench-workflow-step .workbench-workflow-step-status")?.textContent === "Ready";`),
      { ...slow, what: "every script written" },
    );

    // The first episode's renders: its second frame is rejected, its third shot runs out of
    // credits, once each.
    await app.service.control("POST", "/media/faults", {
      kind: "image",
      shot: 2,
      status: "failed",
    });
    await app.service.control("POST", "/media/faults", {
      kind: "video",
      shot: 3,
      status: "failed_credits",
    });
    const title = await textOf(app, "main.workbench h2");
    await waitFor(() => clickText(app, ".workbench-actions .primary-button", "Continue"), {
      ...slow,
      what: "the workbench's primary action",
    });
    await waitFor(() => app.run(`return !!document.querySelector(".production-sheet textarea");`), {
      ...slow,
      what: "the production sheet with the script",
    });
    assert.match(
      await app.run(`return document.querySelector(".production-sheet textarea").value;`),
      /night-shift baker finds that her bread makes strangers tell the truth/,
    );

    // Frames: one is rejected by the renderer, and drawing again finishes it.
    assert.ok(await clickText(app, ".tab-row button", "Production"));
    await startBatch(app, "Draw all frames");
    await waitFor(
      async () =>
        /did not complete/.test(await textOf(app, ".production-status")) &&
        (await counter(app, 0)) === "3/4",
      { ...slow, what: "the frames with one rejected" },
    );
    await startBatch(app, "Draw all frames");
    await waitFor(async () => (await counter(app, 0)) === "4/4", {
      ...slow,
      what: "all frames",
    });

    // Filming: one shot runs out of credits, and filming again finishes it.
    await startBatch(app, "Film all shots");
    await waitFor(
      async () =>
        /did not complete/.test(await textOf(app, ".production-status")) &&
        (await counter(app, 1)) === "3/4",
      { ...slow, what: "the shots with one short of credits" },
    );
    await startBatch(app, "Film all shots");
    await waitFor(async () => (await counter(app, 1)) === "4/4", {
      ...slow,
      what: "all shots",
    });

    // The final cut.
    assert.ok(await clickText(app, ".tab-row button", "Final cut"));
    await waitFor(
      () => clickText(app, ".production-final-cut-tab .primary-button", "Assemble episode"),
      {
        ...slow,
        what: "the assemble button",
      },
    );
    const videoUrl = await waitFor(
      () =>
        app.run(`return document.querySelector(".production-final-cut-preview video")?.src ?? "";`),
      { ...slow, what: "the assembled video" },
    );
    // The window's own player decodes it: the preview plays on.
    await waitFor(
      () =>
        app.run(`const video = document.querySelector(".production-final-cut-preview video");
          video.play().catch(() => {});
          return video.videoWidth > 0 && video.currentTime > 0.5;`),
      { ...slow, what: "the assembled video playing" },
    );
    // The workbench's strip followed the work: frames, filming and the final cut are done.
    await waitFor(
      () =>
        app.run(`const steps = [...document.querySelectorAll(".workbench-workflow-step")];
          return steps.length === 4 && steps.every((step) => step.classList.contains("is-done"));`),
      { ...slow, what: "every step of the workflow strip done" },
    );

    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-e2e-road-"));
    try {
      const videoPath = path.join(folder, "Night Shift-EP01.mp4");
      await app.service.answerNextDialog(videoPath);
      assert.ok(await clickText(app, ".production-final-cut-tab button", "Export video"));
      await waitFor(async () => /Saved locally/.test(await textOf(app, ".production-status")), {
        ...slow,
        what: "the saved video",
      });
      const video = fs.readFileSync(videoPath);
      assert.deepEqual(video, await savedBytes(app, videoUrl));
      assert.ok(isMp4(video), "the saved episode video is an MP4 file");

      const pdfPath = path.join(folder, "Night Shift-script.pdf");
      await app.service.answerNextDialog(pdfPath);
      assert.ok(await clickText(app, ".production-final-cut-tab button", "Export script PDF"));
      await waitFor(
        async () =>
          fs.existsSync(pdfPath) && /Saved locally/.test(await textOf(app, ".production-status")),
        { ...slow, what: "the saved script" },
      );
      const { url: pdfUrl } = await app.service.control("GET", "/last-export");
      assert.deepEqual(fs.readFileSync(pdfPath), await savedBytes(app, pdfUrl));
      assert.match(fs.readFileSync(pdfPath, "latin1"), /^%PDF-/);

      const asked = await app.service.dialogs();
      // The dialog proposes names made of the drama's title.
      assert.deepEqual(
        asked.map(({ kind, suggestedName }) => [kind, suggestedName]),
        [
          ["save", `${title}-EP01.mp4`],
          ["save", `${title}-script.pdf`],
        ],
      );
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  },
  { timeoutMs: 240000 },
);
