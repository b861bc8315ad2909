// Records the native commands answer.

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
