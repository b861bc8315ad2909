import { apiDelete, apiGet, apiPost, apiPut } from "../commands";
import { unwrapApiResult } from "../errors";
import type { CastAppearances, CastCharacter, CastList, CastStyle } from "../types";
import { fieldsOf, invalidReply, isRecord, listOf, type Fields } from "./reading";

const CAST = "v1/tobrel/drama/cast";

/** The cast list; a reply whose `characters` is not a list of records is refused. */
export async function getCast(): Promise<CastList> {
  const data = fieldsOf(unwrapApiResult(await apiGet(CAST)));
  const characters = data.characters;
  if (!Array.isArray(characters) || !characters.every(isRecord)) throw invalidReply();
  return data as unknown as CastList;
}

/** The character a create or promote answered; a reply without one is refused. */
function answeredCharacter(data: unknown): CastCharacter {
  const character = fieldsOf(data).character;
  if (!isRecord(character) || typeof character.id !== "number") throw invalidReply();
  return character as unknown as CastCharacter;
}

export async function getCastGenerated(): Promise<CastCharacter[]> {
  const data = fieldsOf(unwrapApiResult(await apiGet(`${CAST}/generated`)));
  return listOf<CastCharacter>(data.characters);
}

export interface NewCastCharacter {
  age: string;
  description: string;
  gender?: string;
  kind: "human" | "pet";
  lang: string;
  name: string;
  referenceImageUrls?: string[];
}

export async function postCast(body: NewCastCharacter): Promise<{ character: CastCharacter }> {
  const sent: Fields = { age: body.age, description: body.description };
  if (body.kind === "human") sent.gender = body.gender;
  sent.kind = body.kind;
  sent.lang = body.lang;
  sent.name = body.name;
  if (body.referenceImageUrls && body.referenceImageUrls.length > 0) {
    sent.referenceImageUrls = body.referenceImageUrls;
  }
  return { character: answeredCharacter(unwrapApiResult(await apiPost(CAST, sent))) };
}

export async function putCast(id: number, name: string): Promise<unknown> {
  return unwrapApiResult(await apiPut(`${CAST}/${id}`, { name }));
}

export async function deleteCast(id: number): Promise<unknown> {
  return unwrapApiResult(await apiDelete(`${CAST}/${id}`));
}

/** Takes a project character into the cast library. */
export async function postCastPromote(characterId: number): Promise<CastCharacter> {
  return answeredCharacter(unwrapApiResult(await apiPost(`${CAST}/promote`, { characterId })));
}

export async function getCastAppearances(id: number): Promise<CastAppearances> {
  return unwrapApiResult(await apiGet(`${CAST}/${id}/appearances`));
}

export async function getCastStyles(id: number): Promise<CastStyle[]> {
  const data = fieldsOf(unwrapApiResult(await apiGet(`${CAST}/${id}/styles`)));
  return listOf<CastStyle>(data.styles);
}

export async function postCastRedraw(id: number): Promise<unknown> {
  return unwrapApiResult(await apiPost(`${CAST}/${id}/redraw`, {}));
}

export async function postCastRestyle(id: number, styleToken: string): Promise<unknown> {
  return unwrapApiResult(await apiPost(`${CAST}/${id}/restyle`, { styleToken }));
}
