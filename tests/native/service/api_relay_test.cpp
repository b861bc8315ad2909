/*
 * Sends requests through api_request to a scripted service and checks both ends: the result or
 * error handed back, and the request the service recorded. A test scripts a reply where it needs
 * one, sends the request and then reads fake.requests(). The path is checked first, then the
 * stored session is read, then the headers are built, and a failure at any of these steps must
 * leave the record empty. The fake service is one shared instance, so its scripts and records have
 * to be cleared between tests and between the cases of a loop.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "service/service_commands.h"
#include "support/fake_service.h"
#include "support/service_env.h"

namespace sorvanta {
namespace {

using testing::FakeServiceControl;
using testing::record_header;
using testing::ServiceEnv;

constexpr std::size_t kLimit = 8 * 1024 * 1024;

class ApiRelay : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake service outlives this fixture, so requests from an earlier test would otherwise
    // still be counted.
    fake.reset();
    // Without a stored token, private routes end in SORVANTA_AUTH_REQUIRED before anything is
    // sent.
    env.save_token("relay-token");
  }

  Outcome<ApiResult> get(const std::string& path) {
    return api_request(env.env.for_service(), "GET", path, std::nullopt, std::nullopt);
  }

  FakeServiceControl& fake = FakeServiceControl::instance();
  ServiceEnv env;
};

struct ReplyCase {
  const char* label;
  json reply;              // the scripted reply
  int status;              // expected ApiResult status (0: expect an error)
  json body;               // expected body
  std::string error = "";  // expected error text
};

// The n bytes include the two quotes of the JSON string, so the decoded text has n - 2 letters.
// With declare false the length is not announced in advance.
json bytes_reply(int status, std::size_t n, bool declare) {
  return {{"status", status},
          {"bodyBytes", n},
          {"bodyFill", "json-string"},
          {"declareLength", declare}};
}

TEST_F(ApiRelay, EveryReplyCase) {
  // The brackets are balanced, so this is well-formed JSON and its depth of 300 is what gets it
  // refused.
  std::string deep(300, '[');
  deep += std::string(300, ']');
  const json envelope = {{"error", 0}, {"message", "ok"}, {"data", {{"list", json::array()}}}};
  // A JSON body is passed on with the status it came with, even for a 500. Any other body is
  // replaced by an object holding the status and a message chosen from it: 413 means the image is
  // too large, 500 and 502 mean the service is unavailable, and the rest are invalid responses. An
  // error without a status remains for replies over the limit or cut off. Exactly 8 MiB passes,
  // and a declared length over the limit is refused even when the body is two bytes.
  const ReplyCase cases[] = {
      {"json envelope", {{"status", 200}, {"json", envelope}}, 200, envelope},
      {"204 empty",
       {{"status", 204}},
       204,
       {{"error", 204}, {"message", "SORVANTA_INVALID_RESPONSE"}}},
      {"413 html",
       {{"status", 413}, {"body", "<html>too big</html>"}},
       413,
       {{"error", 413}, {"message", "SORVANTA_IMAGE_TOO_LARGE"}}},
      {"502 text",
       {{"status", 502}, {"body", "bad gateway"}},
       502,
       {{"error", 502}, {"message", "SORVANTA_SERVICE_UNAVAILABLE"}}},
      {"500 empty",
       {{"status", 500}},
       500,
       {{"error", 500}, {"message", "SORVANTA_SERVICE_UNAVAILABLE"}}},
      {"404 text",
       {{"status", 404}, {"body", "nope"}},
       404,
       {{"error", 404}, {"message", "SORVANTA_INVALID_RESPONSE"}}},
      {"500 json",
       {{"status", 500}, {"json", {{"error", 7}, {"message", "m"}}}},
       500,
       {{"error", 7}, {"message", "m"}}},
      {"bare string", {{"status", 200}, {"body", " \"hi\" "}}, 200, "hi"},
      {"bare number", {{"status", 200}, {"body", "42"}}, 200, 42},
      {"byte-order mark",
       {{"status", 200}, {"body", "\xEF\xBB\xBF{}"}},
       200,
       {{"error", 200}, {"message", "SORVANTA_INVALID_RESPONSE"}}},
      {"trailing bytes",
       {{"status", 200}, {"body", "{\"a\":1} x"}},
       200,
       {{"error", 200}, {"message", "SORVANTA_INVALID_RESPONSE"}}},
      {"truncated json",
       {{"status", 200}, {"body", "{\"a\":"}},
       200,
       {{"error", 200}, {"message", "SORVANTA_INVALID_RESPONSE"}}},
      {"nests too deep",
       {{"status", 200}, {"body", deep}},
       200,
       {{"error", 200}, {"message", "SORVANTA_INVALID_RESPONSE"}}},
      {"repeated key keeps the last",
       {{"status", 200}, {"body", "{\"k\":1,\"k\":2}"}},
       200,
       {{"k", 2}}},
      {"302 not followed",
       {{"status", 302},
        {"headers", {{"location", "https://api.sorvanta.test/v1/users/get_user_info"}}},
        {"body", "moved"}},
       302,
       {{"error", 302}, {"message", "SORVANTA_INVALID_RESPONSE"}}},
      {"8 MiB declared", bytes_reply(200, kLimit, true), 200, std::string(kLimit - 2, 'a')},
      {"8 MiB chunked", bytes_reply(200, kLimit, false), 200, std::string(kLimit - 2, 'a')},
      {"one byte more, declared", bytes_reply(200, kLimit + 1, true), 0, nullptr,
       "Sorvanta API response exceeded the desktop safety limit"},
      {"one byte more, chunked", bytes_reply(200, kLimit + 1, false), 0, nullptr,
       "Sorvanta API response exceeded the desktop safety limit"},
      {"declared only",
       {{"status", 200}, {"declaredLength", kLimit + 1}, {"body", "{}"}},
       0,
       nullptr,
       "Sorvanta API response exceeded the desktop safety limit"},
      {"dropped mid-body",
       {{"status", 200}, {"body", "{\"a\":\"0123456789\"}"}, {"drop", "mid-body"}},
       0,
       nullptr,
       "SORVANTA_NETWORK_ERROR"},
      {"dropped before the head", {{"drop", "before-head"}}, 0, nullptr, "SORVANTA_NETWORK_ERROR"},
  };
  for (const ReplyCase& c : cases) {
    int id = fake.script({{"method", "GET"}, {"path", "/v1/tobrel/history"}, {"reply", c.reply}});
    Outcome<ApiResult> out = get("v1/tobrel/history");
    if (c.status == 0) {
      ASSERT_FALSE(out.ok()) << c.label;
      EXPECT_EQ(out.error(), c.error) << c.label;
    } else {
      ASSERT_TRUE(out.ok()) << c.label << ": " << out.error();
      EXPECT_EQ(out->status, c.status) << c.label;
      EXPECT_EQ(out->body, c.body) << c.label;
    }
    // One use and one request mean that nothing was tried again, and that the 302 was answered as
    // it stood without asking for its location.
    EXPECT_EQ(fake.uses(id), 1) << c.label;
    EXPECT_EQ(fake.requests().size(), 1u) << c.label;
    // Clears the script and the record, so the next case counts from zero.
    fake.post("/reset", json::object());
  }
}

TEST_F(ApiRelay, PageGetsKeysInByteOrder) {
  fake.script({{"path", "/v1/tobrel/history"},
               {"reply", {{"body", R"({"b":1,"a":{"z":1,"Z":2},"status":0})"}}}});
  Outcome<ApiResult> out = get("v1/tobrel/history");
  ASSERT_TRUE(out.ok());
  // Byte order puts "Z" (0x5A) before "z" (0x7A) at every depth. The outer object is the
  // exception: status comes before body.
  EXPECT_EQ(to_page_json(*out).dump(),
            R"({"status":200,"body":{"a":{"Z":2,"z":1},"b":1,"status":0}})");
}

TEST(ApiResultText, IsTheTextOfThePageJson) {
  const json bodies[] = {
      json::parse(R"({"b":1,"a":{"z":[1,2.5,-3e-7,null],"Z":"é\u0000"},"status":0})"),
      json("not valid UTF-8: \xC3\x28"),
      json::array(),
      json(nullptr),
  };
  // The second body has 0xC3, which opens a two-byte sequence, followed by 0x28, which cannot
  // continue it. A plain dump() throws on such text, so the replace handler is used and page_text
  // must give the same substitute character.
  for (const json& body : bodies) {
    const ApiResult result{404, body};
    EXPECT_EQ(page_text(result),
              to_page_json(result).dump(-1, ' ', false, ordered_json::error_handler_t::replace))
        << page_text(result);
  }
}

struct BodyCase {
  const char* method;
  const char* path;
  // std::nullopt is a body that was not given, json(nullptr) is an explicit null. Both are sent as
  // "{}" by the methods that carry a body.
  std::optional<json> body;
  std::optional<std::string> sent;  // nullopt: no body at all
};

TEST_F(ApiRelay, RequestBodies) {
  const BodyCase cases[] = {
      {"POST", "v1/feedback", std::nullopt, "{}"},
      {"PUT", "v1/tobrel/drama/cast/4", json(nullptr), "{}"},
      {"PATCH", "v1/tobrel/collections/9", json{{"z", 1}, {"a", {{"y", true}, {"b", "é"}}}},
       R"({"a":{"b":"é","y":true},"z":1})"},
      {"DELETE", "v1/feedback/3", json::array({1, 2}), "[1,2]"},
      {"POST", "v1/feedback", json("text"), "\"text\""},
      {"GET", "v1/feedback", json{{"ignored", 1}}, std::nullopt},
  };
  for (const BodyCase& c : cases) {
    fake.post("/reset", json::object());
    fake.script({{"path", std::string("/") + c.path}, {"reply", {{"json", {{"error", 0}}}}}});
    Outcome<ApiResult> out =
        api_request(env.env.for_service(), c.method, c.path, c.body, std::nullopt);
    ASSERT_TRUE(out.ok()) << c.method << " " << out.error();
    json records = fake.requests();
    ASSERT_EQ(records.size(), 1u);
    const json& r = records[0];
    EXPECT_EQ(r["method"], c.method);
    if (c.sent) {
      EXPECT_EQ(r["body"], *c.sent) << c.method;
      EXPECT_EQ(record_header(r, "content-type"), "application/json") << c.method;
    } else {
      EXPECT_EQ(r["bodyLength"], 0) << c.method;
      // A GET drops the body it was given and must not announce one either, not even with a length
      // of 0.
      EXPECT_EQ(record_header(r, "content-type"), std::nullopt);
      EXPECT_EQ(record_header(r, "content-length"), std::nullopt);
    }
  }
}

std::vector<std::string> header_names(const json& record) {
  std::vector<std::string> names;
  for (const auto& pair : record["headers"]) names.push_back(pair[0]);
  return names;
}

TEST_F(ApiRelay, HeadersOnTheWire) {
  ASSERT_TRUE(
      api_request(env.env.for_service(), "GET", "v1/users/get_user_info", std::nullopt, "Hant")
          .ok());
  json r = fake.requests()[0];
  // The whole list is compared, so an extra header added by the transport, a changed order or a
  // different spelling of a name fails the test.
  const std::vector<std::string> expected = {
      "Host",          "Accept",        "x-app-id",   "x-client-platform", "x-distribution-channel",
      "x-custom-lang", "x-app-version", "user-agent", "authorization"};
  EXPECT_EQ(header_names(r), expected);
  EXPECT_EQ(record_header(r, "host"), "api.sorvanta.test");
  EXPECT_EQ(record_header(r, "accept"), "*/*");
  EXPECT_EQ(record_header(r, "x-custom-lang"), "Hant");
  EXPECT_EQ(record_header(r, "x-app-version"), app_config().version);
  EXPECT_EQ(record_header(r, "user-agent"), "SorvantaDesktop/" + app_config().version);
  EXPECT_EQ(record_header(r, "authorization"), "Bearer relay-token");
  EXPECT_EQ(r["target"], "/v1/users/get_user_info");

  // Cleared so that requests()[0] below is the anonymous request and not the one before it.
  fake.post("/reset", json::object());
  env.store.remove(kSessionService, kSessionAccount);
  ASSERT_TRUE(api_request(env.env.for_service(), "GET",
                          "v1/tobrel/drama/template-feed?limit=60&kind=clip", std::nullopt, "")
                  .ok());
  r = fake.requests()[0];
  EXPECT_EQ(r["target"], "/v1/tobrel/drama/template-feed?limit=60&kind=clip");
  // An empty text means the header arrived without a value; std::nullopt in the next line means
  // the header was absent.
  EXPECT_EQ(record_header(r, "x-custom-lang"), "");
  EXPECT_EQ(record_header(r, "authorization"), std::nullopt);
}

