/*
 * Checks how an API request is put together before anything is sent: the rule for header values,
 * the fixed header list, the transport limits, the URL and the multipart upload body. Header
 * values pass through one rule, and build_api_client applies it to language, version and token in
 * that order and stops at the first failure. The boundary tests swap in their own random source,
 * so failures and partial reads can be produced at will.
 */
#include "service/api_client.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/header_value.h"
#include "core/https_transport.h"
#include "service/multipart.h"

namespace sorvanta {
namespace {

using OptText = std::optional<std::string>;

TEST(HeaderRule, ControlBytesAreRefusedOthersPass) {
  for (int byte = 0; byte < 256; ++byte) {
    std::string value = "a";
    // Where char is signed, bytes from 0x80 up become negative here. A rule that compared plain
    // char with 0x20 would refuse them, although they must pass.
    value += static_cast<char>(byte);
    const bool expected = !((byte < 0x20 && byte != 0x09) || byte == 0x7F);
    EXPECT_EQ(header_value_allowed(value), expected) << byte;
  }
  EXPECT_TRUE(header_value_allowed(""));
  EXPECT_TRUE(header_value_allowed("Hans"));
}

struct BuildCase {
  const char* label;
  std::string version;
  // std::nullopt and an empty text differ: the first sends the default "en", the second sends the
  // header with an empty value.
  OptText language;
  OptText token;
  std::string error;  // empty: builds
};

TEST(BuildApiClient, ChecksInOrderAndReportsTheFirstFailure) {
  const BuildCase cases[] = {
      {"defaults", "1.0.14", std::nullopt, std::nullopt, ""},
      {"empty language", "1.0.14", "", std::nullopt, ""},
      {"tab and non-ASCII pass", "1.0.14", "fr\tÉ", "tok\ten", ""},
      {"line feed in language", "1.0.14", "en\n", std::nullopt, "invalid language header"},
      {"DEL in language", "1.0.14", "e\x7Fn", std::nullopt, "invalid language header"},
      {"language wins over version", "1\r", "e\n", std::nullopt, "invalid language header"},
      {"bad version", "1.0\n", "en", std::nullopt, "invalid app version"},
      {"carriage return in token", "1.0.14", "en", "abc\rdef", "invalid access token"},
      {"version wins over token", "1.0\x01", "en", "a\r", "invalid app version"},
  };
  for (const BuildCase& c : cases) {
    Outcome<ApiClient> client = build_api_client(app_config(), c.version, c.language, c.token);
    // A success is mapped to the empty text, so error() is not called on a client that was built.
    EXPECT_EQ(client.ok() ? std::string() : client.error(), c.error) << c.label;
  }
}

TEST(BuildApiClient, FixedHeadersInOrder) {
  Outcome<ApiClient> client = build_api_client(app_config(), "1.0.14", std::nullopt, "tok");
  ASSERT_TRUE(client.ok());
  const std::vector<std::string> expected = {
      "Accept: */*",
      "x-app-id: sorvanta",
      "x-client-platform: windows",
      "x-distribution-channel: direct",
      "x-custom-lang: en",
      "x-app-version: 1.0.14",
      "user-agent: SorvantaDesktop/1.0.14",
      "authorization: Bearer tok",
  };
  EXPECT_EQ(client->header_lines(), expected);

  Outcome<ApiClient> anonymous = build_api_client(app_config(), "1.0.14", "", std::nullopt);
  ASSERT_TRUE(anonymous.ok());
  // libcurl's way of sending a header with an empty value.
  EXPECT_EQ(anonymous->header_lines().at(4), "x-custom-lang;");
  // The eight headers above without authorization, which is left out when there is no token.
  EXPECT_EQ(anonymous->header_lines().size(), 7u);
}

// Without the limit a service that stops answering would hold the command's
// thread, and the page's wait for it, for ever.
TEST(ApiTransportRules, AWholeRequestEndsWithinAMinuteWithoutAProxy) {
  const HttpsRules rules = api_transport_rules();
  EXPECT_EQ(rules.total_limit, std::chrono::seconds(60));
  EXPECT_FALSE(rules.system_proxy);
}

TEST(ApiUrl, JoinsWithOneSlashAndKeepsTheQuery) {
  EXPECT_EQ(api_url(app_config(), "v1/users/get_user_info"),
            app_config().service_base + "/v1/users/get_user_info");
  // The escape %20 and the bare &c come through as written, so the path must already be in its
  // final form.
  EXPECT_EQ(api_url(app_config(), "v1/tobrel/history?a=%20b&c"),
            app_config().service_base + "/v1/tobrel/history?a=%20b&c");
}

TEST(Multipart, OnePartWithSafeNames) {
  MultipartFile file{"file", "a\"b\r\nc.jpg", "image/jpeg", std::string("\x00\xFF", 2)};
  MultipartBody body = encode_multipart(file, "B");
  EXPECT_EQ(body.content_type, "multipart/form-data; boundary=B");
  // A quote would end the quoted file name and a line break would end the header line, so they
  // appear as %22, %0D and %0A.
  EXPECT_EQ(body.bytes,
            std::string("--B\r\nContent-Disposition: form-data; name=\"file\"; "
                        "filename=\"a%22b%0D%0Ac.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n") +
                std::string("\x00\xFF", 2) + "\r\n--B--\r\n");
}

TEST(Multipart, BoundaryIsFourHexNumbers) {
  std::string boundary = random_multipart_boundary().value();
  ASSERT_EQ(boundary.size(), 4u * 16u + 3u);
  for (std::size_t i = 0; i < boundary.size(); ++i) {
    // Dashes fall at 16, 33 and 50, after each of the first three groups of 16 digits.
    if (i % 17 == 16) {
      EXPECT_EQ(boundary[i], '-');
    } else {
      EXPECT_NE(std::string("0123456789abcdef").find(boundary[i]), std::string::npos);
    }
  }
  EXPECT_NE(boundary, random_multipart_boundary().value());
}

// A random source that keeps failing ends the upload instead of spinning.
TEST(Multipart, BoundaryFailsWhenTheRandomSourceDoes) {
  struct Case {
    // Follows the convention of getrandom: the number of bytes written, or -1 with errno set.
    RandomSource source;
    const char* error;  // nullptr: a boundary comes out
  } cases[] = {
      {[](void*, std::size_t, unsigned) -> ssize_t {
         errno = ENOSYS;
         return -1;
       },
       "could not read the system's random source: Function not implemented"},
      {[](void*, std::size_t, unsigned) -> ssize_t { return 0; },
       "could not read the system's random source: no bytes were returned"},
      // Interrupted once, then a byte at a time: both are waited out.
      {[](void* out, std::size_t, unsigned) -> ssize_t {
         // The count has to survive between calls, because the lambda captures nothing. Only the
         // first call in the process is interrupted.
         static int calls = 0;
         if (calls++ == 0) {
           errno = EINTR;
           return -1;
         }
         *static_cast<unsigned char*>(out) = 0xAB;
         // One byte per call makes the caller advance through its buffer: 4 numbers of 8 bytes
         // take 32 such calls after the interrupted one.
         return 1;
       },
       nullptr},
  };
  for (const Case& c : cases) {
    Outcome<std::string> boundary = random_multipart_boundary(c.source);
    if (c.error == nullptr) {
      // With 0xAB in each byte the text is the same for either byte order.
      EXPECT_EQ(boundary.value(),
                "abababababababab-abababababababab-abababababababab-abababababababab");
    } else {
      EXPECT_EQ(boundary.error(), c.error);
    }
  }
}

}  // namespace
}  // namespace sorvanta
