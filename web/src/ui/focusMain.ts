/**
 * Moves the focus to the main area's heading (else the area itself), so that it never falls to
 * the page body: after the skip link, and when what held the focus has left the page.
 */
export function focusMain(): boolean {
  const main = document.querySelector<HTMLElement>("main");
  if (!main) return false;
  const target = main.querySelector<HTMLElement>("h1, h2") ?? main;
  if (!target.hasAttribute("tabindex")) target.tabIndex = -1;
  target.focus();
  return true;
}
