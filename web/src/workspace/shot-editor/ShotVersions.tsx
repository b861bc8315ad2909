import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import {
  getStoryboardVersions,
  postStoryboardActivate,
  type StoryboardMediaKind,
  type StoryboardVersion,
  type WorkspaceShot,
} from "../../api";
import {
  httpsUrl,
  Icon,
  moveByArrows,
  useServiceRead,
  useShellSession,
  type ServiceRead,
} from "../../ui";
import { failureLine, type ShotAction } from "./useShotAction";

type VersionLists = Record<StoryboardMediaKind, StoryboardVersion[]>;

export interface ShotVersionsProps {
  shot: WorkspaceShot;
  action: ShotAction;
  versions: ServiceRead<VersionLists>;
  onChanged: () => Promise<void>;
}

/**
 * Both version lists of a shot, read once the versions tab was first shown and kept while the
 * editor stays open; a read of its own, so a running shot action never holds it back.
 */
export function useShotVersions(id: number | undefined, wanted: boolean) {
  return useServiceRead(
    ["shot-versions", id ?? 0],
    async (): Promise<VersionLists> => {
      const [image, video] = await Promise.all([
        getStoryboardVersions(id as number, "image"),
        getStoryboardVersions(id as number, "video"),
      ]);
      return { image, video };
    },
    { enabled: wanted && id !== undefined },
  );
}

const sourceKey = (source: string) =>
  source === "upload"
    ? "drama:versions.sourceUpload"
    : source === "manual"
      ? "drama:versions.sourceManual"
      : "drama:versions.sourceAi";

/** Every image and video the shot has had; choosing one makes it the shot's again. */
export function ShotVersions({ shot, action, versions: read, onChanged }: ShotVersionsProps) {
  const { t } = useTranslation();
  const session = useShellSession();
  const [kind, setKind] = useState<StoryboardMediaKind>("image");
  const versions = read.data ?? null;
  const id = shot.remoteId;

  const fail = (error: unknown, live: () => boolean) => {
    if (!live()) return;
    action.setError(failureLine(error));
    session.onError(error);
  };

  useEffect(() => {
    if (read.error) fail(read.error, () => true);
    // Each failed read is told once.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [read.error]);

  const activate = (version: StoryboardVersion) =>
    action.run(`activate-${version.id}`, async (live) => {
      if (id === undefined) return;
      try {
        await postStoryboardActivate(id, kind, version.id);
        await Promise.all([read.reload(), onChanged()]);
        if (live()) action.setNotice({ key: "drama:common.done" });
      } catch (error) {
        fail(error, live);
      }
    });

  const list = versions?.[kind] ?? [];
  return (
    <section className="shot-editor-versions">
      <div
        className="chip-row"
        role="tablist"
        aria-label={t("shotEditor.tabVersions")}
        onKeyDown={moveByArrows}
      >
        {(["image", "video"] as const).map((each) => (
          <button
            key={each}
            type="button"
            role="tab"
            aria-selected={kind === each}
            className={kind === each ? "chip is-small is-active" : "chip is-small"}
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
