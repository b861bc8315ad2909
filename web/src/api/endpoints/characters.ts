import { apiDelete, apiPost, apiPut, selectAndUploadCharacterReference } from "../commands";
import { unwrapApiResult } from "../errors";
import { fieldsOf, isBlank, type Fields } from "./reading";

const CHARACTER = "v1/tobrel/drama/character";

/** Links a project character to a cast character, or cuts the link with null. */
export async function postCharacterAssign(
  id: number,
  castCharacterId: number | null,
): Promise<unknown> {
  return unwrapApiResult(await apiPost(`${CHARACTER}/${id}/assign`, { castCharacterId }));
}

export interface CharacterChanges {
  age?: string | null;
  description: string;
  gender: string;
  name: string;
  voiceId?: string | null;
}

export async function putCharacter(
  id: number,
  body: CharacterChanges,
): Promise<{ portraitStale?: boolean }> {
  const sent: Fields = {};
  if (body.age != null && body.age !== "") sent.age = body.age;
  sent.description = body.description;
  sent.gender = body.gender;
  sent.name = body.name;
  sent.voiceId = body.voiceId ?? null;
  return unwrapApiResult(await apiPut(`${CHARACTER}/${id}`, sent));
}

export async function deleteCharacter(id: number): Promise<unknown> {
  return unwrapApiResult(await apiDelete(`${CHARACTER}/${id}`));
}

export async function postCharacterRegenerate(
  id: number,
  prompt: string | null | undefined,
): Promise<unknown> {
  const body = isBlank(prompt) ? {} : { prompt: (prompt as string).trim() };
  return unwrapApiResult(await apiPost(`${CHARACTER}/${id}/regenerate`, body));
}

export async function uploadCharacterReference(
  characterId: number,
): Promise<{ fileName: string; imageUrl: unknown } | null> {
  const upload = await selectAndUploadCharacterReference(characterId);
  if (!upload) return null;
  const data = fieldsOf(unwrapApiResult(upload.response));
  return { fileName: upload.fileName, imageUrl: data.imageUrl };
}
