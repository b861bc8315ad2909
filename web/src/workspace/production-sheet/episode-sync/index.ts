export { EpisodeSync, type SyncServices } from "./EpisodeSync";
export { POLL_MS } from "./readPlan";
