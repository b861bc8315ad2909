import { useCallback, useState } from "react";
import { openUrl } from "../api/openUrl";

/**
 * Hands addresses to the desktop. `failed` is the last one it could not open (no browser, a
 * refused handler), for `AddressFallback` to offer; a new attempt clears it.
 */
export function useAddressOpener() {
  const [failed, setFailed] = useState<string | null>(null);
  const open = useCallback((address: string) => {
    setFailed(null);
    openUrl(address).catch(() => setFailed(address));
  }, []);
  return { open, failed };
}
