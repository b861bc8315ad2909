/** Where a saved file went: its name and the folder that holds it, from the path the save answers. */
export function savedPlaceOf(path: string): { file: string; folder: string } {
  const cut = Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\"));
  if (cut < 0) return { file: path, folder: "" };
  return { file: path.slice(cut + 1), folder: path.slice(0, cut) || path.slice(0, 1) };
}
