import { useTranslation } from "react-i18next";
import { useShellHost } from "../../ui";
import { cloudGate, episodePreview, primaryStep, type PrimaryStep } from "./actions";
import { Inspector } from "./Inspector";
import { Workbench } from "./Workbench";

/**
 * The studio's workbench for the selected project and episode, with the inspector beside it.
 * Every action goes through the shell's host; the production sheet and the shot editor are
 * registry dialogs opened by their ids.
 */
export default function WorkbenchScreen() {
  const host = useShellHost();
  const { t } = useTranslation();
  const { project, episode, shotId, inspectorOpen, detail } = host.selection;
  if (!project || !episode) return null;

  const session = { connected: host.connected, changing: host.sessionChanging };
  const carryOut = (step: PrimaryStep) => {
    if (step.kind === "signIn") host.openDialog("connection");
    else if (step.kind === "status") host.showStatus(t(step.key));
    else if (step.kind === "refresh") host.refreshDetail();
    else if (step.kind === "production") host.openDialog("productionSheet");
  };
  /** True when the project may do cloud work; otherwise says why (or asks for the sign-in). */
  const cloudReady = () => {
    const gate = cloudGate(project, session);
    if (gate) carryOut(gate);
    return gate === null;
  };

  const onPrimaryAction = () =>
    carryOut(primaryStep(project, episode, session, detail === "error"));
  const shot = episode.shots.find((candidate) => candidate.id === shotId) ?? null;

  const onPreview = () => {
    const choice = episodePreview(project, episode, shotId);
    if (choice.kind === "play") {
      host.openDialog("videoPreview", {
        url: choice.url,
        title: choice.title,
        subtitleVtt: choice.subtitleVtt,
      });
    } else {
      host.showStatus(t("drama:assemble.notReady", { count: choice.pending }));
    }
  };

  const onEditShot = () => {
    if (!shot || !cloudReady()) return;
    if (episode.remoteId == null || shot.remoteId == null) {
      host.refreshDetail();
      return;
    }
    host.selection.selectShot(shot.id);
    host.closeDialog("productionSheet");
    host.openDialog("shotEditor");
  };

  const onPlay = () => {
    const video = shot?.videoUrl?.trim();
    if (shot && video)
      host.openDialog("videoPreview", { url: video, title: `${project.title} · ${shot.title}` });
  };

  return (
    <>
      <Workbench
        project={project}
        episode={episode}
        connected={host.connected}
        detailLoading={detail === "loading"}
        detailFailed={detail === "error"}
        selectedShotId={shotId}
        inspectorOpen={inspectorOpen}
        onSelectEpisode={host.selection.selectEpisode}
        onSelectShot={host.selection.selectShot}
        onToggleInspector={host.selection.toggleInspector}
        onPreview={onPreview}
        onPrimaryAction={onPrimaryAction}
        onAddEpisode={() => {
          if (!cloudReady()) return;
          if (project.canAddEpisode === false)
            host.showStatus(t("drama:addEpisode.continueLocked"));
          else host.openDialog("addEpisode");
        }}
        onManageCharacters={() => cloudReady() && host.openDialog("projectCharacters")}
        onProjectSettings={() => cloudReady() && host.openDialog("projectSettings")}
      />
      {inspectorOpen && (
        <Inspector
          connected={host.connected}
          project={project}
          episode={episode}
          shot={shot}
          onClose={host.selection.toggleInspector}
          onEdit={onEditShot}
          onPlay={onPlay}
          onPrimary={onPrimaryAction}
        />
      )}
    </>
  );
}
