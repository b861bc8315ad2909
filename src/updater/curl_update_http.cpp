/*
 * Runs one updater GET over a transport opened for that call and reduces the transport's result to
 * the updater's own HttpEnd. Only the route and the user agent are kept between calls.
 */
#include "updater/curl_update_http.h"

namespace sorvanta {

CurlUpdateHttp::CurlUpdateHttp(const AppConfig& config)
    : route_(https_route(config)), user_agent_("sorvanta-desktop/" + config.version) {}

HttpEnd CurlUpdateHttp::get(const std::string& url, const HttpGetOptions& options,
                            HttpBodyReader& reader) {
  Outcome<HttpsTransport> transport = HttpsTransport::open();
  if (!transport) return HttpEnd::TransportFailed;

  HttpsRules rules;
  rules.system_proxy = true;
  rules.connect_limit = std::chrono::seconds(30);
  rules.stall_limit = std::chrono::seconds(30);
  // The caller sets the total limit, since the two fixed limits do not bound a slow but steady
  // transfer.
  rules.total_limit = options.total_limit;

  HttpsRequest request;
  request.url = url;
  for (const auto& [name, value] : options.headers) {
    request.header_lines.push_back(name + ": " + value);
  }
  if (options.send_user_agent) request.user_agent = user_agent_;

  switch (transport->exchange(route_, rules, request, reader).end) {
    case HttpsEnd::Complete:
      return HttpEnd::Complete;
    case HttpsEnd::Stopped:
      return HttpEnd::Stopped;
    case HttpsEnd::Failed:
      break;
  }
  // Failed leaves the switch, so it ends like a transport that could not be opened.
  return HttpEnd::TransportFailed;
}

}  // namespace sorvanta
