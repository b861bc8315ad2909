// Records that the native commands answer and the service's reply records the wrappers return.
// Service records are held as sent; only the fields the page reads are named.

export interface AppInfo {
  appleAuthMode: string;
  distributionChannel: string;
  name: string;
  version: string;
  /** "linux" on this build, "browser" in the preview page. */
  platform: string;
}

export type ApiMethod = "GET" | "POST" | "PUT" | "PATCH" | "DELETE";

/** A service reply as the native relay hands it over: any status, the body as parsed. */
export interface ApiResult<Body = unknown> {
  status: number;
  body: Body;
}

export interface UploadResult {
  fileName: string;
  response: ApiResult;
}

export type DownloadKind = "pdf" | "video";

export interface SavedRemoteFile {
  bytes: number;
  path: string;
}

// Drama workspace, prices and templates.

export interface OutlineEpisode {
  episodeNo: number;
  title: string;
  synopsis: string;
}

export type CostStep = "boardImage" | "characterImage" | "outline" | "script" | "video";

export interface CostBreakdownEntry {
  step: CostStep;
  credits: number;
  unitList: number;
  count: number;
}

export interface CostEstimate {
  estimate: number;
  listEstimate: number;
  media: boolean;
  fullEpisode?: { estimate: number; listEstimate: number };
  balance: number | null;
  sufficient?: boolean | null;
  precheck?: boolean | null;
  breakdown: CostBreakdownEntry[];
  [key: string]: unknown;
}

export interface CostEstimateParams {
  artStyle?: string | null;
  episodeLength?: number | string | null;
  genMedia?: boolean | null;
  mode?: string | null;
  projectId?: number | null;
  soundMode?: string | null;
  videoDuration?: number | null;
  videoProvider?: string | null;
  videoResolution?: string | null;
  workflow?: string | null;
}

export interface MediaBatchQuote {
  estimate: number;
  balance: number;
  shots: number;
  provisional: boolean;
}

export interface WholeclipGroup {
  index: number;
  shotFrom: number;
  shotTo: number;
  seconds: number;
  credits: number;
  perShot: boolean;
}

export interface StoryboardVersion {
  id: number;
  versionId?: number;
  versionNo: number;
  url: string;
  source: string;
  isActive: boolean;
}

export type StoryboardMediaKind = "image" | "video";

export interface ActionPrice {
  credits: number;
  memberCredits: number;
}

export interface QualityTierDuration {
  seconds: number;
  credits: number;
  memberCredits: number;
}

export interface QualityTier {
  tier: string;
  provider: string;
  resolution: string;
  businessResolution: string;
  durations: QualityTierDuration[];
  allowsRealPerson?: boolean;
  label?: string;
}

export interface QualityTierCatalog {
  tiers: QualityTier[];
  memberDiscount?: unknown;
  actions: Partial<
    Record<
      | "script"
      | "outline"
      | "boardImage"
      | "boardImageHq"
      | "characterImage"
      | "rewrite"
      | "restyle",
      ActionPrice
    >
  >;
}

export interface ArtStyleEntry {
  [key: string]: unknown;
}

export interface StylesReply {
  active: ArtStyleEntry[];
  [key: string]: unknown;
}

export interface PricesAndStyles {
  prices: QualityTierCatalog;
  styles: StylesReply;
}

export interface Collection {
  id: number;
  title: string;
  /** The style note and whatever else the service carries into new projects. */
  defaults?: { stylePrompt?: string; [key: string]: unknown };
  coverUrl?: string | null;
  count: number;
  updatedAt?: string;
}

export interface CastCharacter {
  id: number;
  name: string;
  description?: string;
  kind: "human" | "pet" | string;
  gender?: string;
  age?: string;
  imageStatus?: string;
  imageUrl?: string | null;
  source?: string;
  archived?: boolean;
  redrawCount?: number;
  episodeCount?: number;
  projectCount?: number;
  latestCoverUrl?: string | null;
}

export interface CastList {
  characters: CastCharacter[];
  limit: number;
  tier: number;
}

export interface CastStyle {
  styleToken: string;
  imageStatus: string;
  imageUrl: string | null;
}

export interface CastAppearances {
  series: { episodeCount: number; projectCount: number };
  projects: unknown[];
}

export interface TemplateFeedItem {
  kind: "clip" | "drama";
  id: number;
  title?: string;
  titleKey?: string;
  seedText?: string;
  seedKey?: string;
  genre?: string;
  protagonistName?: string;
  protagonistImageUrl?: string;
  coverUrl?: string;
  tier?: string;
  durationSec?: number;
  ratio?: string;
  videoUrl?: string;
  episodes?: { episodeNo: number; title: string; videoUrl: string }[];
  episodeCount?: number;
  credits?: number;
  creditsMember?: number;
  castCreditsByEpisode?: ({ episodeNo: number } & Record<string, number>)[];
  castPerEpisodeByTier?: Record<string, number>;
  castPerEpisodeMemberByTier?: Record<string, number>;
}

