import { postAssetCheck, isPersonVerdict, uploadImage } from "../../../api";
import type { CastCharacter } from "../../../api/types";
import { failureText, httpsUrl } from "../../../ui";
import type { ReferenceAsset } from "../clipRules";
import { type AssetKind, type ClipSession } from "./session";

type Photo = { fileName: string; url: string };

/** What the cast and reference photos need beyond the shared session. */
export interface PhotoInputs {
  castFull: boolean;
  onClose: () => void;
  addCharacter: (created: CastCharacter) => void;
  chooseCreated: (created: CastCharacter) => void;
  setReference: (reference: ReferenceAsset) => void;
}

/** New cast members, the cast library, and prop or place photos checked for people. */
export function usePhotoActions(s: ClipSession, f: PhotoInputs) {
  const { t, host, epoch, setError, setLayer } = s;

  const openCastCreator = (initialPhoto: Photo | null) => {
    host.openDialog("quickCastCreator", {
      initialPhoto,
      onCreated: (created: CastCharacter) => {
        // The creator closes once the character exists, so a second press cannot make a twin.
        host.closeDialog("quickCastCreator");
        f.addCharacter(created);
        f.chooseCreated(created);
      },
    });
  };

  const manageCast = () => {
    f.onClose();
    host.selectView("cast");
  };

  const askPhoto = (assetKind: AssetKind) => setLayer({ kind: "photoConsent", assetKind });

  const addPhoto = (assetKind: AssetKind) =>
    s.run("upload", async () => {
      setLayer(null);
      const mine = epoch.current;
      if (!(await host.onRequireAIConsent()) || mine !== epoch.current) return;
      try {
        const picked = await uploadImage();
        if (!picked || mine !== epoch.current) return;
        const url = httpsUrl(picked.url);
        if (!url) throw new Error(t("showcase:errors.pickFailed"));
        const photo = { fileName: picked.fileName, url };
        const verdict = await postAssetCheck(url, assetKind);
        if (mine !== epoch.current) return;
        if (isPersonVerdict(verdict)) setLayer({ kind: "person", assetKind, photo });
        else f.setReference({ ...photo, kind: assetKind });
      } catch (failure) {
        if (mine !== epoch.current) return;
        setError(failureText(t, failure, "showcase:errors.pickFailed") ?? "");
        host.onError(failure);
      }
    });

  const personAsCast = (photo: Photo) => {
    setLayer(null);
    if (f.castFull) manageCast();
    else openCastCreator(photo);
  };

  return { openCastCreator, manageCast, askPhoto, addPhoto, personAsCast };
}
