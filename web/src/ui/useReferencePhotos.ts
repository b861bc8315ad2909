import { useState } from "react";
import { uploadImage } from "../api";

/** A photo already uploaded as a reference for a new cast character. */
export interface ReferencePhoto {
  fileName: string;
  url: string;
}

export const maxReferencePhotos = 3;

/**
 * The reference photos of a cast character being made: at most `maxReferencePhotos`, added one
 * at a time through the file picker.
 */
export function useReferencePhotos(initial: ReferencePhoto[] = []) {
  const [photos, setPhotos] = useState(initial);

  /**
   * Picks and uploads one photo and adds it; a cancelled picker or an upload that answered no
   * address adds nothing. A failure is the caller's to show.
   */
  const pick = async () => {
    const upload = await uploadImage();
    if (upload && typeof upload.url === "string") {
      const added = { fileName: upload.fileName, url: upload.url };
      setPhotos((current) => [...current, added].slice(0, maxReferencePhotos));
    }
  };

  const remove = (index: number) => setPhotos((current) => current.filter((_, at) => at !== index));

  return { photos, full: photos.length >= maxReferencePhotos, pick, remove };
}
