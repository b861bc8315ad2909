/*
 * Gets a signed-in link to the pricing page from the service and opens it in the browser. The
 * stored session authorises the request, and check_billing_reply must accept the answer before the
 * link reaches open_in_browser. Failures come back as short codes that tell the stages apart.
 */
#include "account/web_billing.h"

#include "account/browser_open.h"
#include "account/site_address.h"
#include "account/web_billing_checks.h"
#include "service/api_client.h"
#include "service/api_reply.h"
#include "service/saved_session.h"

namespace sorvanta {

Outcome<Done> open_web_billing(const AccountEnv& env, const std::optional<std::string>& language) {
  Outcome<std::optional<std::string>> session = read_session(env.credentials);
  if (!session) return session.failure();
  // This tests the inner optional: the read succeeded but no session is stored.
  if (!*session) return fail("SORVANTA_AUTH_REQUIRED");

  const AppConfig& config = *env.config;
  Outcome<ApiClient> client = build_api_client(config, config.version, language, *session);
  if (!client) return client.failure();
  json body = {{"locale", language.value_or("en")}, {"returnTo", "pricing"}};
  Outcome<ApiReply> sent = client->send_json("POST", api_url(config, "v1/auth/web-handoff"), body);
  if (!sent) return fail("WEB_BILLING_NETWORK");
  Outcome<ApiResult> reply = read_api_response(*sent);
  if (!reply) {
    // Here a reply that could not be read is split in two: a network error keeps the network code,
    // and the rest count as the service being unavailable.
    return fail(reply.error() == kNetworkError ? "WEB_BILLING_NETWORK" : "WEB_BILLING_UNAVAILABLE");
  }

  // The link carries a one-time sign-in code: it goes to the browser and
  // nowhere else.
  Outcome<std::string> link =
      check_billing_reply(reply->status, reply->body, site_host(config.website_origin));
  if (!link) return link.failure();
  if (!open_in_browser(env.opener, *link)) return fail("WEB_BILLING_BROWSER_UNAVAILABLE");
  return Done{};
}

}  // namespace sorvanta
