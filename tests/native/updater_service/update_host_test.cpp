/*
 * Runs the update commands over the real curl transport against a fake update host. HostRig
 * publishes a signed release there, a test may add faults for the package, and then check,
 * download and install run in that order. Results are judged from three sides: the command's
 * answer, the phases sent over the channel and the requests the host saw. Bytes and headers really
 * travel, while retry pauses are recorded without being slept.
 */
#include <gtest/gtest.h>

#include "support/fake_service.h"
#include "updater/curl_update_http.h"
#include "updater/updater_commands.h"
#include "updater/updater_fixtures.h"

namespace sorvanta {
namespace {

using namespace std::chrono_literals;
using testing::base64;
using testing::build_key_pair;
using testing::FakeServiceControl;
using testing::UpdaterRig;

const std::string kName = "Sorvanta-Studio-1.0.15-build7-x64-setup.exe";
// Built from kName, which must stay above it: globals of one source file are initialised in the
// order they are written.
const std::string kPath = "/sorvanta/releases/" + kName;

// The real transport against the fake update host; pauses are only recorded.
struct HostRig : UpdaterRig {
  CurlUpdateHttp curl{app_config()};
  // 300000 bytes, so a connection dropped in the middle of the body leaves 150000 held.
  std::string package = testing::nsis_package(300000);
  HostRig() {
    // The base constructor has already run and env points at this runtime, so replacing the hooks
    // here is enough. The pause hook is kept from the base.
    runtime.http = &curl;
    runtime.now = [] { return std::chrono::steady_clock::now(); };
    FakeServiceControl& service = FakeServiceControl::instance();
    // The control instance is shared between rigs, so whatever an earlier one left on the host is
    // cleared before this release is published.
    service.reset();
    service.post("/updates/release", {{"version", "1.0.15"},
                                      {"name", kName},
                                      {"notes", "Faster previews"},
                                      {"bodyBase64", base64(package)},
                                      {"signature", testing::sign(package, build_key_pair())}});
  }
  // Entries are used up in order, one per package request; after the last one the host answers
  // normally. Call it after the rig is built, since the constructor resets the service.
  void faults(const json& list) {
    FakeServiceControl::instance().post("/updates/faults", {{"name", kName}, {"faults", list}});
  }
  json package_requests() {
    return FakeServiceControl::instance().requests("host=updates.veltrop.test&path=" + kPath);
  }
  // Phases in order, with the attempt and bytes held; "progress" records
  // during a body depend on timing and are left out.
  std::vector<std::string> phases() {
    std::vector<std::string> out;
    for (const auto& message : sink.messages) {
      const json record = json::parse(message);
      const std::string phase = record.at("phase");
      // Keeps the progress record that closes a body, where downloaded equals total. An unknown
      // total is null, differs from any number and is skipped as well.
      if (phase == "progress" && record.at("downloaded") != record.at("total")) continue;
      std::string line = phase + " " +
                         std::to_string(record.at("downloaded").get<std::uint64_t>()) + " a" +
                         std::to_string(record.at("attempt").get<int>());
      // A timed record can land on the last chunk, just before the closing one.
      if (out.empty() || out.back() != line) out.push_back(line);
    }
    return out;
  }
};

TEST(UpdateHost, CheckThenDownloadThenInstall) {
  HostRig rig;
  auto offered = desktop_update_check(rig.env);
  ASSERT_TRUE(offered) << offered.error();
  // Two levels are tested: the check itself succeeded, and it found an update. Without one the
  // outer result is still a success, holding nothing.
  ASSERT_TRUE(*offered);
  EXPECT_EQ((*offered)->version, "1.0.15");
  EXPECT_EQ((*offered)->notes, "Faster previews");
  auto downloaded = desktop_update_download(rig.env, "1.0.15", rig.channel());
  ASSERT_TRUE(downloaded) << downloaded.error();
  EXPECT_EQ(rig.phases(), (std::vector<std::string>{"started 0 a1", "progress 300000 a1",
                                                    "verifying 300000 a1", "verified 300000 a1"}));
  ASSERT_TRUE(desktop_update_install(rig.env, "1.0.15", true));
  ASSERT_EQ(rig.launcher.started.size(), 1u);
  // The first argument of the started command is the installer's path. Reading that file back
  // shows that the bytes written to disk are those the host served; it has to happen while the rig
  // still keeps its temp directory.
  EXPECT_EQ(testing::read_file(rig.launcher.started[0][0]), rig.package);

  const json manifest_requests = FakeServiceControl::instance().requests(
      "host=updates.veltrop.test&path=/sorvanta/desktop/stable/latest.json");
  // Counted after all three commands, so neither download nor install fetched the manifest again.
  ASSERT_EQ(manifest_requests.size(), 1u);
  EXPECT_EQ(testing::record_header(manifest_requests[0], "accept"), "application/json");
  EXPECT_EQ(testing::record_header(manifest_requests[0], "authorization"), std::nullopt);
  const json package_requests = rig.package_requests();
  ASSERT_EQ(package_requests.size(), 1u);
  // Without content coding, lengths and range offsets refer to the package's own bytes, which
  // resuming depends on.
  EXPECT_EQ(testing::record_header(package_requests[0], "accept-encoding"), "identity");
  EXPECT_EQ(testing::record_header(package_requests[0], "user-agent"), std::nullopt);
}

// An empty manifest is a successful check without an offer. A redirect is an error and is not
// followed to its new address.
TEST(UpdateHost, NoUpdateAndRefusedManifests) {
  HostRig rig;
  FakeServiceControl::instance().post("/updates/manifest", {{"manifest", nullptr}});
  auto none = desktop_update_check(rig.env);
  ASSERT_TRUE(none) << none.error();
  EXPECT_FALSE(*none);
  FakeServiceControl::instance().script(
      {{"path", "/sorvanta/desktop/stable/latest.json"},
       {"reply", {{"status", 302}, {"headers", {{"location", "https://evil.test/latest.json"}}}}}});
  EXPECT_EQ(desktop_update_check(rig.env).error(), "UPDATE_CHECK_FAILED");
}

// One row of the download table: a fault for each request in turn, then the phases, the answer
// ("ok" or an error code) and the pauses between attempts that must result.
struct FaultCase {
  const char* name;
  json faults;
  std::vector<std::string> phases;
  std::string answer;
  std::vector<std::chrono::milliseconds> pauses;
};

// There are at most four attempts, with pauses doubling from 500 ms to 2000 ms. A drop at 150000
// is resumed from there. A changed etag restarts at 0 within attempt 2, while a wrong content
// range gives up the held bytes and costs another attempt. Status 404, an oversize length and a
// compressed body end the download at once, without a pause or a record.
TEST(UpdateHost, DownloadFaultsPerAttempt) {
  const FaultCase cases[] = {
      {"503 then success",
       json::array({{{"status", 503}}}),
       {"retrying 0 a2", "started 0 a2", "progress 300000 a2", "verifying 300000 a2",
        "verified 300000 a2"},
       "ok",
       {500ms}},
      {"four failures",
       json::array({{{"status", 500}}, {{"status", 502}}, {{"status", 503}}, {{"status", 504}}}),
       {"retrying 0 a2", "retrying 0 a3", "retrying 0 a4"},
       "UPDATE_NETWORK_FAILED",
       {500ms, 1000ms, 2000ms}},
      {"resume after a dropped connection",
       json::array({{{"drop", "mid-body"}}}),
       {"started 0 a1", "retrying 150000 a2", "started 150000 a2", "progress 300000 a2",
        "verifying 300000 a2", "verified 300000 a2"},
       "ok",
       {500ms}},
      {"restart when the package changed",
       json::array({{{"drop", "mid-body"}}, {{"etag", "\"changed\""}}}),
       {"started 0 a1", "retrying 150000 a2", "restarted 0 a2", "progress 300000 a2",
        "verifying 300000 a2", "verified 300000 a2"},
       "ok",
       {500ms}},
      {"wrong content range",
       json::array({{{"drop", "mid-body"}}, {{"contentRange", "bytes 1000-299999/300000"}}}),
       {"started 0 a1", "retrying 150000 a2", "retrying 0 a3", "started 0 a3", "progress 300000 a3",
        "verifying 300000 a3", "verified 300000 a3"},
       "ok",
       {500ms, 1000ms}},
      {"not found", json::array({{{"status", 404}}}), {}, "UPDATE_NETWORK_FAILED", {}},
      {"announced above 256 MiB",
       json::array({{{"declaredLength", 268435457}}}),
       {},
       "UPDATE_PACKAGE_INVALID",
       {}},
      {"compressed body",
       json::array({{{"headers", {{"content-encoding", "gzip"}}}}}),
       {},
       "UPDATE_PACKAGE_INVALID",
       {}},
  };
  for (const auto& c : cases) {
    // A new rig for each row resets the host and starts with empty records, so faults and pauses
    // do not carry over.
    HostRig rig;
    rig.faults(c.faults);
    ASSERT_TRUE(desktop_update_check(rig.env)) << c.name;
    auto answer = desktop_update_download(rig.env, "1.0.15", rig.channel());
    EXPECT_EQ(answer ? std::string("ok") : answer.error(), c.answer) << c.name;
    EXPECT_EQ(rig.phases(), c.phases) << c.name;
    EXPECT_EQ(rig.pauses, c.pauses) << c.name;
  }
}

TEST(UpdateHost, ResumeAsksForTheRestWithIfRange) {
  HostRig rig;
  rig.faults(json::array({{{"drop", "mid-body"}}}));
  ASSERT_TRUE(desktop_update_check(rig.env));
  ASSERT_TRUE(desktop_update_download(rig.env, "1.0.15", rig.channel()));
  const json requests = rig.package_requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(testing::record_header(requests[0], "range"), std::nullopt);
  // The held bytes are 0 to 149999, so the open-ended range begins at the first missing one.
  EXPECT_EQ(testing::record_header(requests[1], "range"), "bytes=150000-");
  EXPECT_TRUE(testing::record_header(requests[1], "if-range").has_value());
  // A weak etag would begin with W/, and If-Range accepts only a strong one. With it the host
  // sends the rest only if the package is unchanged, and otherwise the whole body.
  EXPECT_EQ(testing::record_header(requests[1], "if-range")->front(), '"');  // the strong etag
}

}  // namespace
}  // namespace sorvanta
