import { afterEach, describe, expect, it } from "vitest";
import { installFakeShell } from "../../bridge/fakeShell";
import * as api from "./activity";
import {
  describeBodies,
  describeReplies,
  describeWrappers,
  requests,
  resetShell,
  serviceShell,
} from "./testing";

afterEach(resetShell);

describeWrappers(api, [
  [
    "getPointsHistory",
    () => api.getPointsHistory(0, 500),
    ["GET", "v1/users/points-history?lastId=0&limit=50"],
  ],
  ["getMyOrders", () => api.getMyOrders(44, 0), ["GET", "v1/payments/my-orders?lastId=44&limit=1"]],
  [
    "getNotificationsInbox",
    () => api.getNotificationsInbox(),
    ["GET", "v1/notifications/inbox?limit=30&unreadOnly=0"],
  ],
  [
    "getNotificationsUnreadCounts",
    () => api.getNotificationsUnreadCounts(),
    ["GET", "v1/notifications/unread-counts"],
  ],
  [
    "postNotificationsReadAll",
    () => api.postNotificationsReadAll(),
    ["POST", "v1/notifications/read-all", {}],
  ],
  [
    "patchNotificationsRead",
    () => api.patchNotificationsRead("3f2a-bc.9_x"),
    ["PATCH", "v1/notifications/3f2a-bc.9_x/read", {}],
  ],
]);

describeBodies([
  ["a read-all with a category", () => api.postNotificationsReadAll("task"), { category: "task" }],
]);

describe("request bodies with optional keys", () => {
  it("form-encodes the inbox query with its optional keys", async () => {
    const shell = serviceShell();
    await api.getNotificationsInbox({ limit: 0, category: "billing", cursor: "a b&c" });
    expect(requests(shell)[0].path).toBe(
      "v1/notifications/inbox?limit=1&unreadOnly=0&category=billing&cursor=a+b%26c",
    );
  });
});

describeReplies([
  [
    "inbox paging missing",
    () => api.getNotificationsInbox(),
    { items: "x" },
    { items: [], pagination: { cursor: null, hasMore: false } },
  ],
]);

describe("reply shapes", () => {
  it("reads cursor paging from the raw reply body", async () => {
    installFakeShell(() => ({
      status: 200,
      body: { error: 0, data: { items: [{ id: 1 }] }, pagination: { hasMore: true, lastId: 1 } },
    }));
    await expect(api.getPointsHistory()).resolves.toEqual({
      items: [{ id: 1 }],
      pagination: { hasMore: true, lastId: 1 },
    });
    installFakeShell(() => ({ status: 200, body: { error: 0, data: { items: [] } } }));
    await expect(api.getMyOrders()).resolves.toEqual({ items: [], pagination: { hasMore: false } });
  });
});
