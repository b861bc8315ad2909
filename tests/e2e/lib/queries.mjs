// How a user finds things on the page: by role and accessible name, or a field
// by its label, the way assistive technology presents them. A query is plain
// data handed to the page, where `FINDER` resolves it; a CSS selector string is
// taken as it stands.

// Names and texts match whole (spacing squeezed) when a string, or by a RegExp.
const pattern = (value) =>
  value instanceof RegExp ? { source: value.source, flags: value.flags } : value;

// Elements of `role` named `name` (null or omitted: any name). Options:
//   within  a query the element lies inside
//   text    a string held in, or a RegExp matching, the element's visible text
//   level   a heading's level
//   checked, selected, pressed, expanded, current: the element's state (pressed: null
//           for a button that is no toggle)
//   index   only the match at this place (0: the first)
//   hidden  true to find elements not shown too
export const byRole = (role, name = null, { within, text, ...states } = {}) => ({
  role,
  name: pattern(name),
  text: pattern(text ?? null),
  within: within ?? null,
  ...states,
});

// A form field (text box, list, check box, radio, slider…) named by its label.
export const byLabel = (label, options = {}) => ({ ...byRole(null, label, options), field: true });

// The page's side: `E2E.find(target)` answers the elements in document order.
export const FINDER = String.raw`
const E2E = (() => {
  const squeeze = (text) => (text ?? "").replace(/\s+/g, " ").trim();
  const heading = /^h([1-6])$/;
  const named = (el) => el.hasAttribute("aria-label") || el.hasAttribute("aria-labelledby");
  const outside = (el) => !el.parentElement?.closest("article, aside, main, nav, section");
  const inputRole = (el) => {
    const type = (el.getAttribute("type") || "text").toLowerCase();
    if (["button", "submit", "reset", "image"].includes(type)) return "button";
    if (["checkbox", "radio"].includes(type)) return type;
    if (type === "range") return "slider";
    if (type === "number") return "spinbutton";
    if (type === "search") return el.hasAttribute("list") ? "combobox" : "searchbox";
    if (["email", "tel", "text", "url", "password"].includes(type))
      return el.hasAttribute("list") ? "combobox" : "textbox";
    return "";
  };
  const implicit = {
    a: (el) => (el.hasAttribute("href") ? "link" : ""),
    article: () => "article",
    aside: () => "complementary",
    button: () => "button",
    dd: () => "definition",
    dialog: () => "dialog",
    dt: () => "term",
    fieldset: () => "group",
    footer: (el) => (outside(el) ? "contentinfo" : ""),
    form: (el) => (named(el) ? "form" : ""),
    header: (el) => (outside(el) ? "banner" : ""),
    hr: () => "separator",
    img: (el) => (el.getAttribute("alt") === "" ? "presentation" : "img"),
    input: inputRole,
    li: () => "listitem",
    main: () => "main",
    menu: () => "list",
    nav: () => "navigation",
    ol: () => "list",
    option: () => "option",
    output: () => "status",
    progress: () => "progressbar",
    section: (el) => (named(el) ? "region" : ""),
    select: (el) => (el.multiple || el.size > 1 ? "listbox" : "combobox"),
    summary: () => "button",
    table: () => "table",
    td: () => "cell",
    textarea: () => "textbox",
    th: () => "columnheader",
    tr: () => "row",
    ul: () => "list",
  };
  const roleOf = (el) => {
    const explicit = (el.getAttribute("role") || "").trim().split(/\s+/)[0];
    if (explicit) return explicit;
    if (heading.test(el.localName)) return "heading";
    return implicit[el.localName]?.(el) ?? "";
  };
  const fieldRoles = ["textbox", "searchbox", "combobox", "listbox", "checkbox", "radio",
    "switch", "slider", "spinbutton"];
  const fromContent = ["button", "link", "tab", "menuitem", "menuitemcheckbox", "menuitemradio",
    "option", "checkbox", "radio", "switch", "heading", "cell", "gridcell", "columnheader",
    "rowheader", "row", "treeitem", "tooltip"];
  const unshown = (el) => {
    if (el.getAttribute("aria-hidden") === "true" || el.hidden) return true;
    const style = getComputedStyle(el);
    return style.display === "none" || style.visibility === "hidden";
  };
  const isHidden = (el) => {
    for (let node = el; node; node = node.parentElement) {
      if (node.getAttribute("aria-hidden") === "true" || node.hasAttribute("inert")) return true;
    }
    if (el.localName === "option") return isHidden(el.closest("select, datalist") ?? el.parentElement);
    return getComputedStyle(el).visibility === "hidden" || el.getClientRects().length === 0;
  };
  const textOf = (node) => {
    let out = "";
    for (const child of node.childNodes) {
      if (child.nodeType === Node.TEXT_NODE) out += child.data;
      if (child.nodeType !== Node.ELEMENT_NODE || unshown(child)) continue;
      const label = child.getAttribute("aria-label");
      if (label?.trim()) out += " " + label + " ";
      else if (child.localName === "img") out += " " + (child.getAttribute("alt") ?? "") + " ";
      else if (!["input", "select", "textarea"].includes(child.localName)) {
        const inline = getComputedStyle(child).display.startsWith("inline");
        out += inline ? textOf(child) : " " + textOf(child) + " ";
      }
    }
    return out;
  };
  const nameOf = (el) => {
    const ids = el.getAttribute("aria-labelledby");
    if (ids) {
      const text = ids.split(/\s+/).map((id) => document.getElementById(id)).filter(Boolean)
        .map((node) => node.getAttribute("aria-label") || textOf(node)).join(" ");
      if (squeeze(text)) return squeeze(text);
    }
    const label = el.getAttribute("aria-label");
    if (label?.trim()) return squeeze(label);
    if (el.labels?.length) return squeeze([...el.labels].map(textOf).join(" "));
    if (el.localName === "img") return squeeze(el.getAttribute("alt"));
    const caption = { fieldset: "legend", figure: "figcaption", table: "caption" }[el.localName];
    const captionNode = caption && el.querySelector(":scope > " + caption);
    if (captionNode) return squeeze(textOf(captionNode));
    if (fromContent.includes(roleOf(el))) {
      const text = squeeze(textOf(el));
      if (text) return text;
    }
    if (el.localName === "input" && inputRole(el) === "button") return squeeze(el.value);
    return squeeze(el.getAttribute("title") || el.getAttribute("placeholder"));
  };
  const fits = (value, wanted, whole) => {
    if (wanted === null || wanted === undefined) return true;
    if (typeof wanted === "string") return whole ? value === squeeze(wanted) : value.includes(squeeze(wanted));
    return new RegExp(wanted.source, wanted.flags).test(value);
  };
  const stateOf = {
    checked: (el) => (el.getAttribute("aria-checked") ?? String(!!el.checked)) === "true",
    selected: (el) => (el.getAttribute("aria-selected") ?? String(!!el.selected)) === "true",
    pressed: (el) => (el.hasAttribute("aria-pressed") ? el.getAttribute("aria-pressed") === "true" : null),
    expanded: (el) => el.getAttribute("aria-expanded") === "true",
    current: (el) => !!el.getAttribute("aria-current") && el.getAttribute("aria-current") !== "false",
    level: (el) => Number(el.getAttribute("aria-level") ?? heading.exec(el.localName)?.[1]),
  };
  const disabled = (el) => !!el.disabled || !!el.closest("[aria-disabled=true]");
  const fitsQuery = (el, query) => {
    const role = roleOf(el);
    if (query.field ? !fieldRoles.includes(role) : role !== query.role) return false;
    if (!query.hidden && isHidden(el)) return false;
    for (const [state, read] of Object.entries(stateOf)) {
      if (query[state] !== undefined && read(el) !== query[state]) return false;
    }
    if (!fits(squeeze(textOf(el)), query.text, false)) return false;
    return fits(nameOf(el), query.name, true);
  };
  const find = (target) => {
    if (typeof target === "string") return [...document.querySelectorAll(target)];
    const scopes = target.within ? find(target.within) : [document];
    const found = new Set();
    for (const scope of scopes) {
      for (const el of scope.querySelectorAll("*")) if (fitsQuery(el, target)) found.add(el);
    }
    const ordered = [...found].sort((a, b) =>
      a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1);
    if (target.index === undefined) return ordered;
    return ordered[target.index] ? [ordered[target.index]] : [];
  };
  return { find, roleOf, nameOf, disabled, isHidden };
})();
`;