TEST_F(ApiRelay, LanguageHeaderIsAlwaysSent) {
  // What the service reads, after the usual trimming of blanks around a value.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {std::nullopt, "en"}, {"", ""}, {" ", ""}, {"\t \t", ""}, {"fr\tCA", "fr\tCA"}, {" de", "de"},
  };
  for (const auto& [language, received] : cases) {
    fake.post("/reset", json::object());
    ASSERT_TRUE(
        api_request(env.env.for_service(), "GET", "v1/tobrel/history", std::nullopt, language)
            .ok());
    EXPECT_EQ(record_header(fake.requests()[0], "x-custom-lang"), received)
        << "[" << language.value_or("(none)") << "]";
  }
}

TEST_F(ApiRelay, SessionGoesToPublicRoutesTooAndLanguageDefaultsToEnglish) {
  ASSERT_TRUE(get("v1/tobrel/drama/template-feed").ok());
  json r = fake.requests()[0];
  EXPECT_EQ(record_header(r, "authorization"), "Bearer relay-token");
  EXPECT_EQ(record_header(r, "x-custom-lang"), "en");
}

TEST_F(ApiRelay, NoSessionOnAPrivateRouteSendsNothing) {
  env.store.remove(kSessionService, kSessionAccount);
  for (const char* method : {"GET", "POST"}) {
    // Each method needs a route from its own allowlist, or the path check would fail before the
    // session is looked at.
    const char* path = std::string(method) == "GET" ? "v1/tobrel/drama/projects" : "v1/feedback";
    Outcome<ApiResult> out =
        api_request(env.env.for_service(), method, path, std::nullopt, std::nullopt);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error(), "SORVANTA_AUTH_REQUIRED");
  }
  // Public routes go out without a token; a lesson is public only for reads.
  EXPECT_TRUE(get("v1/tobrel/academy/lessons/intro-1?lang=en").ok());
  EXPECT_EQ(api_request(env.env.for_service(), "PUT", "v1/tobrel/academy/lessons/intro-1/progress",
                        std::nullopt, std::nullopt)
                .error(),
            "SORVANTA_AUTH_REQUIRED");
  // The lesson read is the single request that went out; the three refused calls sent nothing.
  EXPECT_EQ(fake.requests().size(), 1u);
}

