import { createContext, useContext } from "react";
import type { PricesAndStyles } from "../api/types";

export interface Preview {
  url: string;
  title: string;
  subtitleVtt?: string | null;
}

/** What the root hands every screen: the guarded session callbacks and the shared tables. */
export interface ShellServices {
  connected: boolean;
  prices: PricesAndStyles | null;
  onError: (error: unknown) => void;
  onRequireAIConsent: () => Promise<boolean>;
  onChanged: (remoteId: number) => Promise<void>;
  onPreview: (preview: Preview) => void;
  showStatus: (text: string) => void;
}

export const ShellServicesContext = createContext<ShellServices | null>(null);

export function useShellServices(): ShellServices | null {
  return useContext(ShellServicesContext);
}
