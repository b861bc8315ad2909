import { useState } from "react";
import { useTranslation } from "react-i18next";
import { postUpdateProfile, uploadAvatar } from "../api";
import { httpsUrl, Icon, useServiceMutation } from "../ui";
import { useAccountCentre, useUnsaved } from "./accountCentreState";
import { ContactEditor } from "./ContactEditor";
import type { ContactKind } from "./contactChange";
import { useOnChange } from "./useNewAnswer";

const genders = [
  [2, "common:profile.notSet"],
  [1, "common:profile.male"],
  [0, "common:profile.female"],
] as const;

const profileGender = (value: unknown) => (value === 0 || value === 1 ? value : 2);

/** Avatar, nickname, gender and the two contacts. */
export function ProfileCard() {
  const { t } = useTranslation(["desktop", "common"]);
  const centre = useAccountCentre();
  const { profile } = centre;
  const [nickname, setNickname] = useState(profile?.nick_name ?? "");
  const [gender, setGender] = useState<number>(profileGender(profile?.gender));
  // One upload at a time, refused at once: a second press while one runs sends nothing.
  const upload = useServiceMutation("profile-avatar", (work: () => Promise<void>) => work());
  const uploading = upload.busy;
  const [editing, setEditing] = useState<ContactKind | null>(null);
  // The wait before another code per kind of contact outlives closing the editor.
  const [resendAt, setResendAt] = useState<Record<ContactKind, number>>({ email: 0, phone: 0 });

  // A new profile read resets the fields only when what it shows has changed.
  useOnChange(JSON.stringify([profile?.nick_name, profile?.gender, profile?.email]), () => {
    setNickname(profile?.nick_name ?? "");
    setGender(profileGender(profile?.gender));
  });

  const unsaved =
    nickname !== (profile?.nick_name ?? "") ||
    gender !== profileGender(profile?.gender) ||
    editing !== null ||
    uploading;
  useUnsaved("profile", unsaved);

  const save = () => {
    if (!nickname.trim()) {
      centre.setError(t("common:profile.nicknameTip"));
      return;
    }
    return centre.write(async () => {
      centre.clearMessages();
      await postUpdateProfile({ gender, nick_name: nickname.trim() });
      await centre.onProfileChanged();
      if (centre.isOpen()) centre.setNotice(t("common:profile.updateSuccess"));
    }, t("common:profile.updateError"));
  };

  const changeAvatar = async () => {
    if (uploading || centre.busy) return;
    centre.clearMessages();
    await upload.run(async () => {
      try {
        const avatar = await uploadAvatar();
        if (avatar === null || !centre.isOpen()) return;
        await centre.onProfileChanged();
        if (centre.isOpen()) centre.setNotice(t("common:profile.updateSuccess"));
      } catch (failure) {
        centre.fail(failure, t("common:profile.errorSelectingImage"));
      }
    });
  };

  const openEditor = (kind: ContactKind) => {
    centre.clearMessages();
    setEditing(kind);
  };

  const avatar = httpsUrl(profile?.avatar);
  return (
    <section className="account-card profile-card">
      <p className="section-kicker">{t("common:application.profile")}</p>
      <h3>{t("common:profile.editTitle")}</h3>
      <button
        type="button"
        className="account-profile-avatar"
        aria-label={t("common:profile.selectAvatarTitle")}
        aria-busy={uploading}
        disabled={uploading || centre.busy}
        onClick={() => void changeAvatar()}
      >
        {avatar ? <img src={avatar} alt="" /> : <Icon name="cast" size={28} />}
      </button>
      <label className="account-field">
        {t("common:profile.nickname")}
        <input
          value={nickname}
          maxLength={64}
          placeholder={t("common:profile.nicknamePlaceholder")}
          onChange={(event) => setNickname(event.target.value)}
        />
      </label>
      <div className="account-field" role="group" aria-label={t("common:profile.gender")}>
        <span>{t("common:profile.gender")}</span>
        <div className="account-gender-choice">
          {genders.map(([value, key]) => (
            <button
              key={value}
              type="button"
              className={gender === value ? "chip is-small is-active" : "chip is-small"}
              aria-pressed={gender === value}
              onClick={() => setGender(value)}
            >
              {t(key)}
            </button>
          ))}
        </div>
      </div>
      <dl className="account-contact-list">
        {(["email", "phone"] as const).map((kind) => (
          <div key={kind}>
            <dt>{t(kind === "email" ? "common:profile.email" : "common:profile.phone")}</dt>
            <dd>{profile?.[kind] || t("common:profile.notSet")}</dd>
            <dd>
              <button
                type="button"
                className="secondary-button"
                disabled={centre.busy}
                onClick={() => openEditor(kind)}
              >
                {t(kind === "email" ? "common:profile.updateEmail" : "common:profile.updatePhone")}
              </button>
            </dd>
          </div>
        ))}
      </dl>
      {editing && (
        <ContactEditor
          key={editing}
          kind={editing}
          resendAt={resendAt[editing]}
          onCodeSent={(kind, at) => setResendAt((known) => ({ ...known, [kind]: at }))}
          onDone={() => setEditing(null)}
        />
      )}
      <button
        type="button"
        className="primary-button"
        disabled={centre.busy || uploading || !nickname.trim()}
        onClick={() => void save()}
      >
        {t("common:profile.confirm")}
      </button>
    </section>
  );
}
