import { apiDelete, apiGet, apiPatch, apiPost } from "../commands";
import { unwrapApiResult } from "../errors";
import type { CloudProject } from "../models";
import type { Collection } from "../types";
import { fieldsOf, listOf, type Fields } from "./reading";

const COLLECTIONS = "v1/tobrel/collections";

export interface CollectionDefaults {
  stylePrompt?: string;
  artStyle?: string | null;
  videoRatio?: string;
  [key: string]: unknown;
}

export async function getCollections(): Promise<Collection[]> {
  const data = fieldsOf(unwrapApiResult(await apiGet(COLLECTIONS)));
  return listOf<Collection>(data.collections);
}

export async function getCollection(
  id: number,
): Promise<{ collection: Collection; projects: CloudProject[] }> {
  const data = fieldsOf(unwrapApiResult(await apiGet(`${COLLECTIONS}/${id}`)));
  return { collection: data.collection as Collection, projects: listOf(data.projects) };
}

export async function postCollections(
  title: string,
  defaults?: CollectionDefaults,
): Promise<Collection> {
  const body: Fields = { title: title.trim() };
  if (defaults !== undefined) body.defaults = defaults;
  const data = fieldsOf(unwrapApiResult(await apiPost(COLLECTIONS, body)));
  return data.collection as Collection;
}

export async function patchCollection(
  id: number,
  body: { title: string; defaults: CollectionDefaults },
): Promise<Collection> {
  // The defaults go whole: keys other than the style note stay as the caller keeps them.
  const sent = { title: body.title, defaults: body.defaults };
  const data = fieldsOf(unwrapApiResult(await apiPatch(`${COLLECTIONS}/${id}`, sent)));
  return data.collection as Collection;
}

export async function deleteCollection(id: number): Promise<{ detachedProjects: number }> {
  const data = fieldsOf(unwrapApiResult(await apiDelete(`${COLLECTIONS}/${id}`)));
  return { detachedProjects: (data.detachedProjects as number | undefined) ?? 0 };
}
