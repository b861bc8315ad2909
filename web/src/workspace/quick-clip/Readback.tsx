import type { ClipForm } from "./useClipForm";

/** Who stars in the clip, read back before it is made. */
export function Readback({ form }: { form: ClipForm }) {
  const { t, character, reference } = form;
  if (!character) return <p className="clip-readback">{t("drama:clip.castPendingHint")}</p>;
  const key = reference ? "drama:clip.readbackChar" : "drama:clip.readbackCharNoPhoto";
  return <p className="clip-readback">{t(key, { name: character.name })}</p>;
}
