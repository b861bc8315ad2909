// The UI language switched at run time in the real program: the connection
// sheet's language select loads the language's pack from the program, the
// sidebar, rail and sheet re-render in it, the root element's lang follows,
// and the choice outlives a reload. The expected texts come from the page's
// own tables in web/src/i18n, loaded through Vite as the page build does.
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

import { assert, test, waitFor } from "../lib/harness.mjs";
import { exists } from "../lib/page-actions.mjs";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../../web");

async function loadPageModule(file) {
  const vite = createRequire(path.join(web, "package.json")).resolve("vite");
  const { runnerImport } = await import(pathToFileURL(vite).href);
  const { module } = await runnerImport(path.join(web, "src/i18n", file), {
    root: web,
    configFile: false,
    logLevel: "silent",
  });
  return module;
}

// What the page should show in one language, from the desktop table and the language's pack.
async function expectedTexts(code) {
  const [{ uiLanguageInfo }, { desktopTranslations }] = await Promise.all([
    loadPageModule("languages.ts"),
    loadPageModule("desktop/index.ts"),
  ]);
  const language = uiLanguageInfo(code);
  assert.equal(language.code, code);
  const pack = await loadPageModule(`packs/${language.resourceDirectory}/index.ts`);
  const desktop = desktopTranslations[code];
  return {
    lang: language.resourceDirectory,
    nativeName: language.nativeName,
    account: desktop.nav.account,
    commands: desktop.nav.commands,
    find: desktop.rail.find,
    localDrafts: desktop.rail.localPreview,
    sheetTitle: desktop.account.title,
    languageLabel: desktop.account.language,
    works: pack.drama.tabs.works,
  };
}

// The same texts as the page shows them now.
const shownTexts = (app) =>
  app.run(`
    const text = (selector) => document.querySelector(selector)?.textContent ?? null;
    const sheet = document.querySelector(".account-connection-sheet");
    return {
      lang: document.documentElement.lang,
      dir: document.documentElement.dir,
      account: document.querySelector(".avatar-button")?.getAttribute("aria-label") ?? null,
      commands: text(".rail-bottom .rail-item span"),
      find: text(".project-search span"),
      localDrafts: text(".sync-note strong"),
      works: [...document.querySelectorAll(".rail-navigation .rail-item span")]
        .map((label) => label.textContent),
      sheetTitle: sheet ? text(".account-connection-sheet .modal-header h2") : null,
      languageLabel: sheet ? text(".account-connection-sheet .account-settings-row strong") : null,
      selected: sheet ? document.querySelector(".account-connection-sheet select")?.value ?? null : null,
      stored: localStorage.getItem("sorvanta-desktop-language"),
    };`);

// True when the page shows `expected`; with the sheet open its title, label and select too.
function showsLanguage(shown, expected, code, { sheetOpen }) {
  return (
    shown.lang === expected.lang &&
    shown.dir === "ltr" &&
    shown.account === expected.account &&
    shown.commands === expected.commands &&
    shown.find === expected.find &&
    shown.localDrafts === expected.localDrafts &&
    shown.works.includes(expected.works) &&
    (!sheetOpen ||
      (shown.sheetTitle === expected.sheetTitle &&
        shown.languageLabel === expected.languageLabel &&
        shown.selected === code))
  );
}

async function waitForLanguage(app, code, expected, options) {
  let last;
  try {
    await waitFor(
      async () => {
        last = await shownTexts(app);
        return showsLanguage(last, expected, code, options);
      },
      { what: `the page in ${code}` },
    );
  } catch (error) {
    error.message += `\n    expected: ${JSON.stringify(expected)}\n    shown: ${JSON.stringify(last)}`;
    throw error;
  }
}

async function openSheet(app) {
  await waitFor(() => exists(app, ".avatar-button"), {
    what: "the sidebar's account button",
  });
  await app.session.click(await app.session.find(".avatar-button"));
  await waitFor(() => exists(app, ".account-connection-sheet select"), {
    what: "the connection sheet's language select",
  });
}

// Picks the language's option in the sheet's select the way a user does.
async function chooseLanguage(app, code, nativeName) {
  const option = await app.session.find(`.account-connection-sheet select option[value="${code}"]`);
  assert.equal(
    await app.run(
      `return document.querySelector('.account-connection-sheet select option[value="${code}"]').textContent;`,
    ),
    nativeName,
  );
  await app.session.click(option);
}

test(
  "the language chosen in the connection sheet switches the page and outlives a reload",
  async (app) => {
    const steps = [
      { code: "de", expected: await expectedTexts("de") },
      { code: "ja", expected: await expectedTexts("ja") },
    ];
    await openSheet(app);
    for (const { code, expected } of steps) {
      await chooseLanguage(app, code, expected.nativeName);
      await waitForLanguage(app, code, expected, { sheetOpen: true });
      assert.equal((await shownTexts(app)).stored, code);
    }

    const last = steps.at(-1);
    await app.reload();
    await waitForLanguage(app, last.code, last.expected, { sheetOpen: false });
    assert.equal(await exists(app, ".account-connection-sheet"), false);
    await openSheet(app);
    await waitForLanguage(app, last.code, last.expected, { sheetOpen: true });
  },
  { timeoutMs: 90000 },
);
