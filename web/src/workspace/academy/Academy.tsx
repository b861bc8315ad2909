import { useState } from "react";
import { useTranslation } from "react-i18next";
import { isUncertainFailure, postAcademyPromptGenerate, putAcademyLessonProgress } from "../../api";
import type { PromptLabResult } from "../../api/types";
import { currentApiLanguage } from "../../i18n";
import {
  useRestartBlocker,
  useServiceMutation,
  useShellMedia,
  useShellOpeners,
  useShellSession,
} from "../../ui";
import {
  academyIdempotencyKey,
  completedSlugs,
  labAccess,
  progressSummary,
  shortestIdea,
  startingDuration,
  startingRatio,
  type AcademyMode,
  type LabRatio,
} from "./academyRules";
import { AcademyHeader } from "./AcademyHeader";
import { LessonPane } from "./LessonPane";
import { PromptLab } from "./PromptLab";
import { useAcademyData } from "./useAcademyData";
import "./academy.css";

const completeLesson = (slug: string) => putAcademyLessonProgress(slug, true, 100);

/** The learning path of short-drama lessons and the prompt lab beside it. */
export default function Academy() {
  const { t } = useTranslation();
  const session = useShellSession();
  const openers = useShellOpeners();
  const media = useShellMedia();
  const [mode, setMode] = useState<AcademyMode>("lessons");
  const [selected, setSelected] = useState<string | null>(null);
  const [idea, setIdea] = useState("");
  const [duration, setDuration] = useState(startingDuration);
  const [ratio, setRatio] = useState<LabRatio>(startingRatio);
  const [errorText, setErrorText] = useState("");
  // Tagged with the session it was made in: after a sign-out nobody sees it or its quota.
  const [made, setMade] = useState<{ session: number; result: PromptLabResult } | null>(null);

  const data = useAcademyData(selected);
  const completion = useServiceMutation(["academy-complete"], completeLesson);
  const generation = useServiceMutation(["academy-generate"], postAcademyPromptGenerate);

  const result = made?.session === session.sessionGeneration ? made.result : null;
  const quota = session.connected ? (result?.quota ?? data.quota.data) : undefined;
  const lesson = data.lesson.data ?? null;
  const completed = completedSlugs(data.progress.data);
  const summary = progressSummary(data.progress.data, data.lessons.length);
  const access = labAccess(session.connected, quota);

  useRestartBlocker(
    completion.busy ||
      generation.busy ||
      idea !== "" ||
      duration !== startingDuration ||
      ratio !== startingRatio,
  );

  const openLab = (seed?: string) => {
    if (seed?.trim()) setIdea(seed.trim());
    setMode("prompt");
    setErrorText("");
  };

  const markComplete = async () => {
    if (!session.connected) {
      openers.openDialog("connection");
      return;
    }
    if (!lesson) return;
    setErrorText("");
    const outcome = await completion.run(lesson.slug);
    if (outcome.status === "done") {
      void data.progress.reload();
    } else if (outcome.status === "failed") {
      setErrorText(t("academy:progressError"));
      session.onError(outcome.error);
    }
  };

  const generate = async () => {
    if (access !== "open") {
      openers.openDialog("connection");
      return;
    }
    const trimmed = idea.trim();
    if (!quota || trimmed.length < shortestIdea || generation.busy) return;
    if (!(await session.onRequireAIConsent())) return;
    setErrorText("");
    setMade(null);
    const madeIn = session.sessionGeneration;
    const outcome = await generation.run({
      durationSec: duration,
      idea: trimmed,
      idempotencyKey: academyIdempotencyKey(),
      lang: currentApiLanguage(),
      lessonSlug: lesson?.slug ?? null,
      ratio,
    });
    if (outcome.status === "done") {
      setMade({ session: madeIn, result: outcome.value });
    } else if (outcome.status === "failed") {
      const unknown = isUncertainFailure(outcome.error);
      setErrorText(t(unknown ? "academy:lab.generateUnknown" : "academy:lab.generateError"));
      // The pass may have run: the quota shown is read again rather than trusted.
      if (unknown) void data.quota.reload();
      session.onError(outcome.error);
    }
  };

  const useInClip = () => {
    if (!result) return;
    media.onMutedChange(true);
    openers.openDialog("quickClip", {
      initialDuration: duration,
      initialPrompt: result.displayPrompt,
      initialRatio: ratio,
    });
  };

  return (
    <main className="academy-view">
      <AcademyHeader
        catalog={data.catalog.data}
        connected={session.connected}
        summary={summary}
        mode={mode}
        onLessons={() => setMode("lessons")}
        onLab={() => openLab()}
      />
      {mode === "lessons" ? (
        <LessonPane
          lessons={data.lessons}
          version={data.catalog.data?.version}
          catalogLoading={data.catalog.loading}
          slug={data.slug}
          lesson={data.unsendableSlug ? null : lesson}
          lessonLoading={data.lesson.loading}
          completed={completed}
          completing={completion.busy}
          errorText={errorText}
          onSelect={setSelected}
          onRetry={() => {
            // A failed lesson read keeps its failure until read again, so both go again.
            void data.catalog.reload();
            void data.lesson.reload();
          }}
          onComplete={() => void markComplete()}
          onOpenLab={openLab}
        />
      ) : (
        <PromptLab
          connected={session.connected}
          quota={quota}
          access={access}
          lesson={lesson}
          idea={idea}
          duration={duration}
          ratio={ratio}
          generating={generation.busy}
          errorText={errorText}
          result={result}
          onIdea={setIdea}
          onDuration={setDuration}
          onRatio={setRatio}
          onGenerate={() => void generate()}
          onUseInClip={useInClip}
        />
      )}
    </main>
  );
}
