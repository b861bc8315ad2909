import { useCallback } from "react";
import { useTranslation } from "react-i18next";
import { projectFromDetail, type CreationRequest } from "../api";
import { adaptPlatformWording } from "../ui";
import { submitCreation } from "./submitCreation";
import type { Session } from "./useSession";
import { createLocalDraft, type WorkspaceAction } from "./workspace";

interface CreationSubmitOptions {
  session: Session;
  requireAiConsent: () => Promise<boolean>;
  dispatch: (action: WorkspaceAction) => void;
  /** Reads the new project's detail now and closely for a while. */
  followClosely: () => void;
  syncCloudProjects: (options?: { announce?: boolean }) => Promise<void>;
  closeForm: () => void;
  showStatus: (text: string) => void;
}

/** The host's `submitCreation`: creates in the cloud, or signed out keeps a local draft. */
export function useCreationSubmit(options: CreationSubmitOptions) {
  const { session, requireAiConsent, dispatch, followClosely, syncCloudProjects } = options;
  const { closeForm, showStatus } = options;
  const { guard, generation, appInfo } = session;
  const { t } = useTranslation();
  const platform = appInfo.platform;
  return useCallback(
    (request: CreationRequest, idempotencyKey: string, isStillCurrent: () => boolean) =>
      submitCreation(
        {
          guard,
          generation,
          requireAiConsent,
          createDraft: (draft) =>
            dispatch({ type: "create-project", project: createLocalDraft(draft, Date.now()) }),
          showCreated: (detail) => {
            const project = projectFromDetail(detail);
            dispatch({ type: "upsert-project", project });
            dispatch({ type: "select-project", projectId: project.id });
            followClosely();
          },
          syncQuietly: () => void syncCloudProjects({ announce: false }),
          closeForm,
          announce: (outcome) =>
            showStatus(
              outcome === "draft"
                ? adaptPlatformWording(t("toast.draft"), platform)
                : t(outcome === "deduped" ? "drama:create.dupBody" : "drama:common.generating"),
            ),
        },
        request,
        idempotencyKey,
        isStillCurrent,
      ),
    [
      guard,
      generation,
      requireAiConsent,
      dispatch,
      followClosely,
      syncCloudProjects,
      closeForm,
      showStatus,
      t,
      platform,
    ],
  );
}
