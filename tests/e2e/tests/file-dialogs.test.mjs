// The test build's file dialogs are answered by the test through the fake
// service: a cancelled dialog answers null, a picked picture is prepared and
// uploaded, and each question is recorded with its kind and filters.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { assert, test } from "../lib/harness.mjs";
import { signInByCommands } from "../lib/page-actions.mjs";
import { writePng } from "../lib/pictures.mjs";

test("file dialogs answered by the test: cancel, then pick and upload", async (app) => {
  await signInByCommands(app, { reload: false });

  assert.deepEqual(await app.invoke("select_and_upload_image"), {
    ok: true,
    value: null,
  });

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "sorvanta-e2e-dialogs-"));
  const picture = writePng(path.join(folder, "harbour still.png"), [40, 90, 160]);
  await app.service.answerNextDialog(picture);
  const picked = await app.invoke("select_and_upload_image");
  fs.rmSync(folder, { recursive: true, force: true });
  assert.equal(picked.ok, true, picked.error);
  assert.equal(picked.value.fileName, "harbour still.png");
  assert.equal(picked.value.response.status, 200);
  assert.match(
    picked.value.response.body.data,
    /^https:\/\/sorvanta-media\.cos\.test\/files\/reference-\d+\.jpg$/,
  );

  const asked = await app.service.dialogs();
  assert.deepEqual(
    asked.map(({ kind, filters, answer }) => ({ kind, filters, answer })),
    [
      {
        kind: "open",
        filters: [
          {
            name: "Sorvanta images",
            extensions: ["jpg", "jpeg", "png", "webp"],
          },
        ],
        answer: null,
      },
      {
        kind: "open",
        filters: [
          {
            name: "Sorvanta images",
            extensions: ["jpg", "jpeg", "png", "webp"],
          },
        ],
        answer: picture,
      },
    ],
  );
});
