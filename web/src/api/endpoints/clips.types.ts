// Records of the quick-clip endpoints.
// Service records are held as sent; only the fields the page reads are named.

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
