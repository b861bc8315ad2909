import { useTranslation } from "react-i18next";
import type { AcademyLesson, PromptLabResult, PromptQuota } from "../../api/types";
import { useDisplayFormat } from "../../i18n";
import { Button, Icon } from "../../ui";
import {
  ideaLimit,
  labDurations,
  labRatios,
  shortestIdea,
  type LabAccess,
  type LabRatio,
} from "./academyRules";
import { LabResult } from "./LabResult";

interface PromptLabProps {
  connected: boolean;
  quota: PromptQuota | undefined;
  access: LabAccess;
  lesson: AcademyLesson | null;
  idea: string;
  duration: number;
  ratio: LabRatio;
  generating: boolean;
  errorText: string;
  result: PromptLabResult | null;
  onIdea: (idea: string) => void;
  onDuration: (seconds: number) => void;
  onRatio: (ratio: LabRatio) => void;
  onGenerate: () => void;
  onUseInClip: () => void;
}

/** The scene idea in, a production prompt and shot plan out. */
export function PromptLab(props: PromptLabProps) {
  const { t } = useTranslation();
  const { counter } = useDisplayFormat();
  const { connected, quota, access, lesson, idea, duration, ratio, generating, errorText } = props;

  const quotaLine = !connected
    ? t("academy:lab.signInForQuota")
    : quota?.requiresMembership
      ? t("academy:lab.membersOnly")
      : quota
        ? t("academy:lab.quota", { remaining: quota.remaining, count: quota.limit })
        : t("common:normal.loading");
  const locked = !connected || !quota || quota.requiresMembership;
  const label = generating
    ? t("academy:lab.generating")
    : access === "signedOut"
      ? t("academy:lab.signIn")
      : access === "upgrade"
        ? t("academy:lab.upgrade")
        : t("academy:lab.generate");
  const disabled = generating || (connected && !quota) || idea.trim().length < shortestIdea;

  return (
    <div className="academy-lab">
      <section className="academy-lab-form">
        <p className="academy-quota">
          {locked && <Icon name="lock" size={14} />}
          <span>{quotaLine}</span>
        </p>
        <label className="academy-field">
          <span>{t("academy:lab.ideaLabel")}</span>
          <textarea
            value={idea}
            maxLength={ideaLimit}
            rows={7}
            placeholder={lesson?.practicePlaceholder || t("academy:lab.ideaPlaceholder")}
            onChange={(event) => props.onIdea(event.target.value)}
          />
          <small className="academy-counter">{counter(idea.length, ideaLimit)}</small>
        </label>
        <fieldset className="academy-choices">
          <legend>{t("academy:lab.duration")}</legend>
          {labDurations.map((seconds) => (
            <button
              key={seconds}
              type="button"
              className={seconds === duration ? "chip is-active" : "chip"}
              aria-pressed={seconds === duration}
              onClick={() => props.onDuration(seconds)}
            >
              {t("academy:seconds", { n: seconds })}
            </button>
          ))}
        </fieldset>
        <fieldset className="academy-choices">
          <legend>{t("academy:lab.ratio")}</legend>
          {labRatios.map((choice) => (
            <button
              key={choice}
              type="button"
              className={choice === ratio ? "chip is-active" : "chip"}
              aria-pressed={choice === ratio}
              onClick={() => props.onRatio(choice)}
            >
              {choice}
            </button>
          ))}
        </fieldset>
        <Button
          variant="primary"
          icon={access === "open" ? "spark" : "lock"}
          disabled={disabled}
          aria-busy={generating || undefined}
          onClick={props.onGenerate}
        >
          {label}
        </Button>
        {errorText && (
          <p className="academy-error" role="alert">
            {errorText}
          </p>
        )}
      </section>
      <LabResult result={props.result} onUseInClip={props.onUseInClip} />
    </div>
  );
}
