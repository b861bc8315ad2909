import {
  buildCreateProjectBody,
  getProject,
  postProject,
  type CreationRequest,
  type ProjectDetail,
} from "../api";
import { currentApiLanguage } from "../i18n";
import type { SessionGuard } from "./sessionGuard";

/** What the root lends the creation submit. */
export interface CreationSubmitDeps {
  guard: SessionGuard;
  /** The sign-in generation of the render that made this submit. */
  generation: number;
  requireAiConsent: () => Promise<boolean>;
  /** Signed out: keeps the request as a local draft. */
  createDraft: (request: CreationRequest) => void;
  /** Shows the new project selected and follows it closely for a while. */
  showCreated: (detail: ProjectDetail) => void;
  syncQuietly: () => void;
  closeForm: () => void;
  /** The status line after a creation; `deduped` when the service found the same creation. */
  announce: (outcome: "draft" | "deduped" | "created") => void;
}

/**
 * The creation form's create handler. Answers false when nothing was done (the form keeps its
 * input); service failures reach the form as they are.
 */
export async function submitCreation(
  deps: CreationSubmitDeps,
  request: CreationRequest,
  idempotencyKey: string,
  isStillCurrent: () => boolean,
): Promise<boolean> {
  const { guard, generation } = deps;
  if (!isStillCurrent()) return false;
  if (!guard.connected) {
    deps.createDraft(request);
    deps.closeForm();
    deps.announce("draft");
    return true;
  }
  if (!guard.isCurrent(generation)) return false;
  const agreed = await deps.requireAiConsent();
  if (!agreed || !guard.isCurrent(generation) || !isStillCurrent()) return false;

  const body = buildCreateProjectBody(request, currentApiLanguage(), idempotencyKey);
  const created = await postProject(body);
  // The project exists from here on: a form that moved on still answers true.
  const stillApplies = () => {
    if (!guard.isCurrent(generation)) return false;
    if (isStillCurrent()) return true;
    deps.syncQuietly();
    return false;
  };
  if (!stillApplies()) return true;
  const detail = await getProject(created.projectId);
  if (!stillApplies()) return true;
  deps.showCreated(detail);
  deps.closeForm();
  deps.announce(created.deduped === true ? "deduped" : "created");
  return true;
}