TEST_F(ApiRelay, PathChecksComeFirst) {
  // Any read of the store now fails. The first two calls still report path errors, so the path is
  // judged before the store is touched, and the third shows that an allowed path does reach it.
  env.store.unusable = "no keyring";
  EXPECT_EQ(get("v1/../x").error(), "invalid Sorvanta API path");
  EXPECT_EQ(get("v1/tobrel/nowhere").error(), "API path is outside the desktop allowlist");
  EXPECT_EQ(get("v1/tobrel/history").error(), "keychain unavailable: no keyring");
  EXPECT_TRUE(fake.requests().empty());
}

TEST_F(ApiRelay, SendsTheCheckedPathVerbatim) {
  // A lone "." is a valid token; collapsing it would reach another resource.
  for (const char* path : {"v1/tobrel/academy/lessons/.", "v1/tobrel/academy/lessons/a%2Fb",
                           "v1/tobrel/drama/project/12/", "v1/tobrel/history?a=%2e%2e&b=/./"}) {
    fake.post("/reset", json::object());
    ASSERT_TRUE(get(path).ok()) << path;
    json records = fake.requests();
    ASSERT_EQ(records.size(), 1u) << path;
    EXPECT_EQ(records[0]["target"], std::string("/") + path);
  }
}

TEST_F(ApiRelay, QueryCharactersAreSentEscapedLikeAnyHttpClientDoes) {
  // Blanks, bytes outside ASCII, double and single quotes and angle brackets are escaped, while
  // the backtick, braces, bar and caret go out as they are. A percent sign is left alone, so %20
  // does not turn into %2520 and the malformed %zz passes unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"v1/tobrel/history?q=a b", "/v1/tobrel/history?q=a%20b"},
      {"v1/tobrel/history?q=\xC3\xA9", "/v1/tobrel/history?q=%C3%A9"},
      {"v1/tobrel/history?q=\"<'>`{}|^", "/v1/tobrel/history?q=%22%3C%27%3E`{}|^"},
      {"v1/tobrel/history?q=%20+%zz", "/v1/tobrel/history?q=%20+%zz"},
  };
  for (const auto& [path, target] : cases) {
    fake.post("/reset", json::object());
    Outcome<ApiResult> out = get(path);
    ASSERT_TRUE(out.ok()) << path << ": " << out.error();
    json records = fake.requests();
    ASSERT_EQ(records.size(), 1u) << path;
    EXPECT_EQ(records[0]["target"], target);
  }
}

