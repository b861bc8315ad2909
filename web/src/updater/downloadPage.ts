import { openUrl } from "../api/openUrl";

/** The product web site's download page; the site's origin is a setting of the build. */
export function downloadPageUrl(): string | null {
  const origin = import.meta.env.VITE_WEBSITE_ORIGIN as string | undefined;
  if (!origin || !origin.startsWith("https://")) return null;
  return `${origin.replace(/\/+$/, "")}/download`;
}

/** Opens the download page in the system browser; rejects when that is not possible. */
export async function openDownloadPage(): Promise<void> {
  const url = downloadPageUrl();
  if (!url) throw new Error("The download page is not configured.");
  await openUrl(url);
}
