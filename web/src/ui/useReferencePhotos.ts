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
   * Picks and uploads one photo and adds it; a cancelled picker adds nothing. A failure (an
   * upload that answered no address among them) is the caller's to show.
   */
  const pick = async () => {
    const upload = await uploadImage();
    if (upload) setPhotos((current) => [...current, upload].slice(0, maxReferencePhotos));
  };

  const remove = (index: number) => setPhotos((current) => current.filter((_, at) => at !== index));

  return { photos, full: photos.length >= maxReferencePhotos, pick, remove };
}
