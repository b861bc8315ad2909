import { useLayoutEffect, useRef, type KeyboardEvent } from "react";

const sideways: Record<string, number> = { ArrowRight: 1, ArrowLeft: -1 };
const anyWay: Record<string, number> = { ...sideways, ArrowDown: 1, ArrowUp: -1 };

/**
 * Put on a radio group or a tab list: an arrow key moves the focus to the next (or previous,
 * round the ends) enabled radio or tab of the group and presses it, as a keyboard user expects.
 * Tab lists answer only the left and right arrows.
 */
export function moveByArrows(event: KeyboardEvent<HTMLElement>) {
  const role = event.currentTarget.getAttribute("role") === "tablist" ? "tab" : "radio";
  const step = (role === "tab" ? sideways : anyWay)[event.key];
  if (!step) return;
  const items = [...event.currentTarget.querySelectorAll<HTMLElement>(`[role="${role}"]`)].filter(
    (item) => !item.matches(":disabled, [aria-disabled=true]"),
  );
  const from = items.findIndex((item) => item.contains(event.target as Node));
  if (from < 0 || items.length < 2) return;
  event.preventDefault();
  const next = items[(from + step + items.length) % items.length];
  next.focus();
  next.click();
}

/**
 * Makes the radio group the returned ref is put on one Tab stop: only its checked radio (else its
 * first enabled one) is tabbable, the arrows of `moveByArrows` reach the rest. Applied after every
 * render of the owner, so it follows the choice.
 */
export function useRadioTabStop<T extends HTMLElement>() {
  const group = useRef<T>(null);
  useLayoutEffect(() => {
    const radios = [...(group.current?.querySelectorAll<HTMLElement>('[role="radio"]') ?? [])];
    const enabled = radios.filter((radio) => !radio.matches(":disabled, [aria-disabled=true]"));
    const stop =
      enabled.find((radio) => radio.getAttribute("aria-checked") === "true") ?? enabled[0];
    for (const radio of radios) radio.tabIndex = radio === stop ? 0 : -1;
  });
  return group;
}