export interface DeletedProjectEntry {
  id: number;
  title: string;
  daysLeft: number;
}

// Clips, academy and account.

export type ClipTaskStatus = -1 | 0 | 1 | 2;

export interface ClipTask {
  id: number;
  type: "image_to_video" | "text_to_video";
  status: ClipTaskStatus;
  prompt?: string;
  resultUrl?: string | null;
  thumbnailUrl?: string | null;
  createdAt?: string;
  [key: string]: unknown;
}

export interface ClipHistoryPagination {
  total: number;
  page: number;
  limit: number;
  totalPages: number;
}

export interface ClipHistory {
  list: ClipTask[];
  pagination: ClipHistoryPagination;
}

export interface ClipTaskStart {
  inProgress: boolean;
  taskId: number;
}

export interface PolishedPrompt {
  displayText: string;
  promptBody: string;
  operation?: string;
  reason?: string;
  warnings?: string[];
}

export interface DocumentChapter {
  idx: number;
  title: string;
  charCount: number;
}

export interface DocumentImport {
  docId: string;
  chapters: DocumentChapter[];
  totalChars: number;
  suggestedMapping: number[][];
  expiresIn: number;
  fileName: string;
}

export interface AcademyLessonSummary {
  slug: string;
  title: string;
  order: number;
  level: string;
  minutes: number;
  summary: string;
}

export interface AcademyCatalog {
  title?: string;
  subtitle?: string;
  version?: string;
  lessons: AcademyLessonSummary[];
}

export interface AcademyLesson {
  slug: string;
  title: string;
  summary: string;
  outcome: string;
  level: string;
  minutes: number;
  order: number;
  chapters: { title: string; body: string }[];
  checklist: string[];
  practiceTitle: string;
  practiceBrief: string;
  practicePlaceholder: string;
  promptStarter: string;
}

export interface AcademyProgress {
  items: { lessonSlug: string; completedAt: string | null; progressPct: number }[];
  completedCount: number;
  totalCount: number;
}

export interface PromptQuota {
  requiresMembership: boolean;
  memberLevel: number;
  remaining: number;
  limit: number;
}

export interface PromptLabShot {
  shot: number;
  beat: string;
  durationSec: number;
  camera: string;
  action: string;
  audio?: string;
}

export interface PromptLabResult {
  title: string;
  displayPrompt: string;
  productionPrompt: string;
  shotPlan: PromptLabShot[];
  quota: PromptQuota;
}

export interface UserProfile {
  account?: number;
  extra_account?: number;
  nick_name?: string;
  gender?: number;
  email?: string;
  phone?: string;
  avatar?: string;
  member_level?: number;
  app_account_status?: string;
  app_will_delete_at?: string | number | null;
}

export interface UserBindings {
  apple: boolean;
}

export interface PointsHistoryItem {
  id: number;
  createdAt: string;
  action: number;
  amount: number;
  note?: string;
}

export interface OrderItem {
  id: number;
  paidAt?: string | null;
  createdAt: string;
  currency: string;
  amount: number;
  status: string;
  description?: string;
  productId?: string;
}

export interface CursorPagination {
  hasMore: boolean;
  lastId?: unknown;
}

export type NotificationCategory =
  "task" | "billing" | "system" | "announcement" | "social" | "feedback";

export interface NotificationItem {
  uuid: string;
  category: NotificationCategory | string;
  title: string;
  content: string;
  isRead: boolean;
  createdAt: string;
}

export interface NotificationPagination {
  cursor: string | null;
  hasMore: boolean;
}

export interface UnreadCounts {
  total: number;
  [category: string]: unknown;
}

export type FeedbackType = "bug" | "suggestion" | "complaint" | "other";

export interface FeedbackItem {
  id: number;
  title: string;
  description: string;
  type: FeedbackType | string;
  /** 0 pending, 1 processing, 2 resolved, 3 closed. */
  status: number;
  screenshotUrls?: string[];
  adminReply?: string | null;
  createdAt: string;
}

export interface FeedbackMessage {
  id: number;
  content: string;
  imageUrls?: string[];
  senderType: string;
  senderName?: string;
  createdAt: string;
}

export interface FeedbackPagination {
  hasMore: boolean;
  [key: string]: unknown;
}

export interface ReferralStats {
  totalReferrals: number;
  totalRewardsEarned: number;
  rules: { rewardAmount: number };
}

export interface ReferralRecord {
  id: number;
  refereeNickname: string;
  referrerReward: number;
  conversionStatus: string;
  conversionReward: number;
  createdAt: string;
}

export interface ReferralCode {
  code: string;
}

export interface ReferralEligibility {
  canUse: boolean;
  hoursRemaining?: number;
}

export interface ReferralReward {
  amount?: number;
  credits?: number;
  reward?: number;
}
