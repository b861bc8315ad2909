import { useTranslation } from "react-i18next";
import { useShellOpeners, useShellSelection, useShellSession } from "../../ui";
import { cloudGate, episodePreview, primaryStep, type PrimaryStep } from "./actions";
import { Inspector } from "./Inspector";
import { Workbench } from "./Workbench";

/**
 * The studio's workbench for the selected project and episode, with the inspector beside it.
 * Every action goes through the shell's host; the production sheet and the shot editor are
 * registry dialogs opened by their ids.
 */
export default function WorkbenchScreen() {
  const session = useShellSession();
  const selection = useShellSelection();
  const openers = useShellOpeners();
  const { t } = useTranslation();
  const { project, episode, shotId, inspectorOpen, detail } = selection;
  if (!project || !episode) return null;

  const facts = { connected: session.connected, changing: session.sessionChanging };
  const carryOut = (step: PrimaryStep) => {
    if (step.kind === "signIn") openers.openDialog("connection");
    else if (step.kind === "status") session.showStatus(t(step.key));
    else if (step.kind === "refresh") session.refreshDetail();
    else if (step.kind === "production") openers.openDialog("productionSheet");
  };
  /** True when the project may do cloud work; otherwise says why (or asks for the sign-in). */
  const cloudReady = () => {
    const gate = cloudGate(project, facts);
    if (gate) carryOut(gate);
    return gate === null;
  };

  const onPrimaryAction = () => carryOut(primaryStep(project, episode, facts, detail === "error"));
  const shot = episode.shots.find((candidate) => candidate.id === shotId) ?? null;

  const onPreview = () => {
    const choice = episodePreview(project, episode, shotId);
    if (choice.kind === "play") {
      openers.openDialog("videoPreview", {
        url: choice.url,
        title: choice.title,
        subtitleVtt: choice.subtitleVtt,
      });
    } else {
      session.showStatus(t("drama:assemble.notReady", { count: choice.pending }));
    }
  };

  const onEditShot = () => {
    if (!shot || !cloudReady()) return;
    if (episode.remoteId == null || shot.remoteId == null) {
      session.refreshDetail();
      return;
    }
    selection.selectShot(shot.id);
    openers.closeDialog("productionSheet");
    openers.openDialog("shotEditor");
  };

  const onPlay = () => {
    const video = shot?.videoUrl?.trim();
    if (shot && video)
      openers.openDialog("videoPreview", { url: video, title: `${project.title} · ${shot.title}` });
  };

  return (
    <>
      <Workbench
        project={project}
        episode={episode}
        connected={session.connected}
        detailLoading={detail === "loading"}
        detailFailed={detail === "error"}
        selectedShotId={shotId}
        inspectorOpen={inspectorOpen}
        onSelectEpisode={selection.selectEpisode}
        onSelectShot={selection.selectShot}
        onToggleInspector={selection.toggleInspector}
        onPreview={onPreview}
        onPrimaryAction={onPrimaryAction}
        onAddEpisode={() => {
          if (!cloudReady()) return;
          if (project.canAddEpisode === false)
            session.showStatus(t("drama:addEpisode.continueLocked"));
          else openers.openDialog("addEpisode");
        }}
        onManageCharacters={() => cloudReady() && openers.openDialog("projectCharacters")}
        onProjectSettings={() => cloudReady() && openers.openDialog("projectSettings")}
      />
      {inspectorOpen && (
        <Inspector
          connected={session.connected}
          project={project}
          episode={episode}
          shot={shot}
          onClose={selection.toggleInspector}
          onEdit={onEditShot}
          onPlay={onPlay}
          onPrimary={onPrimaryAction}
        />
      )}
    </>
  );
}
