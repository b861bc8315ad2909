import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { failureLine, postTemplateCast, uploadImage } from "../../api";
import type { TemplateFeedItem } from "../../api/types";
import { currentApiLanguage } from "../../i18n";
import {
  Button,
  Dialog,
  Icon,
  httpsUrl,
  useRestartBlocker,
  useServiceMutation,
  moveByArrows,
  useRadioTabStop,
} from "../../ui";
import { castKeyFor, openingCastKey, type CastOrderKey } from "./castKey";
import { castPriceAt, castTiers, type CastTier } from "./pricing";

export interface CastMeDialogProps {
  open: boolean;
  template: TemplateFeedItem | null;
  onClose: () => void;
  onCreated: (projectId: number) => Promise<void>;
  onError: (error: unknown) => void;
  onRequireAIConsent: () => Promise<boolean>;
}

/** Casts the user as the lead of a drama: one photo, an optional name, a tier, one order. */
export function CastMeDialog(props: CastMeDialogProps) {
  useRestartBlocker(props.open && props.template !== null);
  if (!props.open || !props.template) return null;
  return <OpenCastMe key={props.template.id} {...props} template={props.template} />;
}

function OpenCastMe({
  template,
  onClose,
  onCreated,
  onError,
  onRequireAIConsent,
}: CastMeDialogProps & { template: TemplateFeedItem }) {
  const { t } = useTranslation();
  const [tier, setTier] = useState<CastTier>("standard");
  const [leadName, setLeadName] = useState("");
  const [photo, setPhoto] = useState<{ fileName: string; url: string } | null>(null);
  // One action at a time, refused at once: a second press while the consent is asked sends nothing.
  const action = useServiceMutation(
    ["cast-me", template.id],
    (_kind: "upload" | "cast", work: () => Promise<void>) => work(),
  );
  const busyAction = action.running?.[0] ?? "";
  const [confirmOpen, setConfirmOpen] = useState(false);
  const [consentOpen, setConsentOpen] = useState(false);
  const [castError, setCastError] = useState("");
  // The key of this opening; a changed order gets a new one, a retried order keeps it.
  const orderKey = useRef<CastOrderKey | null>(null);
  const busy = busyAction !== "";
  const tiers = useRadioTabStop<HTMLDivElement>();
  const price = castPriceAt(template, tier).payable;
  const title = template.title || t("showcase:brand");
  const lead = template.protagonistName?.trim() ?? "";
  const leadPicture = httpsUrl(template.protagonistImageUrl) ?? httpsUrl(template.coverUrl);
  const photoPicture = photo ? httpsUrl(photo.url) : null;
  // A lost session shows nothing here: the root signs out.
  const showFailure = (failure: unknown, fallback: string) => {
    const line = failureLine(failure, fallback);
    setCastError(line === null ? "" : "text" in line ? line.text : t(line.key, line.values));
    onError(failure);
  };

  const choosePhoto = async () => {
    setConsentOpen(false);
    setCastError("");
    if (!(await onRequireAIConsent())) return;
    await action.run("upload", async () => {
      try {
        const picked = await uploadImage();
        if (picked) {
          const url = httpsUrl(picked.url);
          if (!url) throw new Error(t("showcase:errors.pickFailed"));
          setPhoto({ fileName: picked.fileName, url });
        }
      } catch (failure) {
        showFailure(failure, "showcase:errors.pickFailed");
      }
    });
  };

  const go = () => {
    if (!photo) setCastError(t("showcase:cast.noFaceBody"));
    else if (price === null) setCastError(t("showcase:cast.priceUnavailable"));
    else {
      setCastError("");
      setConfirmOpen(true);
    }
  };

  const order = async () => {
    if (!photo || price === null || busy) return;
    if (!(await onRequireAIConsent())) return;
    await action.run("cast", async () => {
      setCastError("");
      const displayName = leadName.trim();
      const held = orderKey.current ?? openingCastKey(template.id);
      orderKey.current = castKeyFor(held, {
        templateId: template.id,
        photoUrl: photo.url,
        tier,
        displayName,
      });
      try {
        const { projectId } = await postTemplateCast(template.id, {
          displayName: displayName || null,
          idempotencyKey: orderKey.current.key,
          lang: currentApiLanguage(),
          photoUrl: photo.url,
          tier,
        });
        await onCreated(projectId);
        onClose();
      } catch (failure) {
        setConfirmOpen(false);
        showFailure(failure, "drama:common.netRetry");
      }
    });
  };

  const close = () => {
    if (!busy) onClose();
  };
  const tierName = t(`drama:clipTiers.names.${tier}`);
  const priceText = (value: number | null) =>
    value !== null ? t("drama:common.creditsCount", { count: value }) : "—";

  return (
    <Dialog
      open
      onClose={close}
      closeOnBackdrop={!busy}
      kicker={t("showcase:cast.original", { title })}
      title={t("showcase:cast.title")}
      layer="work-sheet"
      className="modal-dialog showcase-cast-me"
    >
      <div className="showcase-cast-me-body" inert={consentOpen || confirmOpen}>
        <div className="showcase-cast-me-compare">
          <figure className="showcase-cast-me-card">
            {leadPicture ? (
              <img src={leadPicture} alt="" />
            ) : (
              <span className="showcase-cast-me-letter">{(lead || title).slice(0, 1)}</span>
            )}
            <figcaption>{t("showcase:cast.compareOriginal")}</figcaption>
          </figure>
          <Icon name="arrow-right" size={22} />
          <figure className="showcase-cast-me-card is-mine">
            <button
              type="button"
              className="showcase-cast-me-face"
              disabled={busy}
              aria-label={t("showcase:cast.addPhoto")}
              onClick={() => setConsentOpen(true)}
            >
              {photoPicture ? <img src={photoPicture} alt="" /> : <Icon name="plus" size={26} />}
            </button>
            <figcaption>
              {photo ? t("showcase:cast.uploaded") : t("desktop:works.fileSource")}
            </figcaption>
          </figure>
        </div>
        <p className="showcase-cast-me-hint">
          {photo ? photo.fileName : t("showcase:cast.leadUploadHint")}
        </p>
        <label className="field">
          <span className="field-label">{t("showcase:cast.nameSection")}</span>
          <input
            className="showcase-cast-me-name"
            value={leadName}
            maxLength={64}
            disabled={busy}
            placeholder={lead || t("showcase:cast.namePlaceholder")}
            onChange={(event) => setLeadName(event.target.value)}
          />
          {lead && (
            <span className="field-hint">{t("showcase:cast.nameHintLead", { name: lead })}</span>
          )}
        </label>
        <div
          ref={tiers}
          className="showcase-cast-me-tiers"
          role="radiogroup"
          aria-label={t("showcase:cast.qualitySection")}
          onKeyDown={moveByArrows}
        >
          <span className="field-label">{t("showcase:cast.qualitySection")}</span>
          {castTiers.map((option) => (
            <button
              key={option}
              type="button"
              role="radio"
              aria-checked={option === tier}
              className="showcase-cast-me-tier"
              disabled={busy}
              onClick={() => setTier(option)}
            >
              <strong>{t(`drama:clipTiers.names.${option}`)}</strong>
              <span>{t(`showcase:cast.tags.${option}`)}</span>
              <em>{priceText(castPriceAt(template, option).payable)}</em>
            </button>
          ))}
        </div>
        <p className="showcase-cast-me-hint">{t("showcase:cast.lockedHint")}</p>
        {castError && (
          <p className="showcase-cast-me-error" role="alert">
            {castError}
          </p>
        )}
        <footer className="showcase-cast-me-footer">
          <div>
            <strong>
              {t("showcase:cast.firstEpisodeSection", { total: template.episodeCount || 1 })}
            </strong>
            <p>
              {price !== null
                ? t("showcase:cast.firstEpisodePrice", { count: price })
                : t("showcase:cast.priceUnavailable")}
            </p>
          </div>
          <Button
            variant="primary"
            icon="cast"
            busy={busyAction === "upload"}
            busyLabel={t("showcase:cast.ctaUploading")}
            disabled={busy || price === null}
            onClick={go}
          >
            {t("showcase:cast.ctaGoLead")}
          </Button>
        </footer>
      </div>
      <Dialog
        open={consentOpen}
        onClose={() => setConsentOpen(false)}
        title={t("drama:clip.photoConsentTitle")}
        layer="work-sheet"
        className="modal-dialog showcase-cast-me-layer"
      >
        <div className="showcase-cast-me-layer-body">
          <p>{t("drama:clip.photoConsentBody")}</p>
        </div>
        <footer className="showcase-cast-me-layer-actions">
          <Button onClick={() => setConsentOpen(false)}>{t("drama:common.cancel")}</Button>
          <Button variant="primary" onClick={() => void choosePhoto()}>
            {t("drama:clip.photoConsentAgree")}
          </Button>
        </footer>
      </Dialog>
      <Dialog
        open={confirmOpen}
        onClose={() => !busy && setConfirmOpen(false)}
        title={t("showcase:cast.ctaGoLead")}
        layer="work-sheet"
        className="modal-dialog showcase-cast-me-layer"
      >
        <div className="showcase-cast-me-layer-body">
          <p>{t("showcase:cast.confirmDesc", { count: 1, tier: tierName })}</p>
          <p className="showcase-cast-me-price">{priceText(price)}</p>
          <p className="showcase-cast-me-hint">{t("showcase:cast.lockedHint")}</p>
        </div>
        <footer className="showcase-cast-me-layer-actions">
          <Button disabled={busy} onClick={() => setConfirmOpen(false)}>
            {t("drama:common.cancel")}
          </Button>
          <Button
            variant="primary"
            disabled={busy}
            busy={busyAction === "cast"}
            busyLabel={t("showcase:cast.ctaUploading")}
            onClick={() => void order()}
          >
            {t("drama:common.confirm")}
          </Button>
        </footer>
      </Dialog>
    </Dialog>
  );
}
