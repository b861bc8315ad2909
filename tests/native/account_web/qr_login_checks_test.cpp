/*
 * Checks the rules that a QR sign-in reply must pass, by calling the functions directly without a
 * service. The token, interval and payload rules are tested one by one, then parse_qr_start is
 * tested on whole replies that bring them together. Most reply rows take good_data() and spoil one
 * field, so the error they get can be traced to that field. The constants at the top are valid
 * values that the good and the spoiled inputs share.
 */
#include "account/qr_login_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace sorvanta {
namespace {

const std::string kSession = "sess_0123456789abcdefABCDEF";       // 27 bytes
const std::string kSecret = "secret-0123456789abcdefghijklmnop";  // 33 bytes
const std::string kChallenge = "chal-0123456789abcdefghij";       // 25 bytes
const std::string kExpires = "2026-12-17T10:30:00.000Z";          // 24 bytes

std::string payload(const std::string& prefix, const std::string& query) {
  return prefix + "?" + query;
}

std::string good_query() { return "session=" + kSession + "&app=sorvanta&challenge=" + kChallenge; }

// A token has 24 to 96 bytes, made of letters, digits, hyphen and underscore. The last case has 24
// bytes, 22 letters and one two-byte character, so it fails for its content and not its length.
TEST(QrLoginChecks, OpaqueTokens) {
  EXPECT_TRUE(is_opaque_token(std::string(24, 'a')));
  EXPECT_TRUE(is_opaque_token(std::string(96, 'Z')));
  EXPECT_TRUE(is_opaque_token("abc-DEF_0123456789abcdefg"));
  EXPECT_FALSE(is_opaque_token(std::string(23, 'a')));
  EXPECT_FALSE(is_opaque_token(std::string(97, 'a')));
  EXPECT_FALSE(is_opaque_token(std::string(23, 'a') + "."));
  EXPECT_FALSE(is_opaque_token(std::string(23, 'a') + " "));
  EXPECT_FALSE(is_opaque_token(std::string(22, 'a') + "\xC3\xA9"));
}

struct Interval {
  const char* value;  // JSON, or nullptr for an absent key
  std::uint64_t expected;
};

TEST(QrLoginChecks, PollIntervalIsClamped) {
  // Whole numbers are held between 1000 and 5000, so 0 gives 1000 and the largest 64-bit value
  // gives 5000. Negative numbers, null and fractions fall back to 2000. So does 1e3, which the
  // parser stores as a floating-point value although it equals 1000.
  const Interval cases[] = {
      {"500", 1000},   {"7000", 5000}, {"2500", 2500},     {"1000", 1000},
      {"5000", 5000},  {"0", 1000},    {"\"2000\"", 2000}, {"2500.5", 2000},
      {"-1", 2000},    {"null", 2000}, {"1e3", 2000},      {"18446744073709551615", 5000},
      {nullptr, 2000},
  };
  for (const Interval& c : cases) {
    // A null pointer stands for a key that is absent, which is not the same input as a JSON null
    // but gives the same default.
    if (c.value == nullptr) {
      EXPECT_EQ(qr_poll_interval(nullptr), c.expected);
    } else {
      json value = json::parse(c.value);
      EXPECT_EQ(qr_poll_interval(&value), c.expected) << c.value;
    }
  }
}

struct Payload {
  std::string text;
  const char* error;  // nullptr: accepted
};

TEST(QrLoginChecks, PayloadTrustRule) {
  const std::string site = "https://sorvanta.test/app/qr-login";
  const char* invalid = "Sorvanta returned an invalid QR sign-in code";
  const char* untrusted = "Sorvanta returned an untrusted QR sign-in code";
  // Scheme, host, port, path, user name and fragment decide whether a code is untrusted, and even
  // an empty fragment counts. The query, or text that is no address, makes it invalid. When a key
  // is repeated the last one wins: "session=other" passes before the right session and fails after
  // it. Dropping the first character of the session leaves 26, still a good length, so that row
  // fails because it differs from the expected id.
  const Payload cases[] = {
      {payload(site, good_query()), nullptr},
      {payload("https://sorvanta.test:443/app/qr-login", good_query()), nullptr},
      {payload("https://SORVANTA.Test/app/qr-login", good_query()), nullptr},
      {payload("https://www.sorvanta.test/app/qr-login", good_query()), nullptr},
      {payload(site, good_query() + "&v=2&lang=en"), nullptr},
      {payload(site, "session=other&" + good_query()), nullptr},
      {payload(site, "app=sorvanta&challenge=" + kChallenge + "&session=" + kSession), nullptr},
      {payload(site, good_query() + "&session=other"), invalid},
      {payload(site, "session=" + kSession.substr(1) + "&app=sorvanta&challenge=" + kChallenge),
       invalid},
      {payload(site, "session=" + kSession + "&app=Sorvanta&challenge=" + kChallenge), invalid},
      {payload(site, "session=" + kSession + "&challenge=" + kChallenge), invalid},
      {payload(site, "session=" + kSession + "&app=sorvanta"), invalid},
      {payload(site, "session=" + kSession + "&app=sorvanta&challenge=short"), invalid},
      {site, invalid},
      {"not a url", invalid},
      {"", invalid},
      {payload("http://sorvanta.test/app/qr-login", good_query()), untrusted},
      {payload("https://m.sorvanta.test/app/qr-login", good_query()), untrusted},
      {payload("https://sorvanta.test/app/qr-login/", good_query()), untrusted},
      {payload(site, good_query()) + "#frag", untrusted},
      {payload(site, good_query()) + "#", untrusted},
      {payload("https://user@sorvanta.test/app/qr-login", good_query()), untrusted},
      {payload("https://sorvanta.test:8443/app/qr-login", good_query()), untrusted},
  };
  for (const Payload& c : cases) {
    // The code must name the session given here, so a well-formed code for some other session is
    // refused.
    Outcome<Done> checked = check_qr_payload(c.text, kSession, "sorvanta.test");
    if (c.error == nullptr) {
      EXPECT_TRUE(checked.ok()) << c.text << " " << (checked.ok() ? "" : checked.error());
    } else {
      ASSERT_FALSE(checked.ok()) << c.text;
      EXPECT_EQ(checked.error(), c.error) << c.text;
    }
  }
}

json start_reply(json data) { return json{{"error", 0}, {"message", "ok"}, {"data", data}}; }

json good_data() {
  return json{{"sessionId", kSession},
              {"qrPayload", "https://sorvanta.test/app/qr-login?" + good_query()},
              {"expiresAt", kExpires},
              {"pollIntervalMs", 1500},
              {"browserSecret", kSecret}};
}

struct StartCase {
  long status;
  json body;
  const char* error;
};

TEST(QrLoginChecks, StartReplyIsValidatedInOrder) {
  const char* invalid = "Sorvanta returned an invalid QR sign-in response";
  // Copies the good data and changes one key. A discarded value is the signal to remove the key,
  // since a JSON null would be a value in its own right.
  auto with = [](const char* key, json value) {
    json data = good_data();
    if (value.is_discarded()) {
      data.erase(key);
    } else {
      data[key] = std::move(value);
    }
    return start_reply(data);
  };
  const json removed = json(json::value_t::discarded);
  // A failed reply passes on the service's message untouched, blanks included, unless it is
  // missing or all blank. That is why status 403 with a good body answers "ok". An error of 0.0 is
  // not taken as the integer 0, so it counts as a failure. A secret that is missing or not a
  // string has its own message, while one that is too short gets the general one. The bad session
  // id has 27 characters and fails for its blanks.
  const StartCase cases[] = {
      {500, json{{"error", 1}, {"message", "  busy  "}}, "  busy  "},
      {200, json{{"error", 1}, {"message", " \n"}}, "Could not start QR sign-in"},
      {200, json{{"error", 0.0}, {"data", good_data()}}, "Could not start QR sign-in"},
      {403, json{{"error", 0}, {"data", good_data()}}, "Could not start QR sign-in"},
      {403, start_reply(good_data()), "ok"},
      {200, json{{"error", 0}}, invalid},
      {200, start_reply(json::array()), invalid},
      {200, with("browserSecret", removed), "Sorvanta returned an invalid QR sign-in secret"},
      {200, with("browserSecret", 5), "Sorvanta returned an invalid QR sign-in secret"},
      {200, with("browserSecret", "short"), invalid},
      {200, with("sessionId", "bad id with blanks and more"), invalid},
      {200, with("sessionId", removed), invalid},
      {200, with("expiresAt", kExpires.substr(0, 19)), invalid},
      {200, with("expiresAt", 20), invalid},
      {200, with("qrPayload", "https://evil.test/app/qr-login"),
       "Sorvanta returned an untrusted QR sign-in code"},
      {200, with("qrPayload", removed), "Sorvanta returned an invalid QR sign-in code"},
  };
  for (const StartCase& c : cases) {
    Outcome<QrStartReply> reply = parse_qr_start(c.status, c.body, "sorvanta.test");
    // This must stop the test, because error() is read next and is meaningful only for a failed
    // result.
    ASSERT_FALSE(reply.ok()) << c.body.dump();
    EXPECT_EQ(reply.error(), c.error) << c.body.dump();
  }

  // Twenty characters of expiry are enough where 19 were refused above, and the text is handed on
  // just as it came.
  Outcome<QrStartReply> reply =
      parse_qr_start(200, with("expiresAt", kExpires.substr(0, 20)), "sorvanta.test");
  ASSERT_TRUE(reply.ok()) << reply.error();
  EXPECT_EQ(reply->session_id, kSession);
  EXPECT_EQ(reply->browser_secret, kSecret);
  // 1500 lies within the limits, so it comes through unchanged.
  EXPECT_EQ(reply->poll_interval_ms, 1500u);
  EXPECT_EQ(reply->expires_at, kExpires.substr(0, 20));
}

}  // namespace
}  // namespace sorvanta
