// A private desktop for one test: its own XDG folders (fresh web storage)
// and a default handler for the addresses the program opens externally that
// records them in a file instead of starting a browser.
import fs from "node:fs";
import path from "node:path";

const SCHEMES = ["http", "https", "mailto", "tel"];

export function makeDesktop(dir) {
  const data = path.join(dir, "data");
  const config = path.join(dir, "config");
  const cache = path.join(dir, "cache");
  const applications = path.join(data, "applications");
  for (const folder of [applications, config, cache]) fs.mkdirSync(folder, { recursive: true });

  const openedFile = path.join(dir, "opened-urls.log");
  const recorder = path.join(dir, "record-url");
  fs.writeFileSync(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${openedFile}'\n`, {
    mode: 0o755,
  });
  fs.writeFileSync(
    path.join(applications, "sorvanta-e2e-opener.desktop"),
    [
      "[Desktop Entry]",
      "Type=Application",
      "Name=Address recorder",
      `Exec=${recorder} %u`,
      `MimeType=${SCHEMES.map((s) => `x-scheme-handler/${s};`).join("")}`,
      "NoDisplay=true",
      "",
    ].join("\n"),
  );
  fs.writeFileSync(
    path.join(config, "mimeapps.list"),
    [
      "[Default Applications]",
      ...SCHEMES.map((s) => `x-scheme-handler/${s}=sorvanta-e2e-opener.desktop`),
      "",
    ].join("\n"),
  );

  return {
    // WebKit's DMA-BUF renderer paints nothing that a capture of the virtual screen can see;
    // its shared-memory renderer does, so a failing test's screenshot shows the page.
    env: {
      XDG_DATA_HOME: data,
      XDG_CONFIG_HOME: config,
      XDG_CACHE_HOME: cache,
      WEBKIT_DISABLE_DMABUF_RENDERER: "1",
    },
    // The addresses handed to the system so far, oldest first.
    opened() {
      if (!fs.existsSync(openedFile)) return [];
      return fs.readFileSync(openedFile, "utf8").split("\n").filter(Boolean);
    },
  };
}
