import type { Dispatch, RefObject, SetStateAction } from "react";
import type { useTranslation } from "react-i18next";
import type { ClipTask } from "../../../api/types";
import type { ShellMedia, ShellOpeners, ShellSession } from "../../../ui";
import type { startingForm } from "../clipOpening";
import type { ClipContext } from "../clipRules";

/** The form's actions, one at a time; "" while none runs. */
export type ActionKind = "polish" | "organize" | "upload" | "generate" | "download";
export type BusyKey = ActionKind | "";
export type AssetKind = "prop" | "place";
export type ClipLayer =
  | { kind: "generate" }
  | { kind: "restore" }
  | { kind: "overload"; duration: number }
  | { kind: "photoConsent"; assetKind: AssetKind }
  | { kind: "person"; assetKind: AssetKind; photo: { fileName: string; url: string } };

export type ClipFields = ReturnType<typeof startingForm> & { key: string | null };

type Setter<T> = Dispatch<SetStateAction<T>>;

/** What the form reads from the root's host. */
export type ClipHost = ShellSession & ShellOpeners & ShellMedia;

/** What every part of the form's actions shares: the state they set and the late-answer guards. */
export interface ClipSession {
  t: ReturnType<typeof useTranslation>["t"];
  host: ClipHost;
  /** Bumped by each opening and request; an answer from an older value is dropped. */
  epoch: RefObject<number>;
  context: RefObject<ClipContext>;
  busy: BusyKey;
  /** Runs one action; while any runs, another is refused at once and nothing is sent. */
  run: (kind: ActionKind, work: () => Promise<void>) => Promise<unknown>;
  setError: Setter<string>;
  setNotice: Setter<string>;
  setLayer: Setter<ClipLayer | null>;
  setTask: Setter<ClipTask | null>;
  setForm: Setter<ClipFields>;
}
