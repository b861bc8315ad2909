import type { QualityTierCatalog } from "../../api/types";

// Shared by the creation tests.

/** One standard tier and member prices below the list prices for every action. */
export const catalog: QualityTierCatalog = {
  tiers: [
    {
      tier: "standard",
      provider: "p",
      resolution: "480p",
      businessResolution: "480p",
      durations: [{ seconds: 5, credits: 6, memberCredits: 5 }],
    },
  ],
  actions: {
    script: { credits: 12, memberCredits: 10 },
    outline: { credits: 9, memberCredits: 7 },
    boardImage: { credits: 3, memberCredits: 2 },
    characterImage: { credits: 5, memberCredits: 4 },
  },
};