TEST_F(ApiRelay, TokenThatBreaksTheHeaderRuleIsNeverSent) {
  // Sent as it is, the line break would end the authorization header and start a second one. The
  // value goes straight into the store, so the check has to happen when the request is built.
  env.save_token("secret\r\nx-evil: 1");
  Outcome<ApiResult> out = get("v1/tobrel/history");
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error(), "invalid access token");
  EXPECT_TRUE(fake.requests().empty());
}

TEST_F(ApiRelay, LanguageThatBreaksTheHeaderRuleIsRefused) {
  Outcome<ApiResult> out =
      api_request(env.env.for_service(), "GET", "v1/tobrel/history", std::nullopt, "en\n");
  EXPECT_EQ(out.error(), "invalid language header");
  EXPECT_TRUE(fake.requests().empty());
}

TEST_F(ApiRelay, UntrustedCertificateIsANetworkError) {
  fake.serve_trusted_certificate(false);
  Outcome<ApiResult> out = get("v1/tobrel/history");
  // Restored before the first ASSERT, because a failing one returns at once and would leave the
  // shared service with the untrusted certificate.
  fake.serve_trusted_certificate(true);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error(), "SORVANTA_NETWORK_ERROR");
  // The handshake fails before any HTTP is written, so the token does not leave the client.
  EXPECT_TRUE(fake.requests().empty());
}

