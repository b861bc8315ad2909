import { lazyScreen, type CollectionLibraryProps } from "../../ui";

/** The works view's collections tab, handed to it through the shell's host. */
export const collectionLibrary = lazyScreen<CollectionLibraryProps>(
  () => import("./CollectionLibrary"),
);
