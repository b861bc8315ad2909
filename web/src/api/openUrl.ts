import { invokeShell } from "../bridge";

/**
 * Opens an address with the system's handler through the shell's opener. Not a tracked command:
 * nothing waits on it, and its failure is whatever the shell reports.
 */
export async function openUrl(url: string, openWith?: string): Promise<void> {
  const args: Record<string, unknown> = { url };
  if (openWith !== undefined) args.with = openWith;
  await invokeShell("plugin:opener|open_url", args);
}
