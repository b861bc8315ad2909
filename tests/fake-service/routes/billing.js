"use strict";
// The web billing hand-off: a signed-in desktop asks for a one-time link that
// signs the browser in on the web site and lands on the pricing page. The web
// site's pages themselves are plain placeholders.
const crypto = require("node:crypto");

const SITE = "https://sorvanta.test";
const SITE_LOCALES = ["en", "zh-Hans", "zh-Hant", "ja", "ko", "es", "pt", "id", "th"];
const FROM_INTERFACE = { Hans: "zh-Hans", Hant: "zh-Hant", de: "en", fr: "en" };

function siteLocale(locale) {
  if (SITE_LOCALES.includes(locale)) return locale;
  return FROM_INTERFACE[locale] || "en";
}

function page(title) {
  return {
    status: 200,
    headers: { "content-type": "text/html; charset=utf-8" },
    body: `<!doctype html><html><head><title>${title}</title></head><body><h1>${title}</h1></body></html>`,
  };
}

module.exports = (service) => {
  service.seed((state) => {
    state.handoffs = new Map(); // code -> user id, until used once
  });

  service.route("POST", "/v1/auth/web-handoff", (ctx) => {
    const body = ctx.json || {};
    if (typeof body.locale !== "string" || body.returnTo !== "pricing")
      return ctx.fail(40000, "Invalid request", 400);
    const code = crypto.randomBytes(36).toString("base64url");
    ctx.state.handoffs.set(code, ctx.user.id);
    const query = new URLSearchParams({ locale: siteLocale(body.locale) });
    return ctx.ok({ handoffUrl: `${SITE}/app/web-handoff?${query}#code=${code}`, expiresIn: 300 });
  });

  for (const host of ["sorvanta.test", "www.sorvanta.test"]) {
    service.route("GET", "/pricing", () => page("Sorvanta pricing"), { host });
    service.route(
      "GET",
      "/:locale/pricing",
      (ctx) => page(`Sorvanta pricing (${ctx.params.locale})`),
      { host },
    );
    service.route("GET", "/app/web-handoff", () => page("Signing you in"), { host });
    service.route("GET", "/app/qr-login", () => page("Approve the sign-in on your phone"), {
      host,
    });
  }
};
