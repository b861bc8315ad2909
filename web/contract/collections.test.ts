import { beforeAll, describe, expect, it } from "vitest";
import {
  deleteCollection,
  getCollection,
  getCollections,
  patchCollection,
  postCollections,
} from "../src/api/endpoints/collections";
import { patchProjectCollection } from "../src/api/endpoints/projects";
import { projectFromCloud } from "../src/api/mappers";
import { outlinedDrama } from "./drama";
import { freshSession } from "./service";

beforeAll(() => freshSession());

describe("collections", () => {
  it("the demo's collections and the projects they hold read", async () => {
    const collections = await getCollections();
    expect(collections.length).toBeGreaterThan(0);
    for (const listed of collections) {
      expect(listed).toMatchObject({ id: expect.any(Number), title: expect.any(String) });
      const { collection, projects } = await getCollection(listed.id);
      expect(collection.id).toBe(listed.id);
      expect(projects.length).toBe(listed.count);
      for (const project of projects.map(projectFromCloud)) {
        expect(project.collectionId).toBe(listed.id);
      }
    }
  });

  it("a collection is made, renamed, filled and deleted, freeing its project", async () => {
    const made = await postCollections("Rainy nights", { stylePrompt: "Blue neon" });
    expect(made).toMatchObject({ id: expect.any(Number), title: "Rainy nights", count: 0 });
    const renamed = await patchCollection(made.id, {
      title: "Rainy nights II",
      defaults: { stylePrompt: "Blue neon" },
    });
    expect(renamed.title).toBe("Rainy nights II");
    const drama = await outlinedDrama("en");
    await patchProjectCollection(drama.project.id, made.id);
    expect((await getCollection(made.id)).projects.map((p) => p.id)).toEqual([drama.project.id]);
    expect(await deleteCollection(made.id)).toEqual({ detachedProjects: 1 });
    expect((await getCollections()).map((c) => c.id)).not.toContain(made.id);
  });
});
