import { beforeAll, describe, expect, it } from "vitest";
import { getCheckUserBind, getUserInfo, postUpdateProfile } from "../src/api/endpoints/account";
import {
  getMyOrders,
  getNotificationsInbox,
  getNotificationsUnreadCounts,
  getPointsHistory,
} from "../src/api/endpoints/activity";
import { freshSession } from "./service";

beforeAll(() => freshSession());

describe("account", () => {
  it("the profile and its bindings read, and a new name is kept", async () => {
    expect(await getUserInfo()).toMatchObject({
      account: expect.any(Number),
      nick_name: expect.any(String),
      email: "demo@sorvanta.test",
      member_level: expect.any(Number),
    });
    expect(await getCheckUserBind()).toMatchObject({ apple: expect.any(Boolean) });
    await postUpdateProfile({ gender: 2, nick_name: "Night Baker" });
    expect((await getUserInfo()).nick_name).toBe("Night Baker");
  });

  it("the credit history and orders read page by page", async () => {
    const points = await getPointsHistory();
    expect(points.items.length).toBeGreaterThan(0);
    for (const item of points.items) {
      expect(item).toMatchObject({
        id: expect.any(Number),
        createdAt: expect.any(String),
        amount: expect.any(Number),
      });
    }
    expect(points.pagination).toMatchObject({ hasMore: expect.any(Boolean) });
    const orders = await getMyOrders();
    for (const order of orders.items) {
      expect(order).toMatchObject({ id: expect.any(Number), currency: expect.any(String) });
    }
  });

  it("the inbox and its unread counts agree", async () => {
    const { items } = await getNotificationsInbox();
    expect(items.length).toBeGreaterThan(0);
    for (const item of items) {
      expect(item).toMatchObject({
        uuid: expect.any(String),
        title: expect.any(String),
        isRead: expect.any(Boolean),
      });
    }
    const counts = await getNotificationsUnreadCounts();
    expect(counts.total).toBe(items.filter((item) => !item.isRead).length);
  });
});
