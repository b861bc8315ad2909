// Every record type in one place, for callers that want them together; each is defined beside
// the code that reads it.

export type * from "./commands.types";
export type * from "./endpoints/projects.types";
export type * from "./endpoints/episodes.types";
export type * from "./endpoints/catalog.types";
export type * from "./endpoints/collections.types";
export type * from "./endpoints/cast.types";
export type * from "./endpoints/clips.types";
export type * from "./endpoints/academy.types";
export type * from "./endpoints/account.types";
export type * from "./endpoints/activity.types";
export type * from "./endpoints/feedback.types";
export type * from "./endpoints/referral.types";
