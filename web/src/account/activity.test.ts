import { describe, expect, it } from "vitest";
import type { OrderItem, PointsHistoryItem } from "../api/types";
import { mergeById } from "./accountFormat";
import { activityEntries, statusClassSuffix } from "./activity";

const t = (key: string, options?: Record<string, unknown>) =>
  key.startsWith("mine:orderHistory.membershipLevels.vip")
    ? `label:${key.split(".").pop()}`
    : String(options?.defaultValue ?? key);

const point = (id: number, createdAt: string, action: number, amount: number, note?: string) =>
  ({ id, createdAt, action, amount, note }) as PointsHistoryItem;
const order = (id: number, fields: Partial<OrderItem>) =>
  ({
    id,
    createdAt: "2026-12-01T10:00:00Z",
    currency: "USD",
    amount: 9.99,
    status: "success",
    ...fields,
  }) as OrderItem;

describe("activityEntries", () => {
  it.each([
    [2, 50, -50],
    [1, -50, 50],
    [1, 80, 80],
    [3, -20, -20],
  ])("action %i with amount %i gives %i", (action, amount, delta) => {
    expect(
      activityEntries([point(1, "2026-12-01T00:00:00Z", action, amount)], [], t)[0].delta,
    ).toBe(delta);
  });

  it("sorts newest first, keeps points before orders at equal times, puts unreadable dates last", () => {
    const rows = activityEntries(
      [
        point(1, "2026-12-02T08:00:00Z", 1, 10),
        point(2, "not a date", 2, 5),
        point(3, "2026-12-03T08:00:00Z", 2, 5),
      ],
      [
        order(7, { paidAt: "2026-12-02T08:00:00Z", createdAt: "2026-12-05T00:00:00Z" }),
        order(8, { paidAt: null, createdAt: "2026-12-04T00:00:00Z" }),
      ],
      t,
    );
    expect(rows.map((row) => row.id)).toEqual([
      "order-8",
      "point-3",
      "point-1",
      "order-7",
      "point-2",
    ]);
  });

  it("names orders by description, known product or product id, and hides the success status", () => {
    const rows = activityEntries(
      [point(1, "2026-12-01T00:00:00Z", 1, 10)],
      [
        order(1, {
          description: "Gift",
          createdAt: "2026-12-05T00:00:00Z",
          status: "Pending Refund",
        }),
        order(2, { productId: "vip2", createdAt: "2026-12-04T00:00:00Z" }),
        order(3, { productId: "custom_pack", createdAt: "2026-12-03T00:00:00Z" }),
      ],
      t,
    );
    const usd = { amount: 9.99, currency: "USD" };
    expect(rows.map((row) => [row.title, row.money, row.status])).toEqual([
      ["Gift", usd, "Pending Refund"],
      ["label:vip2", usd, null],
      ["custom_pack", usd, null],
      ["mine:pointsHistory.usageDetails", null, null],
    ]);
    expect(statusClassSuffix("Pending Refund")).toBe("pendingrefund");
    expect(statusClassSuffix("é-re_fund!")).toBe("-re_fund");
  });
});

describe("mergeById", () => {
  it("replaces known ids in place and appends new ones in page order", () => {
    const merged = mergeById(
      [
        { id: 1, v: "a" },
        { id: 2, v: "b" },
      ],
      [
        { id: "3", v: "c" },
        { id: 1, v: "A" },
        { id: 4, v: "d" },
      ],
      (entry) => entry.id,
    );
    expect(merged.map((entry) => entry.v)).toEqual(["A", "b", "c", "d"]);
  });
});
