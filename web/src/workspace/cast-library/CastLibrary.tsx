import { useState } from "react";
import { useTranslation } from "react-i18next";
import { errorMessageKey, getCast } from "../../api";
import type { CastCharacter } from "../../api/types";
import { isChineseUi, normalizeUiLanguage, useDisplayFormat } from "../../i18n";
import {
  adaptPlatformWording,
  Button,
  EmptyState,
  Icon,
  IconButton,
  LoadingState,
  ReconnectingLine,
  httpsUrl,
  useRestartBlocker,
  useServiceRead,
  useShellOpeners,
  useShellSession,
} from "../../ui";
import { CastAppearances } from "./CastAppearances";
import { CastEditor, type EditorTarget } from "./CastEditor";
import { CastPicker } from "./CastPicker";
import { anyPending, castIsFull, emptyCast, pollMs, proTier, userCast } from "./castRules";
import { UpgradeOffer } from "./UpgradeOffer";
import "./castLibrary.css";

/** The user's reusable characters; portraits still being drawn are read again every 4 s. */
export default function CastLibrary() {
  const { t, i18n } = useTranslation();
  const { counter, number } = useDisplayFormat();
  const session = useShellSession();
  const openers = useShellOpeners();
  const [target, setTarget] = useState<EditorTarget | null>(null);
  const [pickerOpen, setPickerOpen] = useState(false);
  const [appearancesOf, setAppearancesOf] = useState<CastCharacter | null>(null);
  const cast = useServiceRead(["cast"], getCast, {
    enabled: session.connected,
    pollAfter: (list) => (anyPending(userCast(list)) ? pollMs : null),
  });
  // A failed reload keeps the last answer; signed out the read is off and shows nothing.
  const list = cast.data ?? emptyCast;
  const characters = userCast(list);
  const full = castIsFull(list);
  useRestartBlocker(target !== null);

  const openNew = () => {
    if (!session.connected) openers.openDialog("connection");
    else if (!full) setTarget("new");
  };

  // The sign-in sheet's own words: the phone sign-in is offered only in Chinese.
  const signInWording = adaptPlatformWording(
    t(
      isChineseUi(normalizeUiLanguage(i18n.resolvedLanguage ?? i18n.language))
        ? "account.localDesc"
        : "account.localDescWithoutPhone",
    ),
    session.appInfo?.platform,
    t("account.systemKeyring"),
  );
  const loadError = cast.error ? t(errorMessageKey(cast.error, "drama:common.netRetry").key) : "";

  return (
    <main className="cast-library" aria-labelledby="cast-library-title">
      <header className="cast-library-header">
        <div className="cast-library-heading">
          <p className="cast-library-kicker">{t("drama:cast.library.kicker")}</p>
          <h1 id="cast-library-title">{t("drama:cast.title")}</h1>
          {session.connected && (
            <p className="cast-library-intro">
              {t("drama:cast.intro")}{" "}
              <span className={full ? "cast-count is-full" : "cast-count"}>
                {list.limit > 0
                  ? counter(characters.length, list.limit)
                  : `${number(characters.length)} / —`}
              </span>
            </p>
          )}
        </div>
        <div className="cast-library-actions">
          {session.connected && (
            <Button
              disabled={full}
              aria-describedby={full ? "cast-full-reason" : undefined}
              onClick={() => setPickerOpen(true)}
            >
              {t("drama:cast.entry.fromGenerated")}
            </Button>
          )}
          <Button
            variant="primary"
            icon="plus"
            onClick={openNew}
            disabled={session.connected && full}
            aria-describedby={session.connected && full ? "cast-full-reason" : undefined}
          >
            {t("drama:cast.newCharacter")}
          </Button>
        </div>
      </header>
      {session.connected && full && (
        <CastFullReason limit={list.limit} upgradable={list.tier < proTier} />
      )}
      <ReconnectingLine shown={cast.reconnecting} />
      {!session.connected ? (
        <EmptyState
          title={t("account.title")}
          body={signInWording}
          action={
            <Button variant="primary" onClick={() => openers.openDialog("connection")}>
              {t("account.appleAction")}
            </Button>
          }
        />
      ) : !cast.data && cast.loading ? (
        <LoadingState label={t("drama:common.generating")} />
      ) : characters.length === 0 && !loadError ? (
        <EmptyState
          title={t("drama:cast.library.emptyTitle")}
          body={t("drama:cast.library.emptyBody")}
          action={
            <>
              <Button onClick={() => setPickerOpen(true)}>
                {t("drama:cast.entry.fromGenerated")}
              </Button>
              <Button onClick={openNew}>{t("drama:cast.entry.createNew")}</Button>
            </>
          }
        />
      ) : (
        <ul className="cast-grid">
          {characters.map((character) => (
            <li key={character.id}>
              <CastCard character={character} onOpen={() => setTarget(character)} />
              <IconButton
                icon="more"
                className="cast-card-menu"
                label={t("drama:cast.card.menu", { name: character.name })}
                onClick={() => setTarget(character)}
              />
              {(character.episodeCount ?? 0) > 0 && (
                <button
                  type="button"
                  className="cast-card-appearances"
                  onClick={() => setAppearancesOf(character)}
                >
                  {t("drama:series.summaryEp", { count: character.episodeCount })} ·{" "}
                  {t("drama:series.summaryProj", { count: character.projectCount ?? 0 })}
                </button>
              )}
            </li>
          ))}
        </ul>
      )}
      {loadError && !target && (
        <p className="cast-library-error" role="alert">
          {loadError}
        </p>
      )}
      {pickerOpen && (
        <CastPicker
          full={full}
          onClose={() => setPickerOpen(false)}
          onCreateNew={() => {
            setPickerOpen(false);
            openNew();
          }}
          onAdded={cast.reload}
        />
      )}
      {appearancesOf && (
        <CastAppearances character={appearancesOf} onClose={() => setAppearancesOf(null)} />
      )}
      {target !== null && (
        <CastEditor
          key={target === "new" ? "new" : target.id}
          target={target}
          tier={list.tier}
          onClose={() => setTarget(null)}
          onTargetChange={setTarget}
          onChanged={cast.reload}
        />
      )}
    </main>
  );
}

