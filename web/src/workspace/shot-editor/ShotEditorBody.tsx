import { useState } from "react";
import { useTranslation } from "react-i18next";
import {
  isSignedOutFailure,
  patchEpisodeSegment,
  postStoryboardStar,
  type DialogueLine,
  type WorkspaceEpisode,
  type WorkspaceProject,
  type WorkspaceShot,
} from "../../api";
import { Button, httpsUrl, Icon, moveByArrows, useShellOpeners, useShellSession } from "../../ui";
import { DialogueEditor } from "./DialogueEditor";
import { ShotMedia } from "./ShotMedia";
import { dialogueLinesOf, isFilmed, isShotPending, savedLines } from "./shotRules";
import { ShotVersions, useShotVersions } from "./ShotVersions";
import { failureLine, type ShotAction, type ShotLine } from "./useShotAction";

export interface ShotEditorBodyProps {
  project: WorkspaceProject;
  episode: WorkspaceEpisode;
  shot: WorkspaceShot;
  boardImagePrice: number | undefined;
  boardImageHdPrice: number | undefined;
  videoPrice: number | undefined;
  /** The editor's one running action, held by the dialog around this body. */
  action: ShotAction;
}

export function ShotEditorBody(props: ShotEditorBodyProps) {
  const { project, episode, shot, action } = props;
  const { t } = useTranslation();
  const session = useShellSession();
  const openers = useShellOpeners();
  const [tab, setTab] = useState<"edit" | "versions">("edit");
  const [versionsWanted, setVersionsWanted] = useState(false);
  if (tab === "versions" && !versionsWanted) setVersionsWanted(true);
  const versions = useShotVersions(shot.remoteId, versionsWanted);
  const [direction, setDirection] = useState(shot.scene);
  const [lines, setLines] = useState<DialogueLine[]>(() => dialogueLinesOf(shot));
  const filmed = isFilmed(shot);
  const pending = isShotPending(shot);
  const busy = action.busy !== "";

  // The root has already reported a failed re-read (a lost session signs out); the editor says
  // that the shot shown may be out of date. It never rejects, so callers need not wait for it.
  const onChanged = async () => {
    if (project.remoteId === undefined) return;
    try {
      await session.refreshProject(project.remoteId);
    } catch (error) {
      if (!isSignedOutFailure(error)) action.setError(failureLine(error));
    }
  };
  const fail = (error: unknown, live: () => boolean) => {
    if (!live()) return;
    action.setError(failureLine(error));
    session.onError(error);
  };
  const lineText = (line: ShotLine) => ("key" in line ? t(line.key, line.values) : line.text);

  const save = () =>
    action.run("save", async (live) => {
      if (episode.remoteId === undefined || shot.remoteId === undefined || filmed) return;
      try {
        await patchEpisodeSegment(episode.remoteId, shot.remoteId, direction, savedLines(lines));
        if (!live()) return;
        action.setNotice({ key: "drama:reader.editSaved" });
        await onChanged();
      } catch (error) {
        fail(error, live);
      }
    });

  const star = () =>
    action.run("star", async (live) => {
      if (shot.remoteId === undefined) return;
      try {
        await postStoryboardStar(shot.remoteId, !shot.starred);
        if (!live()) return;
        action.setNotice({ key: "drama:common.done" });
        void onChanged();
      } catch (error) {
        fail(error, live);
      }
    });

  const image = httpsUrl(shot.imageUrl);
  const video = shot.videoUrl?.trim();
  return (
    <div className="shot-editor-body">
      <div
        className={
          project.aspectRatio === "16:9" ? "shot-editor-frame" : "shot-editor-frame is-portrait"
        }
      >
        {image ? (
          <img src={image} alt="" />
        ) : (
          <Icon name="image" size={36} className="shot-editor-frame-empty" />
        )}
        {video && (
          <button
            type="button"
            className="shot-editor-play"
            aria-label={t("shotEditor.play")}
            onClick={() =>
              openers.openDialog("videoPreview", {
                url: video,
                title: `${project.title} · ${shot.title}`,
              })
            }
          >
            ▶
          </button>
        )}
        {pending && <span className="shot-editor-pending">{t("drama:common.generating")}</span>}
      </div>
      {filmed && <p className="warning-notice">{t("production.filmedEditLocked")}</p>}
      <div
        className="tab-row"
        role="tablist"
        aria-label={t("inspector.shotN", { n: String(shot.boardNo).padStart(2, "0") })}
        onKeyDown={moveByArrows}
      >
        {(["edit", "versions"] as const).map((id) => (
          <button
            key={id}
            type="button"
            role="tab"
            aria-selected={tab === id}
            className={tab === id ? "is-active" : undefined}
            onClick={() => setTab(id)}
          >
            {t(id === "edit" ? "shotEditor.tabEdit" : "shotEditor.tabVersions")}
          </button>
        ))}
      </div>
      {tab === "edit" ? (
        <div className="shot-editor-edit-tab">
          <label className="field">
            <span className="field-label">{t("shotEditor.direction")}</span>
            <textarea
              value={direction}
              rows={3}
              disabled={filmed}
              onChange={(event) => setDirection(event.target.value)}
            />
          </label>
          <DialogueEditor lines={lines} disabled={filmed} onChange={setLines} />
          <Button
            variant="primary"
            disabled={busy || filmed || !direction.trim()}
            busy={action.busy === "save"}
            busyLabel={t("drama:common.generating")}
            onClick={() => void save()}
          >
            {t("drama:common.save")}
          </Button>
          <ShotMedia {...props} action={action} onChanged={onChanged} />
        </div>
      ) : (
        <ShotVersions shot={shot} action={action} versions={versions} onChanged={onChanged} />
      )}
      <footer className="shot-editor-footer">
        <span className={action.error ? "form-error" : "notice"} role="status">
          {action.error ? lineText(action.error) : action.notice ? lineText(action.notice) : ""}
        </span>
        <Button icon="spark" disabled={busy} onClick={() => void star()}>
          {t(shot.starred ? "drama:workshop.unstarShot" : "drama:workshop.starShot")}
        </Button>
      </footer>
    </div>
  );
}
