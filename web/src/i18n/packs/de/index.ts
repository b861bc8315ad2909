import type { PackTexts } from "../namespaces";

// One language's pack, loaded on demand as its own module. Every other file in this folder holds
// one area's texts for this language; areas may share a family but never a key, so the tables are
// merged deeply. No runtime imports here, so nothing is shared between the pack modules.
type Table = { [key: string]: string | Table };

const areas = Object.values(
  import.meta.glob<PackTexts>(["./*.ts", "!./index.ts"], { eager: true, import: "default" }),
);

function mergeInto(target: Table, source: Table): Table {
  for (const [key, value] of Object.entries(source)) {
    const existing = target[key];
    target[key] =
      typeof value === "string"
        ? value
        : mergeInto(typeof existing === "object" ? existing : {}, value);
  }
  return target;
}

const merged = (namespace: keyof PackTexts) =>
  areas.reduce<Table>((table, area) => mergeInto(table, area[namespace] ?? {}), {});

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
