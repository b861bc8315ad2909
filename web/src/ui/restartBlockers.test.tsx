import { act, render } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";
import {
  createRestartBlockerRegistry,
  guardRestart,
  RestartBlockerContext,
  useRestartBlocker,
  type RestartBlockerRegistry,
} from "./restartBlockers";

function Screen({ busy }: { busy: boolean }) {
  useRestartBlocker(busy);
  return null;
}

function withRegistry(registry: RestartBlockerRegistry, children: ReactNode) {
  return (
    <RestartBlockerContext.Provider value={registry.register}>
      {children}
    </RestartBlockerContext.Provider>
  );
}

describe("restart blocker registry", () => {
  it("keeps one entry for a token registered twice and removes only its own token", () => {
    const registry = createRestartBlockerRegistry();
    const a = Symbol("a");
    const b = Symbol("b");
    const releaseA1 = registry.register(a);
    registry.register(a);
    const releaseB = registry.register(b);
    releaseA1();
    expect(registry.isBlocked()).toBe(true);
    releaseB();
    expect(registry.isBlocked()).toBe(false);
  });
});

describe("guardRestart", () => {
  it.each([
    {
      name: "a held blocker refuses without asking the root",
      held: true,
      root: true,
      asked: 0,
      answer: false,
    },
    {
      name: "no blocker and a willing root allows",
      held: false,
      root: true,
      asked: 1,
      answer: true,
    },
    {
      name: "no blocker and a refusing root refuses",
      held: false,
      root: false,
      asked: 1,
      answer: false,
    },
  ])("$name", async ({ held, root, asked, answer }) => {
    const registry = createRestartBlockerRegistry();
    if (held) registry.register(Symbol("held"));
    const prepareRoot = vi.fn(() => root);
    await expect(guardRestart(registry, prepareRoot)).resolves.toBe(answer);
    expect(prepareRoot).toHaveBeenCalledTimes(asked);
  });

  it("refuses when a blocker is registered while the root prepares", async () => {
    const registry = createRestartBlockerRegistry();
    const prepareRoot = async () => {
      registry.register(Symbol("late"));
      return true;
    };
    await expect(guardRestart(registry, prepareRoot)).resolves.toBe(false);
  });
});

describe("useRestartBlocker", () => {
  it("follows its condition and leaves no token when the screen closes", () => {
    const registry = createRestartBlockerRegistry();
    const view = render(withRegistry(registry, <Screen busy={true} />));
    expect(registry.isBlocked()).toBe(true);
    view.rerender(withRegistry(registry, <Screen busy={false} />));
    expect(registry.isBlocked()).toBe(false);
    view.rerender(withRegistry(registry, <Screen busy={true} />));
    expect(registry.isBlocked()).toBe(true);
    view.unmount();
    expect(registry.isBlocked()).toBe(false);
  });

  it("gives two instances two tokens", () => {
    const registry = createRestartBlockerRegistry();
    const view = render(
      withRegistry(
        registry,
        <>
          <Screen busy={true} />
          <Screen busy={true} />
        </>,
      ),
    );
    act(() => view.rerender(withRegistry(registry, <Screen busy={true} />)));
    expect(registry.isBlocked()).toBe(true);
    view.unmount();
    expect(registry.isBlocked()).toBe(false);
  });

  it("holds nothing and does not fail without a provider", () => {
    expect(() => render(<Screen busy={true} />).unmount()).not.toThrow();
  });
});
