import type { WholeclipGroup } from "../../../api";

/** "Shot 3 · 5s" for a group of one shot, else "Shots 3–4 · 10s". */
export function groupLabel(
  t: (key: string, values?: Record<string, unknown>) => string,
  group: WholeclipGroup,
): string {
  return group.shotFrom === group.shotTo
    ? t("drama:blockRetake.blockSingle", { n: group.shotFrom, s: group.seconds })
    : t("drama:blockRetake.block", { from: group.shotFrom, to: group.shotTo, s: group.seconds });
}
