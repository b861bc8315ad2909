#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "core/json_text.h"
#include "core/outcome.h"

namespace sorvanta {

// Replies larger than this are refused, whether declared or delivered.
inline constexpr std::size_t kReplyLimitBytes = 8 * 1024 * 1024;

// One request to the service. `body` absent sends no body at all.
struct ApiRequest {
  std::string method;  // "GET", "POST", "PUT", "PATCH", "DELETE"
  std::string url;
  std::optional<std::string> body;
  std::string content_type;  // sent with a body only
  // Further "name: value" lines after the fixed headers, for the few calls
  // that carry a per-request secret; the caller checks the values.
  std::vector<std::string> headers = {};
};

// A reply whose head arrived. The body is complete only when `body_read` says so.
struct ApiReply {
  enum class BodyRead { Complete, Failed, TooLarge };
  std::uint16_t status = 0;
  std::string body;
  BodyRead body_read = BodyRead::Complete;
};

// A client for one command call: the fixed headers, the session's bearer token
// and the transport rules of this build. The client goes with its call; the
// connections it opened stay open for later calls.
class ApiClient {
 public:
  ApiClient(ApiClient&&) noexcept;
  ApiClient& operator=(ApiClient&&) noexcept;
  ~ApiClient();

  // Sends the request and reads the reply, stopping at kReplyLimitBytes.
  // Fails with the HTTP client's own description when no reply head arrived
  // (refused connection, TLS, time limit, ...). The description never holds
  // a header or the token.
  Outcome<ApiReply> send(const ApiRequest& request) const;

  // A JSON request: the value's keys in byte order, "application/json".
  Outcome<ApiReply> send_json(const std::string& method, const std::string& url,
                              const json& body) const;

  // The header lines sent with every request, in order ("name: value").
  const std::vector<std::string>& header_lines() const;

  struct Settings;
  explicit ApiClient(std::unique_ptr<Settings> settings);

 private:
  std::unique_ptr<Settings> settings_;
};

// Builds the client for one command call. The header values are checked
// before anything is set; the failures are "invalid language header",
// "invalid app version", "invalid user agent", "invalid access token" and
// "could not initialize HTTP client: {cause}". No language sends "en"; an
// empty one sends an empty "x-custom-lang".
Outcome<ApiClient> build_api_client(const AppConfig& config, const std::string& version,
                                    const std::optional<std::string>& language,
                                    const std::optional<std::string>& token);

struct HttpsRules;

// The transport rules of every service request: the whole request, reply
// included, ends within a minute, so a stalled service never holds a command.
HttpsRules api_transport_rules();

// The service base address, "/", and `path` appended as it is (query
// included, nothing escaped).
std::string api_url(const AppConfig& config, std::string_view path);

}  // namespace sorvanta
