import type { PackTexts } from "../namespaces";

// One language's pack, loaded on demand as its own module. Every other file in this folder holds
// one area's texts for this language; an area owns whole families, so a shallow merge per
// namespace suffices. No runtime imports here, so nothing is shared between the pack modules.
const areas = Object.values(
  import.meta.glob<PackTexts>(["./*.ts", "!./index.ts"], { eager: true, import: "default" }),
);
const merged = (namespace: keyof PackTexts) =>
  Object.assign({}, ...areas.map((area) => area[namespace] ?? {}));

export const academy = merged("academy");
export const comments = merged("comments");
export const common = merged("common");
export const drama = merged("drama");
export const example = merged("example");
export const feedback = merged("feedback");
export const message = merged("message");
export const mine = merged("mine");
export const tobrel = merged("tobrel");
export const onboarding = merged("onboarding");
export const showcase = merged("showcase");
export const startup = merged("startup");
export const welcome = merged("welcome");
