import type { ComponentType } from "react";
import type { CollectionLibraryProps } from "../../ui";
import CollectionLibrary from "./CollectionLibrary";

/** The works view's collections tab, handed to it through the shell's host. */
export const collectionLibrary: ComponentType<CollectionLibraryProps> = CollectionLibrary;
