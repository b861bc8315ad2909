import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import type { PromptLabResult } from "../../api/types";
import { Button, useShellSession } from "../../ui";
import { twoDigits } from "./academyRules";

type CopiedPrompt = "display" | "production" | null;
const copiedFor = 1800;

/** The coach's answer: the prompt to edit, the shot plan and the production prompt. */
export function LabResult({
  result,
  onUseInClip,
}: {
  result: PromptLabResult | null;
  onUseInClip: () => void;
}) {
  const { t } = useTranslation();
  const { onError } = useShellSession();
  const [copied, setCopied] = useState<CopiedPrompt>(null);
  const timer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(timer.current), []);

  if (!result) {
    return (
      <section className="academy-lab-result is-empty">
        <h2>{t("academy:lab.cardTitle")}</h2>
        <p>{t("academy:lab.cardSubtitle")}</p>
      </section>
    );
  }

  const copy = async (which: Exclude<CopiedPrompt, null>, text: string) => {
    try {
      await navigator.clipboard.writeText(text);
      setCopied(which);
      window.clearTimeout(timer.current);
      timer.current = window.setTimeout(() => setCopied(null), copiedFor);
    } catch (error) {
      onError(error);
    }
  };
  const copyButton = (which: Exclude<CopiedPrompt, null>, text: string) => (
    <Button icon={copied === which ? "check" : undefined} onClick={() => void copy(which, text)}>
      {copied === which ? t("academy:lab.copied") : t("academy:lab.copy")}
    </Button>
  );

  return (
    <section className="academy-lab-result">
      <p className="section-kicker">{t("academy:lab.result")}</p>
      <h2>{result.title}</h2>
      <div className="academy-prompt-block">
        <div className="academy-block-head">
          <h3>{t("academy:lab.editablePrompt")}</h3>
          {copyButton("display", result.displayPrompt)}
        </div>
        <p className="academy-prompt-text">{result.displayPrompt}</p>
      </div>
      <div className="academy-prompt-block">
        <h3>{t("academy:lab.shotPlan")}</h3>
        <ol className="academy-shots">
          {result.shotPlan.map((shot) => (
            <li key={shot.shot}>
              <span className="academy-shot-number">{twoDigits(shot.shot)}</span>
              <div>
                <p className="academy-shot-beat">
                  <strong>{shot.beat}</strong> · {t("academy:seconds", { n: shot.durationSec })}
                </p>
                <dl>
                  <dt>{t("academy:lab.camera")}</dt>
                  <dd>{shot.camera}</dd>
                  <dt>{t("academy:lab.action")}</dt>
                  <dd>{shot.action}</dd>
                  {shot.audio && (
                    <>
                      <dt>{t("academy:lab.audio")}</dt>
                      <dd>{shot.audio}</dd>
                    </>
                  )}
                </dl>
              </div>
            </li>
          ))}
        </ol>
      </div>
      <div className="academy-prompt-block">
        <div className="academy-block-head">
          <h3>{t("academy:lab.productionPrompt")}</h3>
          {copyButton("production", result.productionPrompt)}
        </div>
        <p className="academy-prompt-text is-production">{result.productionPrompt}</p>
      </div>
      <Button variant="primary" icon="video" onClick={onUseInClip}>
        {t("academy:lab.useInClip")}
      </Button>
    </section>
  );
}
