import type { ReactNode } from "react";
import { Button, Dialog } from "../../ui";
import { Readback } from "./Readback";
import type { ClipForm } from "./useClipForm";

function Layer({
  title,
  onCancel,
  children,
  actions,
}: {
  title: string;
  onCancel: () => void;
  children: ReactNode;
  actions: ReactNode;
}) {
  return (
    <Dialog
      open
      onClose={onCancel}
      title={title}
      layer="work-sheet"
      className="modal-dialog clip-layer"
    >
      <div className="clip-layer-body">{children}</div>
      <footer className="clip-layer-actions">{actions}</footer>
    </Dialog>
  );
}

/** The questions the quick clip asks over its form, one at a time. */
export function ClipLayers({
  form,
  onOpenDirector,
}: {
  form: ClipForm;
  onOpenDirector?: (text: string) => void;
}) {
  const { t, layer, busy } = form;
  if (!layer) return null;
  const cancel = () => {
    if (!busy) form.setLayer(null);
  };
  const cancelButton = (
    <Button onClick={cancel} disabled={busy !== ""}>
      {t("drama:common.cancel")}
    </Button>
  );
  switch (layer.kind) {
    case "generate":
      return (
        <Layer
          title={t("drama:clip.generate")}
          onCancel={cancel}
          actions={
            <>
              {cancelButton}
              <Button
                variant="primary"
                busy={busy === "generate"}
                busyLabel={t("drama:clip.generatingHint")}
                disabled={busy !== ""}
                onClick={() => void form.generate()}
              >
                {t("drama:common.confirm")}
              </Button>
            </>
          }
        >
          <Readback form={form} />
          <p>
            {t("drama:clip.confirmDesc", {
              sec: form.duration,
              tier: t(`drama:clipTiers.names.${form.tier}`),
            })}
          </p>
          {form.price.payable !== null && (
            <p className="clip-layer-price">
              {t("drama:common.creditsCount", { count: form.price.payable })}
            </p>
          )}
          {form.picked && (
            <span className="clip-badge">{form.picked.title || t("drama:clip.title")}</span>
          )}
        </Layer>
      );
    case "restore":
      return (
        <Layer
          title={t("drama:clip.restoreOriginal")}
          onCancel={cancel}
          actions={
            <>
              {cancelButton}
              <Button variant="primary" onClick={() => form.restore(true)}>
                {t("drama:clip.restoreOriginal")}
              </Button>
            </>
          }
        >
          <p>{t("drama:clip.restoreEditsBody")}</p>
        </Layer>
      );
    case "overload":
      return (
        <Layer
          title={t("drama:clip.overloadTitle", { count: layer.duration })}
          onCancel={cancel}
          actions={
            <>
              {cancelButton}
              {onOpenDirector && (
                <Button onClick={() => onOpenDirector(form.prompt)}>
                  {t("drama:clip.overloadDirector")}
                </Button>
              )}
              <Button
                variant="primary"
                icon="spark"
                onClick={() => {
                  form.setLayer(null);
                  void form.assist("polish", true);
                }}
              >
                {t("drama:clip.overloadPolish", { sec: layer.duration })}
              </Button>
            </>
          }
        >
          <p>{t("drama:clip.overloadBody")}</p>
        </Layer>
      );
    case "photoConsent":
      return (
        <Layer
          title={t("drama:clip.photoConsentTitle")}
          onCancel={cancel}
          actions={
            <>
              {cancelButton}
              <Button variant="primary" onClick={() => void form.addPhoto(layer.assetKind)}>
                {t("drama:clip.photoConsentAgree")}
              </Button>
            </>
          }
        >
          <p>{t("drama:clip.photoConsentBody")}</p>
        </Layer>
      );
    case "person":
      return (
        <Layer
          title={t("drama:clip.assetPersonTitle")}
          onCancel={cancel}
          actions={
            <>
              {cancelButton}
              <Button onClick={() => form.askPhoto(layer.assetKind)}>
                {t("drama:clip.assetPersonRetry")}
              </Button>
              <Button variant="primary" onClick={() => form.personAsCast(layer.photo)}>
                {t("drama:clip.assetPersonAsCast")}
              </Button>
            </>
          }
        >
          <p>{t("drama:clip.assetPersonBody")}</p>
        </Layer>
      );
  }
}
