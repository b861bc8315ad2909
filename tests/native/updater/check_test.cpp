/*
 * Follows an update check from its parts to the whole command. Version ordering, the package
 * address rule and manifest reading are tested first as plain functions. The later tests run the
 * command on a rig with scripted HTTP replies and look at its answer, the entry it leaves in the
 * updater state, the busy flag and the requests it made. A fresh rig for each case keeps these
 * apart.
 */
#include <gtest/gtest.h>

#include "updater/semantic_version.h"
#include "updater/update_asset_url.h"
#include "updater/update_manifest.h"
#include "updater/updater_commands.h"
#include "updater/updater_fixtures.h"

namespace sorvanta {
namespace {

using testing::ScriptedReply;
using testing::UpdaterRig;

// Serves both as the address the command is expected to request and as the reference the package
// address rule is given.
constexpr const char* kManifest =
    "https://updates.veltrop.test/sorvanta/desktop/stable/latest.json";
constexpr const char* kReleases = "https://updates.veltrop.test/sorvanta/releases/";

TEST(SemanticVersion, OrdersLikeSemver) {
  // Numeric parts compare as numbers, so beta.2 comes before beta.11; a number comes before a
  // word, and a shorter list before its extension. Build metadata also counts here, although the
  // semver rules ignore it for precedence: 1.0.14+build.2 ranks above 1.0.14, and +2 below +10.
  const struct {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"1.0.15", "1.0.14", 1},
      {"1.0.14", "1.0.14", 0},
      {"1.0.9", "1.0.14", -1},
      {"2.0.0", "1.99.99", 1},
      {"1.0.15-beta.1", "1.0.14", 1},
      {"1.0.15-beta.1", "1.0.15", -1},
      {"1.0.15-alpha", "1.0.15-beta", -1},
      {"1.0.15-beta.2", "1.0.15-beta.11", -1},
      {"1.0.15-1", "1.0.15-alpha", -1},
      {"1.0.15-beta", "1.0.15-beta.1", -1},
      {"1.0.14+build.2", "1.0.14", 1},
      {"1.0.14+2", "1.0.14+10", -1},
      {"1.0.14+b", "1.0.14+a", 1},
  };
  for (const auto& c : cases) {
    auto a = parse_semantic_version(c.a);
    auto b = parse_semantic_version(c.b);
    // Both results have to be checked before they are dereferenced, so this is an ASSERT.
    ASSERT_TRUE(a && b) << c.a << " " << c.b;
    EXPECT_EQ(compare_versions(*a, *b), c.order) << c.a << " vs " << c.b;
  }
  // Refused are a missing or fourth number, a leading "v", leading zeros in the core or in a
  // numeric pre-release part, an empty tail after "-" or "+", and characters such as "_".
  for (const char* bad : {"1.0", "1.0.14.1", "v1.0.14", "01.0.14", "1.0.14-", "1.0.14-01",
                          "1.0.14+", "1.0.x", "", "1.0.14-be_ta"}) {
    EXPECT_FALSE(parse_semantic_version(bad)) << bad;
  }
}

TEST(PackageAddress, OnlyTheExpectedFileOnTheUpdateHost) {
  const std::string msi = std::string(kReleases) + "Sorvanta-Studio-1.0.15-build7-x64.msi";
  // The build number has one to nine digits and no leading zero: 7 and 123456789 pass, while 07,
  // an empty number and 1234567890 do not.
  const struct {
    // The host is compared as a whole and without regard to case, so a longer name that merely
    // starts with the update host fails. An explicit port 443 equals the https default, but 8443
    // does not. User names, queries, fragments, escapes and ".." are refused, even a bare "?" or
    // an escaped hyphen that would decode to the right name.
    std::string address;
    // The file name has to carry this version, and the version has to be three plain numbers:
    // 1.0.15-beta and 01.0.15 are refused although their file names match.
    const char* version;
    // The target decides the file ending: the msi target refuses a setup.exe, the general Windows
    // target also takes an msi, and a Linux target accepts none of these names.
    const char* target;
    bool accepted;
  } cases[] = {
      {msi, "1.0.15", "windows-x86_64-msi", true},
      {msi, "1.0.15", "windows-x86_64", true},
      {"https://updates.veltrop.test:443/sorvanta/releases/Sorvanta-Studio-1.0.15-build7-x64.msi",
       "1.0.15", "windows-x86_64-msi", true},
      {"https://UPDATES.veltrop.test/sorvanta/releases/Sorvanta-Studio-1.0.15-build7-x64.msi",
       "1.0.15", "windows-x86_64-msi", true},
      {std::string(kReleases) + "Sorvanta-Studio-1.0.15-build123456789-x64-setup.exe", "1.0.15",
       "windows-x86_64-nsis", true},
      {std::string(kReleases) + "Sorvanta-1.0.15-build3-universal.app.tar.gz", "1.0.15",
       "darwin-aarch64", true},
      {std::string(kReleases) + "Sorvanta-Studio-1.0.15-build07-x64.msi", "1.0.15",
       "windows-x86_64-msi", false},
      {std::string(kReleases) + "Sorvanta-Studio-1.0.15-build-x64.msi", "1.0.15",
       "windows-x86_64-msi", false},
      {std::string(kReleases) + "Sorvanta-Studio-1.0.15-build1234567890-x64.msi", "1.0.15",
       "windows-x86_64-msi", false},
      {std::string(kReleases) + "Sorvanta-Studio-1.0.15-build7-x64-setup.exe", "1.0.15",
       "windows-x86_64-msi", false},
      {msi + "?x=1", "1.0.15", "windows-x86_64-msi", false},
      {msi + "?", "1.0.15", "windows-x86_64-msi", false},
      {msi + "#top", "1.0.15", "windows-x86_64-msi", false},
      {"https://updates.veltrop.test:8443/sorvanta/releases/Sorvanta-Studio-1.0.15-build7-x64.msi",
       "1.0.15", "windows-x86_64-msi", false},
      {"http://updates.veltrop.test/sorvanta/releases/Sorvanta-Studio-1.0.15-build7-x64.msi",
       "1.0.15", "windows-x86_64-msi", false},
      {std::string(kReleases) + "extra/Sorvanta-Studio-1.0.15-build7-x64.msi", "1.0.15",
       "windows-x86_64-msi", false},
      {std::string(kReleases) + "Sorvanta-Studio-1.0.15-build7%2Dx64.msi", "1.0.15",
       "windows-x86_64-msi", false},
      {"https://user@updates.veltrop.test/sorvanta/releases/Sorvanta-Studio-1.0.15-build7-x64.msi",
       "1.0.15", "windows-x86_64-msi", false},
      {"https://evil.test/sorvanta/releases/Sorvanta-Studio-1.0.15-build7-x64.msi", "1.0.15",
       "windows-x86_64-msi", false},
      {"https://updates.veltrop.test.evil.test/sorvanta/releases/"
       "Sorvanta-Studio-1.0.15-build7-x64.msi",
       "1.0.15", "windows-x86_64-msi", false},
      {std::string(kReleases) + "Sorvanta-Studio-1.0.16-build7-x64.msi", "1.0.15",
       "windows-x86_64-msi", false},
      {std::string(kReleases) + "Sorvanta-Studio-1.0.15-beta-build7-x64.msi", "1.0.15-beta",
       "windows-x86_64-msi", false},
      {std::string(kReleases) + "Sorvanta-Studio-01.0.15-build7-x64.msi", "01.0.15",
       "windows-x86_64-msi", false},
      {msi, "1.0.15", "linux-x86_64", false},
      {"https://updates.veltrop.test/sorvanta/releases/../releases/"
       "Sorvanta-Studio-1.0.15-build7-x64.msi",
       "1.0.15", "windows-x86_64-msi", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(check_update_asset_url(c.address, c.version, c.target, kManifest), c.accepted)
        << c.address << " " << c.target;
  }
}

TEST(UpdateManifest, ReadsTargetEntryOrTopLevelPackage) {
  const std::string target = "windows-x86_64-nsis";
  EXPECT_TRUE(read_update_manifest(
      R"({"version":"1.0.15","notes":"n","pub_date":"2026-12-01T09:30:00Z","url":"u","signature":"s"})",
      target));
  // The entry for the wanted target wins over the top-level package, so the address is "u2" and
  // not "u". The date also shows that fractions of a second and a zone offset are allowed, and
  // missing notes stay absent instead of becoming an empty text.
  auto offer = read_update_manifest(
      R"({"version":"1.0.15","pub_date":"2026-12-01T09:30:00.5+08:00",)"
      R"("platforms":{"windows-x86_64-nsis":{"url":"u2","signature":"s2"}},"url":"u","signature":"s"})",
      target);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->release.url, "u2");
  EXPECT_FALSE(offer->release.notes);
  // The date is checked against the calendar, so 30 February is refused. A list of platforms
  // without the wanted target does not help when there is no top-level package, and notes must be
  // text.
  for (const char* bad : {
           R"({"notes":"n","url":"u","signature":"s"})",
           R"({"version":"latest","url":"u","signature":"s"})",
           R"({"version":"1.0.15","pub_date":"yesterday","url":"u","signature":"s"})",
           R"({"version":"1.0.15","pub_date":"2026-02-30T00:00:00Z","url":"u","signature":"s"})",
           R"({"version":"1.0.15","url":"u"})",
           R"({"version":"1.0.15","platforms":{"windows-x86_64-msi":{"url":"u","signature":"s"}}})",
           R"({"version":"1.0.15","notes":5,"url":"u","signature":"s"})",
           R"(["version"])",
           "not json",
       }) {
    EXPECT_FALSE(read_update_manifest(bad, target)) << bad;
  }
}

// A run of equal letters is enough here because the check accepts a signature by its length,
// without verifying it against a package.
std::string signature_text() { return std::string(40, 'S'); }

ScriptedReply manifest_reply(const std::string& version, const std::string& url,
                             const std::string& signature = signature_text()) {
  // Only the platform entry carries the package, and the notes and the date are the same for every
  // case.
  json manifest = {
      {"version", version},
      {"notes", "New things"},
      {"pub_date", "2026-12-01T09:30:00Z"},
      {"platforms", {{"windows-x86_64-nsis", {{"url", url}, {"signature", signature}}}}}};
  return ScriptedReply{200, {{"content-type", "application/json"}}, manifest.dump()};
}

TEST(UpdateCheck, OutcomesAndTheEntryTheyLeave) {
  const std::string good_url = UpdaterRig::package_url("1.0.15");
  // The two error codes tell where a check failed. UPDATE_CHECK_FAILED means that no manifest
  // could be fetched or read; UPDATE_MANIFEST_INVALID means that it was read but offers an
  // unacceptable package. Versions are compared before the address: the 1.0.14 row has an address
  // for 1.0.15 and still answers null.
  const struct {
    const char* name;
    ScriptedReply reply;
    // The answer carries the version and the notes only; the address, the signature and the date
    // stay out of it.
    std::string answer;         // JSON of the answer, or the error
    // A successful check replaces the earlier entry, or clears it when there is nothing newer. A
    // failed check leaves it untouched.
    const char* entry_version;  // after the check, "" for none, "kept" for unchanged
  } cases[] = {
      {"newer release", manifest_reply("1.0.15", good_url),
       R"({"version":"1.0.15","notes":"New things"})", "1.0.15"},
      {"same version", manifest_reply("1.0.14", good_url), "null", ""},
      {"older version", manifest_reply("1.0.2", good_url), "null", ""},
      {"no content", ScriptedReply{204, {}, ""}, "null", ""},
      {"pre-release newer", manifest_reply("1.0.15-beta.1", good_url), "UPDATE_MANIFEST_INVALID",
       "kept"},
      {"not a version", manifest_reply("one", good_url), "UPDATE_CHECK_FAILED", "kept"},
      {"wrong host", manifest_reply("1.0.15", "https://evil.test/sorvanta/releases/x.exe"),
       "UPDATE_MANIFEST_INVALID", "kept"},
      {"empty signature", manifest_reply("1.0.15", good_url, ""), "UPDATE_MANIFEST_INVALID",
       "kept"},
      {"signature too long", manifest_reply("1.0.15", good_url, std::string(16385, 'S')),
       "UPDATE_MANIFEST_INVALID", "kept"},
      {"signature at the limit", manifest_reply("1.0.15", good_url, std::string(16384, 'S')),
       R"({"version":"1.0.15","notes":"New things"})", "1.0.15"},
      {"server error", ScriptedReply{500, {}, "oops"}, "UPDATE_CHECK_FAILED", "kept"},
      {"redirect", ScriptedReply{302, {{"location", "https://evil.test/"}}, ""},
       "UPDATE_CHECK_FAILED", "kept"},
      {"connection failed", ScriptedReply{200, {}, "", true}, "UPDATE_CHECK_FAILED", "kept"},
      {"not json", ScriptedReply{200, {}, "<html>"}, "UPDATE_CHECK_FAILED", "kept"},
  };
  for (const auto& c : cases) {
    UpdaterRig rig;
    // An older offer is placed first, so that a kept entry (1.0.13), a replaced one (1.0.15) and a
    // cleared one can be told apart.
    rig.offer("1.0.13", "", "old");
    rig.http.push(c.reply);
    auto answer = desktop_update_check(rig.env);
    // An empty optional is a success too: it becomes the JSON text "null", which differs from an
    // error code.
    EXPECT_EQ(answer ? to_page_json(*answer).dump() : answer.error(), c.answer) << c.name;
    const std::string entry = rig.state.entry ? rig.state.entry->release->version : "";
    EXPECT_EQ(entry, std::string(c.entry_version) == "kept" ? "1.0.13" : c.entry_version) << c.name;
    // The flag has to be down again after errors as well as after successes.
    EXPECT_FALSE(rig.state.busy) << c.name;
    // Exactly one request means that the redirect was not followed and that failures were not
    // retried.
    ASSERT_EQ(rig.http.requests.size(), 1u) << c.name;
    EXPECT_EQ(rig.http.requests[0].url, kManifest);
    EXPECT_EQ(rig.http.requests[0].header("accept"), "application/json");
    EXPECT_EQ(rig.http.requests[0].options.total_limit, std::chrono::seconds(30));
  }
}

TEST(UpdateCheck, AnUnusableManifestAddressMakesTheUpdaterUnavailable) {
  // Plain http, text that is no address and an empty text are all refused up front: no request
  // goes out and the updater is not left busy.
  for (const char* address :
       {"http://updates.veltrop.test/sorvanta/desktop/stable/latest.json", "not an address", ""}) {
    UpdaterRig rig;
    rig.runtime.manifest_url = address;
    EXPECT_EQ(desktop_update_check(rig.env).error(), "UPDATE_UNAVAILABLE") << address;
    EXPECT_FALSE(rig.state.busy);
    EXPECT_TRUE(rig.http.requests.empty());
  }
}

TEST(UpdateCheck, AnswersFromADownloadedPackageWithoutARequest) {
  UpdaterRig rig;
  rig.offer("1.0.15", "", "sig");
  // A non-null package marks the offer as downloaded. The check looks only at its presence, so two
  // bytes will do.
  rig.state.entry->package = std::make_shared<const PackageBytes>(PackageBytes{'M', 'Z'});
  // This newer reply is bait: had the command made a request, it would have offered 1.0.16.
  // Getting 1.0.15 with no request recorded shows that the answer came from the state.
  rig.http.push(manifest_reply("1.0.16", UpdaterRig::package_url("1.0.16")));
  auto answer = desktop_update_check(rig.env);
  ASSERT_TRUE(answer);
  EXPECT_EQ((*answer)->version, "1.0.15");
  EXPECT_TRUE(rig.http.requests.empty());
  // The check must not drop the downloaded package either, or it would have to be fetched again.
  EXPECT_TRUE(rig.state.entry->package);
}

}  // namespace
}  // namespace sorvanta
