import { useState } from "react";
import { useTranslation } from "react-i18next";
import { getCastStyles, postCastRedraw, postCastRestyle } from "../../api";
import type { CastCharacter } from "../../api/types";
import {
  Button,
  ReconnectingLine,
  httpsUrl,
  styleLabel,
  useServiceRead,
  useShellSession,
} from "../../ui";
import { anyPending, freeRedrawsLeft, pollMs, proTier, redrawAllowed } from "./castRules";
import { UpgradeOffer } from "./UpgradeOffer";

type Action = "redraw" | "restyle";

export interface StyleManagerProps {
  character: CastCharacter;
  tier: number;
  styles: string[];
  restylePrice: number | undefined;
  busy: string;
  /** The editor's one running action: a second press while any runs sends nothing. */
  run: (kind: Action, work: () => Promise<void>) => Promise<unknown>;
  onFailure: (failure: unknown, fallback: string) => void;
  /** Each answers the cast's re-read, which the action waits for. */
  onRedrawn: (character: CastCharacter) => Promise<void>;
  onRestyled: () => Promise<void>;
  setError: (text: string) => void;
}

/** The current portrait, its redraw, and the character's versions in other art styles. */
export function StyleManager({
  character,
  tier,
  styles,
  restylePrice,
  busy,
  run,
  onFailure,
  onRedrawn,
  onRestyled,
  setError,
}: StyleManagerProps) {
  const { t } = useTranslation();
  const session = useShellSession();
  const [style, setStyle] = useState(styles[0] ?? "anime");
  const [pending, setPending] = useState<Action | null>(null);
  const [upgradeNeeded, setUpgradeNeeded] = useState<string | null>(null);
  const pro = tier >= proTier;
  // Keyed by the character: an answer asked for another character never lands here.
  const versions = useServiceRead(["castStyles", character.id], () => getCastStyles(character.id), {
    pollAfter: (list) => (anyPending(list) ? pollMs : null),
  });
  const freeLine = pro
    ? t("drama:cast.redraw.proUnlimited")
    : t("drama:cast.redraw.freeLeft", { count: freeRedrawsLeft(character) });

  const askRedraw = () => {
    setError("");
    if (!redrawAllowed(character, tier)) {
      setUpgradeNeeded("drama:cast.redraw.proOnlyBody");
      return;
    }
    setUpgradeNeeded(null);
    setPending("redraw");
  };

  const askRestyle = () => {
    setUpgradeNeeded(pro ? null : "drama:cast.restyle.proHint");
    if (!pro) setError("");
    else if (restylePrice === undefined) setError(t("showcase:cast.priceUnavailable"));
    else {
      setError("");
      setPending("restyle");
    }
  };

  const confirm = async () => {
    const action = pending;
    if (!action || busy) return;
    if (!(await session.onRequireAIConsent())) return;
    await run(action, async () => {
      try {
        if (action === "redraw") {
          const reply = (await postCastRedraw(character.id)) as { character?: CastCharacter };
          setPending(null);
          await onRedrawn(reply?.character ?? character);
        } else {
          await postCastRestyle(character.id, style);
          setPending(null);
          await Promise.all([versions.reload(), onRestyled()]);
        }
      } catch (failure) {
        setPending(null);
        onFailure(
          failure,
          action === "redraw" ? "drama:cast.redraw.failed" : "drama:cast.restyle.failed",
        );
      }
    });
  };

  const portrait = httpsUrl(character.imageUrl);
  return (
    <section className="cast-styles" aria-label={t("drama:cast.restyle.canonical")}>
      <h3>{t("drama:cast.restyle.canonical")}</h3>
      <ReconnectingLine shown={versions.reconnecting} />
      {portrait && <img className="cast-styles-canonical" src={portrait} alt={character.name} />}
      {character.source === "persona" && (
        <p>
          <Button icon="refresh" disabled={busy !== ""} onClick={askRedraw}>
            {t("drama:cast.redraw.action")}
          </Button>{" "}
          <span className="cast-note">{freeLine}</span>
        </p>
      )}
      {upgradeNeeded && <UpgradeOffer text={t(upgradeNeeded)} />}
      <div
        className="choice-group cast-choice"
        role="group"
        aria-label={t("drama:cast.restyle.styleLabel")}
      >
        {styles.map((token) => (
          <button
            key={token}
            type="button"
            className={style === token ? "chip is-active" : "chip"}
            aria-pressed={style === token}
            onClick={() => setStyle(token)}
          >
            {styleLabel(t, token)}
          </button>
        ))}
      </div>
      <Button icon="spark" disabled={busy !== ""} onClick={askRestyle}>
        {t("drama:cast.restyle.generate")} ·{" "}
        {!pro
          ? t("drama:cast.restyle.proOnly")
          : restylePrice === undefined
            ? t("showcase:cast.priceUnavailable")
            : t("drama:common.creditsCount", { count: restylePrice })}
      </Button>
      <ul className="cast-versions">
        {(versions.data ?? []).map((version) => {
          const image = httpsUrl(version.imageUrl);
          return (
            <li key={version.styleToken}>
              {version.imageStatus === "pending" ? (
                <span className="cast-version-loader">{t("drama:cast.card.drawing")}</span>
              ) : image && version.imageStatus === "done" ? (
                <img src={image} alt="" />
              ) : (
                <span
                  className={
                    version.imageStatus.startsWith("failed")
                      ? "cast-version is-failed"
                      : "cast-version"
                  }
                  role={version.imageStatus.startsWith("failed") ? "img" : undefined}
                  aria-label={
                    version.imageStatus.startsWith("failed")
                      ? t("drama:cast.card.failed")
                      : undefined
                  }
                >
                  ×
                </span>
              )}
              <span>{styleLabel(t, version.styleToken)}</span>
            </li>
          );
        })}
      </ul>
      {pending && (
        <div
          className="cast-layer"
          role="alertdialog"
          aria-label={t(`drama:cast.${pending}.title`)}
        >
          <h3>{t(`drama:cast.${pending}.title`)}</h3>
          <p>
            {pending === "redraw"
              ? freeLine
              : t("drama:cast.restyle.subtitle", { name: character.name })}
          </p>
          {pending === "restyle" && restylePrice !== undefined && (
            <p>{t("drama:common.creditsCount", { count: restylePrice })}</p>
          )}
          <Button disabled={busy !== ""} onClick={() => setPending(null)}>
            {t("drama:common.cancel")}
          </Button>
          <Button variant="primary" disabled={busy !== ""} onClick={() => void confirm()}>
            {t("drama:common.confirm")}
          </Button>
        </div>
      )}
    </section>
  );
}
