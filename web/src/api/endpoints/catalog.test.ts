import { afterEach, describe, expect, it } from "vitest";
import * as api from "./catalog";
import { describeBodies, describeWrappers, requests, resetShell, serviceShell } from "./testing";

afterEach(resetShell);

describeWrappers(
  api,
  [
    [
      "getQualityTiers",
      () => api.getQualityTiers("clip"),
      ["GET", "v1/tobrel/quality-tiers?surface=clip"],
    ],
    [
      "getTemplateFeed",
      () => api.getTemplateFeed("clip"),
      ["GET", "v1/tobrel/drama/template-feed?limit=60&kind=clip"],
    ],
    [
      "postTemplateCast",
      () =>
        api.postTemplateCast(3, {
          displayName: " ",
          idempotencyKey: "k",
          lang: "en",
          photoUrl: "u",
          tier: "pro",
        }),
      [
        "POST",
        "v1/tobrel/drama/template/3/cast",
        {
          autoPilot: true,
          characterPhotos: [{ characterName: "", photoUrl: "u" }],
          idempotencyKey: "k",
          lang: "en",
          tier: "pro",
        },
      ],
    ],
  ],
  ["getPricesAndStyles"],
);

describe("getPricesAndStyles", () => {
  it("reads prices and styles together", async () => {
    const shell = serviceShell((args) =>
      String(args.path).includes("styles") ? { active: [] } : { tiers: [] },
    );
    await expect(api.getPricesAndStyles()).resolves.toEqual({
      prices: { tiers: [] },
      styles: { active: [] },
    });
    expect(requests(shell).map((r) => r.path)).toEqual([
      "v1/tobrel/quality-tiers?surface=drama",
      "v1/tobrel/drama/styles",
    ]);
  });
});

describeBodies([
  [
    "a template cast with a lead name",
    () =>
      api.postTemplateCast(3, {
        displayName: " Ann ",
        idempotencyKey: "k",
        lang: "en",
        photoUrl: "u",
        tier: "t",
      }),
    {
      autoPilot: true,
      characterPhotos: [{ characterName: "", displayName: "Ann", photoUrl: "u" }],
      idempotencyKey: "k",
      lang: "en",
      tier: "t",
    },
  ],
]);
