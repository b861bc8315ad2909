import { describe, expect, it } from "vitest";
import {
  cleanChangeCode,
  contactTargetError,
  isChangeCodeComplete,
  secondsUntil,
  type ContactKind,
} from "./contactChange";
import { cutConfirmation, isDeletionConfirmed } from "./deletion";

describe("contactTargetError", () => {
  it.each<[ContactKind, string, string | undefined, string | null]>([
    ["email", "new@sorvanta.test", "demo@sorvanta.test", null],
    ["email", " Demo@Sorvanta.TEST ", "demo@sorvanta.test", "common:profile.sameEmail"],
    ["email", "not-an-address", "", "common:signin.invalidEmail"],
    ["email", "first@sorvanta.test", undefined, null],
    ["phone", "13900139000", "13800138000", null],
    ["phone", "13800138000", "13800138000", "common:profile.samePhone"],
    ["phone", "+8613900139000", "", "common:signin.invalidChinesePhone"],
    ["phone", "8613900139000", "", "common:signin.invalidChinesePhone"],
    ["phone", "12900139000", "", "common:signin.invalidChinesePhone"],
  ])("%s %j against %j", (kind, target, current, error) => {
    expect(contactTargetError(kind, target, current)).toBe(error);
  });
});

describe("change code", () => {
  it("keeps at most 8 digits and needs 4 to confirm", () => {
    expect(cleanChangeCode("12a 34-5678 90")).toBe("12345678");
    expect(isChangeCodeComplete("123")).toBe(false);
    expect(isChangeCodeComplete("1234")).toBe(true);
    expect(isChangeCodeComplete("12345678")).toBe(true);
  });

  it("counts the wait in whole seconds", () => {
    expect(secondsUntil(61_000, 1_000)).toBe(60);
    expect(secondsUntil(61_000, 1_500)).toBe(60);
    expect(secondsUntil(61_000, 60_999)).toBe(1);
    expect(secondsUntil(61_000, 90_000)).toBe(0);
  });
});

describe("deletion confirmation", () => {
  it.each([
    ["SORVANTA", true],
    ["sorvanta", false],
    ["SORVANTA ", false],
    [" SORVANTA", false],
  ])("%j confirms: %s", (text, confirmed) => {
    expect(isDeletionConfirmed(cutConfirmation(text))).toBe(confirmed);
  });

  it("keeps the first 16 characters of a longer text", () => {
    expect(cutConfirmation("SORVANTA SORVANTA SORVANTA")).toBe("SORVANTA SORVANT");
  });
});
