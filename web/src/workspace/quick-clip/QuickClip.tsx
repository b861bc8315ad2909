import { useRef } from "react";
import { Button, Dialog, failureText, type RegistryDialogProps } from "../../ui";
import { ClipLayers } from "./ClipLayers";
import { ClipResult } from "./ClipResult";
import { DurationStep } from "./DurationStep";
import { PromptStep } from "./PromptStep";
import { Readback } from "./Readback";
import { SubjectStep } from "./SubjectStep";
import type { QuickClipArgs } from "./clipOpening";
import { useClipForm } from "./useClipForm";
// In this order: later sheets refine the looks set by earlier ones.
import "./styles/frame.css";
import "./styles/subject.css";
import "./styles/prompt.css";
import "./styles/duration.css";
import "./styles/footer.css";
import "./styles/result.css";

/** One short image-to-video clip starring one of the user's actors, followed until it is ready. */
export default function QuickClip({ open, onClose, args }: RegistryDialogProps<QuickClipArgs>) {
  const form = useClipForm(open, args ?? {}, onClose);
  const { t, host, character, prompt, busy, price, sources } = form;
  const subject = useRef<HTMLElement>(null);
  const promptBox = useRef<HTMLTextAreaElement>(null);

  const pricesLoading = sources.catalog === null && !sources.catalogError;
  const error =
    form.error ||
    (sources.catalogError
      ? (failureText(t, sources.catalogError, "drama:common.netRetry") ?? "")
      : "");
  const label = !character
    ? form.pendingCast.length > 0 && form.readyCast.length === 0
      ? t("drama:cast.card.drawing")
      : sources.cast.length > 0 || form.castFull
        ? t("drama:clip.castPendingCta")
        : t("drama:clip.castCreateCta")
    : !prompt.trim()
      ? t("drama:clip.promptPendingCta")
      : t("drama:clip.generate");

  const press = () => {
    const nudged = form.mainAction();
    if (nudged === "cast")
      subject.current?.scrollIntoView({ block: "nearest", behavior: "smooth" });
    if (nudged === "prompt") {
      promptBox.current?.scrollIntoView({ block: "nearest", behavior: "smooth" });
      promptBox.current?.focus();
    }
  };

  const makeAnother = () => {
    form.makeAnother();
    window.requestAnimationFrame(() => promptBox.current?.focus());
  };

  return (
    <Dialog
      open={open}
      onClose={form.requestClose}
      closeOnBackdrop={busy === ""}
      title={t("drama:clip.title")}
      layer="work-sheet"
      className="modal-dialog clip-dialog"
    >
      <div className="clip-content" inert={form.layer !== null}>
        {form.task ? (
          <ClipResult
            form={{ ...form, makeAnother }}
            onOpenAccount={() => {
              onClose();
              host.openDialog("connection");
            }}
          />
        ) : (
          <>
            <div className="clip-body">
              <SubjectStep ref={subject} form={form} />
              <PromptStep ref={promptBox} form={form} />
              <DurationStep form={form} />
            </div>
            <footer className="clip-footer">
              <div className="clip-footer-info">
                <Readback form={form} />
                {error && (
                  <p className="clip-error" role="alert">
                    {error}
                  </p>
                )}
              </div>
              <div className="clip-footer-price">
                {price.member !== null && <s>{price.list}</s>}
                <strong>
                  {price.payable !== null
                    ? t("drama:common.creditsCount", { count: price.payable })
                    : pricesLoading
                      ? "—"
                      : t("showcase:cast.priceUnavailable")}
                </strong>
                <small>{t("drama:clip.costNote")}</small>
              </div>
              <Button
                variant="primary"
                icon="video"
                disabled={busy !== "" || pricesLoading || price.payable === null}
                onClick={press}
              >
                {label}
              </Button>
            </footer>
          </>
        )}
      </div>
      <ClipLayers
        form={form}
        onOpenDirector={(text) => host.openDialog("creationForm", { text, mode: "oneshot" })}
      />
    </Dialog>
  );
}
