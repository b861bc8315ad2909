import { useSyncExternalStore } from "react";
import { isServiceUnreachable, onServiceReachChange } from "../api/serviceReach";

/** True while requests keep failing to reach the service, until it answers again. */
export function useServiceUnreachable(): boolean {
  return useSyncExternalStore(onServiceReachChange, isServiceUnreachable);
}
