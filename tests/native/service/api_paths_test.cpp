/*
 * Pins down which API paths the desktop app may request. check_api_path trims and normalises the
 * text, refuses a bad shape, looks the path up in the allowlist of its method and then applies the
 * query rule; the tables fix both the results and which error wins. The tests after it take the
 * pieces separately: the length bound, the route lists, the pattern matcher, the public read
 * routes and the method names. They share no state, and the expected error texts are compared in
 * full.
 */
#include "service/api_paths.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "service/api_routes_table.h"

namespace sorvanta {
namespace {

constexpr const char* kInvalid = "invalid Sorvanta API path";
constexpr const char* kOutside = "API path is outside the desktop allowlist";
constexpr const char* kQuery = "query parameters are only allowed for read requests";

struct PathCase {
  ApiMethod method;
  std::string path;
  std::string expected;  // the normalised path, or the error text
  bool ok;
};

std::string repeat(char c, std::size_t n) { return std::string(n, c); }

// A GET path of exactly `bytes` bytes on an allowed ":token" route... with a
// query to reach the length without breaking the 160-byte token bound.
std::string lesson_path_of_length(std::size_t bytes) {
  // The base is 34 bytes long, so a length of 2048 adds 2014 letters. Asking for fewer than 34
  // bytes would wrap the unsigned subtraction around to a huge count.
  std::string base = "v1/tobrel/academy/lessons/intro?q=";
  return base + repeat('a', bytes - base.size());
}

TEST(ApiPaths, CheckTable) {
  // Leading slashes are dropped however many there are, while trailing ones are tolerated and kept
  // in the result. An id takes ASCII digits, leading zeros included. In a token %2F is the one
  // escape accepted here, and its three bytes count towards the 160: 157 letters plus %2F pass,
  // 158 plus %2F make 161 and fail. "v1" lacks the slash after the version and is invalid, whereas
  // "v1/" has the right shape and fails at the allowlist. The text with a zero byte needs its
  // explicit length of 19, or it would end at that byte.
  const PathCase cases[] = {
      {ApiMethod::Get, "  /v1/tobrel/drama/projects?page=2&limit=20  ",
       "v1/tobrel/drama/projects?page=2&limit=20", true},
      {ApiMethod::Get, "//v1/feedback", "v1/feedback", true},
      {ApiMethod::Delete, "v1/tobrel/drama/project/12/", "v1/tobrel/drama/project/12/", true},
      {ApiMethod::Delete, "v1/tobrel/drama/project/12///", "v1/tobrel/drama/project/12///", true},
      {ApiMethod::Get, "v1/tobrel/drama/project/0012", "v1/tobrel/drama/project/0012", true},
      {ApiMethod::Get, "v1/tobrel/drama/project/12a", kOutside, false},
      {ApiMethod::Get, "v1/tobrel/drama/project/", kOutside, false},
      {ApiMethod::Get, "v1/tobrel/drama/project/١٢", kOutside, false},  // Arabic-Indic digits
      {ApiMethod::Patch, "v1/notifications/3f2a-bc.9_x/read", "v1/notifications/3f2a-bc.9_x/read",
       true},
      {ApiMethod::Patch, "v1/notifications/a%2Fb/read", "v1/notifications/a%2Fb/read", true},
      {ApiMethod::Patch, "v1/notifications/a%2fb/read", "v1/notifications/a%2fb/read", true},
      {ApiMethod::Patch, "v1/notifications/a%20b/read", kOutside, false},
      {ApiMethod::Patch, "v1/notifications/a%2/read", kOutside, false},
      {ApiMethod::Patch, "v1/notifications/ab%2/read", kOutside, false},
      {ApiMethod::Patch, "v1/notifications/" + repeat('t', 160) + "/read",
       "v1/notifications/" + repeat('t', 160) + "/read", true},
      {ApiMethod::Patch, "v1/notifications/" + repeat('t', 161) + "/read", kOutside, false},
      {ApiMethod::Patch, "v1/notifications/" + repeat('t', 157) + "%2F/read",
       "v1/notifications/" + repeat('t', 157) + "%2F/read", true},
      {ApiMethod::Patch, "v1/notifications/" + repeat('t', 158) + "%2F/read", kOutside, false},
      {ApiMethod::Post, "v1/tobrel/drama/project?x=1", kQuery, false},
      {ApiMethod::Post, "v1/tobrel/history?x=1", kOutside, false},
      {ApiMethod::Get, "v1/tobrel/history?x=1", "v1/tobrel/history?x=1", true},
      {ApiMethod::Get, "v1/tobrel/../users/get_user_info", kInvalid, false},
      {ApiMethod::Get, "v1/tobrel/history..", kInvalid, false},
      {ApiMethod::Get, "v1/tobrel/history#frag", kInvalid, false},
      {ApiMethod::Get, "v1/tobrel/history\\x", kInvalid, false},
      {ApiMethod::Get, "v1/https://evil.test/", kInvalid, false},
      {ApiMethod::Get, "v2/tobrel/history", kInvalid, false},
      {ApiMethod::Get, "V1/tobrel/history", kInvalid, false},
      {ApiMethod::Get, "v1", kInvalid, false},
      {ApiMethod::Get, "/", kInvalid, false},
      {ApiMethod::Get, "", kInvalid, false},
      {ApiMethod::Get, "v1/", kOutside, false},
      {ApiMethod::Get, "v1/?", kOutside, false},
      {ApiMethod::Get, "v1/tobrel/history\t", "v1/tobrel/history", true},
      {ApiMethod::Get, std::string("v1/tobrel/history\0x", 19), kInvalid, false},
      {ApiMethod::Get, "v1/tobrel/his\x7Ftory", kInvalid, false},
      {ApiMethod::Get, "v1/tobrel/history?a=\x1b", kInvalid, false},
      {ApiMethod::Get, "v1/tobrel/history?a=\xC2\x85x", kInvalid, false},  // U+0085 inside
      {ApiMethod::Get, "v1/tobrel/history?a=\xC2\x9F", kInvalid, false},   // U+009F
      {ApiMethod::Get, "v1/tobrel/history?a=\xC2\xA0x", "v1/tobrel/history?a=\xC2\xA0x", true},
      // Unicode white space is trimmed at both ends: NBSP, ideographic space,
      // line separator, next line.
      {ApiMethod::Get, "\xC2\xA0\xE3\x80\x80/v1/tobrel/history\xE2\x80\xA8\xC2\x85",
       "v1/tobrel/history", true},
      // A zero-width space is not white space: it stays and breaks the route.
      {ApiMethod::Get, "\xE2\x80\x8Bv1/tobrel/history", kInvalid, false},
      // Which error wins: an invalid shape before the allowlist, the allowlist
      // before the query rule.
      {ApiMethod::Post, "v1/nothing/..?x", kInvalid, false},
      {ApiMethod::Put, "v1/tobrel/history?x", kOutside, false},
      {ApiMethod::Get, "v1/tobrel/task/7", "v1/tobrel/task/7", true},
      {ApiMethod::Delete, "v1/tobrel/task/7", "v1/tobrel/task/7", true},
      {ApiMethod::Put, "v1/tobrel/task/7", kOutside, false},
      {ApiMethod::Get, "v1/tobrel/drama/project/12//next-suggestions", kOutside, false},
  };
  for (const PathCase& c : cases) {
    Outcome<std::string> out = check_api_path(c.method, c.path);
    // A wrong outcome stops the test here, since the next line reads the value or the error
    // according to what the table expects.
    ASSERT_EQ(out.ok(), c.ok) << c.path << " -> " << (out.ok() ? *out : out.error());
    EXPECT_EQ(c.ok ? *out : out.error(), c.expected) << c.path;
  }
}

TEST(ApiPaths, LengthBoundsAfterTrimming) {
  // The raw text is 2052 bytes long. It passes because the bound of 2048 applies after the blanks
  // and the leading slash are gone.
  EXPECT_TRUE(check_api_path(ApiMethod::Get, "  /" + lesson_path_of_length(2048) + " ").ok());
  Outcome<std::string> too_long = check_api_path(ApiMethod::Get, lesson_path_of_length(2049));
  ASSERT_FALSE(too_long.ok());
  EXPECT_EQ(too_long.error(), kInvalid);
}

TEST(ApiPaths, RouteListsHoldEveryRouteOnce) {
  // Spans give the five lists one common type, whatever their lengths.
  for (std::span<const std::string_view> routes :
       {std::span<const std::string_view>(api_routes::kGetRoutes),
        std::span<const std::string_view>(api_routes::kPostRoutes),
        std::span<const std::string_view>(api_routes::kPutRoutes),
        std::span<const std::string_view>(api_routes::kPatchRoutes),
        std::span<const std::string_view>(api_routes::kDeleteRoutes)}) {
    EXPECT_FALSE(routes.empty());
    // A set drops repeated entries, so equal sizes mean that no route is listed twice.
    std::set<std::string_view> distinct(routes.begin(), routes.end());
    EXPECT_EQ(distinct.size(), routes.size());
  }
  // Each list allows its own literal routes and no other method's only routes.
  EXPECT_TRUE(api_allowlist(ApiMethod::Get, "v1/tobrel/quality-tiers"));
  EXPECT_FALSE(api_allowlist(ApiMethod::Post, "v1/tobrel/quality-tiers"));
  EXPECT_TRUE(api_allowlist(ApiMethod::Post, "v1/feedback/3/messages"));
  // The same path is allowed for POST just above, so the answer depends on the method as well as
  // the path.
  EXPECT_FALSE(api_allowlist(ApiMethod::Delete, "v1/feedback/3/messages"));
  EXPECT_TRUE(api_allowlist(ApiMethod::Put, "v1/tobrel/academy/lessons/l-1/progress"));
}

struct PatternCase {
  const char* route;
  const char* pattern;
  bool match;
};

TEST(ApiPaths, PatternMatching) {
  // The matcher is strict: it compares case, wants a non-empty segment for a placeholder and skips
  // no slash at either end. "a/1/" therefore fails here, although check_api_path accepts a
  // trailing slash; that tolerance lies outside the matcher. A token may contain %2F in either
  // case, but not %2G or a tilde.
  const PatternCase cases[] = {
      {"a/1", "a/:id", true},      {"a/", "a/:id", false},      {"a/1/", "a/:id", false},
      {"a//1", "a/:id", false},    {"A/1", "a/:id", false},     {"a/x", "a/:token", true},
      {"a/%2F", "a/:token", true}, {"a/%2f", "a/:token", true}, {"a/%2G", "a/:token", false},
      {"a/~", "a/:token", false},  {"a/é", "a/:token", false},  {"/a/1", "a/:id", false},
      {"a/b", "a/b", true},        {"a/b", "a/b/c", false},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(match_route_pattern(c.route, c.pattern), c.match) << c.route << " ~ " << c.pattern;
  }
}

TEST(ApiPaths, PublicReadPaths) {
  // The query plays no part in the decision and a trailing slash is tolerated. The method and the
  // whole route do count: a POST to the templates and the progress route below a public lesson are
  // both private.
  EXPECT_TRUE(
      is_public_read_path(ApiMethod::Get, "v1/tobrel/drama/template-feed?limit=60&kind=clip"));
  EXPECT_TRUE(is_public_read_path(ApiMethod::Get, "v1/tobrel/academy/lessons/intro-1?lang=en"));
  EXPECT_TRUE(is_public_read_path(ApiMethod::Get, "v1/tobrel/drama/templates/"));
  EXPECT_TRUE(is_public_read_path(ApiMethod::Get, "v1/tobrel/academy/catalog"));
  EXPECT_TRUE(is_public_read_path(ApiMethod::Get, "v1/tobrel/drama/clip-showcase"));
  EXPECT_FALSE(is_public_read_path(ApiMethod::Post, "v1/tobrel/drama/templates"));
  EXPECT_FALSE(is_public_read_path(ApiMethod::Get, "v1/tobrel/drama/projects"));
  EXPECT_FALSE(is_public_read_path(ApiMethod::Get, "v1/tobrel/academy/lessons/intro-1/progress"));
}

TEST(ApiPaths, MethodNames) {
  for (const char* name : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
    // The optional is checked before it is read, and turning the method back into text shows that
    // the two functions agree.
    auto method = api_method_from_text(name);
    ASSERT_TRUE(method.has_value()) << name;
    EXPECT_STREQ(api_method_text(*method), name);
  }
  // Method names are matched exactly: lower case and a trailing blank are refused, unlike paths,
  // whose blanks are trimmed.
  for (const char* name : {"get", "HEAD", "", "GET "}) {
    EXPECT_FALSE(api_method_from_text(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace sorvanta