// A loopback port that refuses connections: bound, never listening.
struct ClosedPort {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  ClosedPort() {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0, left by the zeroed address, lets the kernel choose a free port, which getsockname
    // then reports. Keeping the socket bound stops another process from taking that port and
    // answering on it.
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
  }
  ~ClosedPort() { close(fd); }
};

TEST_F(ApiRelay, RefusedConnectionIsANetworkError) {
  // Has to live until the request is over, since its destructor gives the port back.
  ClosedPort closed;
  env.config.loopback_port = closed.port;
  Outcome<ApiResult> out = get("v1/tobrel/history");
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error(), "SORVANTA_NETWORK_ERROR");
}

// A listening socket that only counts connection attempts.
struct Recorder {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  Recorder() {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // The kernel completes connections for a listening socket by itself and queues them, so no
    // accept call or thread is needed.
    listen(fd, 16);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
  }
  ~Recorder() { close(fd); }
  bool contacted() {
    pollfd p{fd, POLLIN, 0};
    // A waiting connection makes the listening socket readable. The timeout of 0 is enough because
    // the request has already finished when this is asked.
    return poll(&p, 1, 0) > 0;
  }
};

TEST_F(ApiRelay, ProxyVariablesAreIgnored) {
  Recorder recorder;
  const std::string proxy = "http://127.0.0.1:" + std::to_string(recorder.port);
  const char* names[] = {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"};
  for (const char* name : names) setenv(name, proxy.c_str(), 1);
  // An exclusion list could keep the host away from the proxy, and the test would then pass for
  // the wrong reason.
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  Outcome<ApiResult> out = get("v1/tobrel/history");
  // Unset before the ASSERT, so that a failure does not leave the proxy variables to later tests
  // in the process.
  for (const char* name : names) unsetenv(name);
  ASSERT_TRUE(out.ok()) << out.error();
  EXPECT_FALSE(recorder.contacted());
  EXPECT_EQ(fake.requests().size(), 1u);
}

TEST_F(ApiRelay, ApiGetIsARelayedGetWithoutBody) {
  fake.script({{"path", "/v1/users/get_user_info"}, {"reply", {{"json", {{"error", 0}}}}}});
  // This path has a leading slash, which get() calls elsewhere leave out; both forms reach the
  // same route.
  Outcome<ApiResult> out = api_get(env.env.for_service(), "/v1/users/get_user_info", "ja");
  ASSERT_TRUE(out.ok());
  json r = fake.requests()[0];
  EXPECT_EQ(r["method"], "GET");
  EXPECT_EQ(r["bodyLength"], 0);
  EXPECT_EQ(record_header(r, "x-custom-lang"), "ja");
}

}  // namespace
}  // namespace sorvanta
