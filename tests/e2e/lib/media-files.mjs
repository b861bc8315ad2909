// What saved files hold, by their leading bytes.

/** An ISO media (MP4) file opens with its file-type box: a 32-bit size, then "ftyp". */
export const isMp4 = (bytes) => bytes.subarray(4, 8).toString("latin1") === "ftyp";
