import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import {
  getStoryboardVersions,
  postStoryboardActivate,
  type StoryboardMediaKind,
  type StoryboardVersion,
  type WorkspaceShot,
} from "../../api";
import { httpsUrl, Icon, useShellHost } from "../../ui";
import type { useShotAction } from "./useShotAction";

export interface ShotVersionsProps {
  shot: WorkspaceShot;
  action: ReturnType<typeof useShotAction>;
  onChanged: () => Promise<void>;
}

const sourceKey = (source: string) =>
  source === "upload"
    ? "drama:versions.sourceUpload"
    : source === "manual"
      ? "drama:versions.sourceManual"
      : "drama:versions.sourceAi";

/** Every image and video the shot has had; choosing one makes it the shot's again. */
export function ShotVersions({ shot, action, onChanged }: ShotVersionsProps) {
  const { t } = useTranslation();
  const host = useShellHost();
  const [kind, setKind] = useState<StoryboardMediaKind>("image");
  const [versions, setVersions] = useState<Record<StoryboardMediaKind, StoryboardVersion[]> | null>(
    null,
  );
  const id = shot.remoteId;

  const load = (live: () => boolean) =>
    id === undefined
      ? Promise.resolve()
      : Promise.all([getStoryboardVersions(id, "image"), getStoryboardVersions(id, "video")]).then(
          ([image, video]) => {
            if (live()) setVersions({ image, video });
          },
        );

  const fail = (error: unknown, live: () => boolean) => {
    if (!live()) return;
    const message = error instanceof Error ? error.message.trim() : "";
    action.setError(message ? { text: message } : { key: "drama:common.netRetry" });
    host.onError(error);
  };

  const { run } = action;
  useEffect(() => {
    void run("versions", (live) => load(live).catch((error) => fail(error, live)));
    // Both lists are read once, when the tab opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [run]);

  const activate = (version: StoryboardVersion) =>
    action.run(`activate-${version.id}`, async (live) => {
      if (id === undefined) return;
      try {
        await postStoryboardActivate(id, kind, version.id);
        await Promise.all([load(live), onChanged()]);
        if (live()) action.setNotice({ key: "drama:common.done" });
      } catch (error) {
        fail(error, live);
      }
    });

  const list = versions?.[kind] ?? [];
  return (
    <section className="shot-editor-versions">
      <div className="chip-row" role="tablist">
        {(["image", "video"] as const).map((each) => (
          <button
            key={each}
            type="button"
            role="tab"
            aria-selected={kind === each}
            className={kind === each ? "chip is-active" : "chip"}
            onClick={() => setKind(each)}
          >
            {t(each === "image" ? "drama:workflow.stepImage" : "drama:workflow.stepVideo")}
          </button>
        ))}
      </div>
      {versions && list.length === 0 && <p className="notice">{t("drama:versions.empty")}</p>}
      <div className="shot-editor-version-grid">
        {list.map((version) => {
          const url = httpsUrl(version.url);
          return (
            <button
              key={version.id ?? version.versionNo}
              type="button"
              className={version.isActive ? "shot-editor-version is-active" : "shot-editor-version"}
              disabled={version.isActive || action.busy !== "" || version.id === undefined}
              onClick={() => void activate(version)}
            >
              {url && kind === "image" ? (
                <img src={url} alt="" />
              ) : url ? (
                <video src={url} muted preload="metadata" />
              ) : (
                <Icon name={kind === "image" ? "image" : "video"} size={28} />
              )}
              <span>
                {version.isActive && <Icon name="check" size={14} />} v{version.versionNo} ·{" "}
                {t(sourceKey(version.source))}
              </span>
            </button>
          );
        })}
      </div>
    </section>
  );
}