function CastCard({ character, onOpen }: { character: CastCharacter; onOpen: () => void }) {
  const { t } = useTranslation();
  const portrait = character.imageStatus === "done" ? httpsUrl(character.imageUrl) : null;
  const pet = character.kind === "pet";
  return (
    <button type="button" className="cast-card" onClick={onOpen}>
      <span className="cast-card-portrait">
        {portrait ? (
          <img src={portrait} alt="" />
        ) : (
          <Icon name={pet ? "spark" : "cast"} size={32} />
        )}
        {character.imageStatus === "pending" && (
          <span className="cast-card-status">{t("drama:cast.card.drawing")}</span>
        )}
        {character.imageStatus === "failed" && (
          <span className="cast-card-status is-failed">{t("drama:cast.card.failed")}</span>
        )}
      </span>
      <span className="cast-card-name">{character.name}</span>
      <span className="cast-card-meta">
        {t(pet ? "drama:cast.create.kind.pet" : "drama:cast.create.kind.human")}
        {" · "}
        {t(`drama:cast.age.${character.age ?? "adult"}`)}
      </span>
      {character.description && <span className="cast-card-desc">{character.description}</span>}
    </button>
  );
}

/** Why a full cast takes no new character, and, below the top plan, the way to more room. */
function CastFullReason({ limit, upgradable }: { limit: number; upgradable: boolean }) {
  const { t } = useTranslation();
  const full = t("castLimit.full", { count: limit });
  return upgradable ? (
    <UpgradeOffer id="cast-full-reason" text={`${full} ${t("drama:cast.limit.body")}`} />
  ) : (
    <p id="cast-full-reason" className="cast-note">
      {full}
    </p>
  );
}
