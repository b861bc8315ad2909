/*
 * Checks how an update package is fetched over HTTP, resumed after a break and checked against its
 * signature, with scripted replies in place of a network. Small helpers build replies around one
 * 1000-byte package, and run_case plays a table row through desktop_update_download on a fresh
 * rig. The usual order is to offer a release, queue the replies, make the call, then compare the
 * progress records, the pauses and the rig's state. Replies are queued in the order of the
 * attempts that will use them. Two tests go a level lower and call download_package and
 * parse_content_range directly.
 */
#include <gtest/gtest.h>

#include "updater/updater_commands.h"
#include "updater/updater_fixtures.h"

namespace sorvanta {
namespace {

using namespace std::chrono_literals;
using testing::briefs;
using testing::build_key_pair;
using testing::ScriptedReply;
using testing::UpdaterRig;

// The records, ranges and lengths in the tables are written out for exactly 1000 bytes, so
// changing this size means changing them too.
const std::string kPackage = testing::nsis_package(1000);

// Extra headers are appended after content-length and do not replace it, so a case that needs
// another length, or none, builds its own ScriptedReply.
ScriptedReply whole(HttpHeaders extra = {}) {
  HttpHeaders headers = {{"content-length", "1000"}};
  headers.insert(headers.end(), extra.begin(), extra.end());
  return ScriptedReply{200, headers, kPackage};
}

// Keeps the headers of a whole reply and cuts only the body: after 500 bytes the downloader has
// still been told to expect 1000. The next attempt therefore starts with held bytes and a known
// total.
ScriptedReply broken_after(std::size_t bytes, HttpHeaders extra = {}) {
  ScriptedReply reply = whole(std::move(extra));
  reply.drop_after = bytes;
  return reply;
}

// Sends no content-length, and its body text is not counted as package bytes, so a retry after it
// is recorded as 0/-.
ScriptedReply status(long code) { return ScriptedReply{code, {}, "error page"}; }

// The range text is passed apart from the offset so that a case can announce a range that
// contradicts the body. The length is still that of the real rest: offset 600 gives 1000 - 600 =
// 400.
ScriptedReply rest_from(std::size_t offset, const std::string& range) {
  return ScriptedReply{
      206,
      {{"content-range", range}, {"content-length", std::to_string(kPackage.size() - offset)}},
      kPackage.substr(offset)};
}

struct DownloadCase {
  const char* name;
  std::vector<ScriptedReply> replies;
  // Short form of each record: phase, bytes held/total, then the attempt after "a". A dash stands
  // for a total that is not known yet.
  std::vector<std::string> records;
  std::string answer;  // "ok" or the error
  // Waits between attempts, in order; empty when the first attempt decides the outcome.
  std::vector<std::chrono::milliseconds> pauses;
};

// Uses a new rig for the row, so held bytes, records and pauses cannot leak into the next one. The
// entry must hold a package exactly when the answer is ok, and busy must be cleared after a
// failure as well as after a success.
void run_case(const DownloadCase& c) {
  UpdaterRig rig;
  rig.offer("1.0.15", kPackage, testing::sign(kPackage, build_key_pair()));
  for (const auto& reply : c.replies) rig.http.push(reply);
  auto answer = desktop_update_download(rig.env, "1.0.15", rig.channel());
  EXPECT_EQ(answer ? std::string("ok") : answer.error(), c.answer) << c.name;
  EXPECT_EQ(briefs(rig.sink.messages), c.records) << c.name;
  EXPECT_EQ(rig.pauses, c.pauses) << c.name;
  EXPECT_EQ(rig.state.entry->package != nullptr, c.answer == "ok") << c.name;
  EXPECT_FALSE(rig.state.busy) << c.name;
}

TEST(PackageDownload, ProgressRecordSequences) {
  // Statuses 503, 429 and 408 are tried again, while 404 and 302 end the call without a pause.
  // Pauses double from 500 ms and the fourth failure is final, so four failures give only three
  // pauses: 500, 1000 and 2000 ms. The size case announces 268435457 bytes, one more than 256 *
  // 1024 * 1024.
  const DownloadCase cases[] = {
      {"first attempt succeeds",
       {whole()},
       {"started 0/1000 a1", "progress 1000/1000 a1", "verifying 1000/1000 a1",
        "verified 1000/1000 a1"},
       "ok",
       {}},
      {"503 then success",
       {status(503), whole()},
       {"retrying 0/- a2", "started 0/1000 a2", "progress 1000/1000 a2", "verifying 1000/1000 a2",
        "verified 1000/1000 a2"},
       "ok",
       {500ms}},
      {"four failures",
       {status(503), ScriptedReply{200, {}, "", true}, status(429), status(408)},
       {"retrying 0/- a2", "retrying 0/- a3", "retrying 0/- a4"},
       "UPDATE_NETWORK_FAILED",
       {500ms, 1000ms, 2000ms}},
      {"404 fails at once", {status(404)}, {}, "UPDATE_NETWORK_FAILED", {}},
      {"redirect fails at once", {status(302)}, {}, "UPDATE_NETWORK_FAILED", {}},
      {"content length above 256 MiB",
       {ScriptedReply{200, {{"content-length", "268435457"}}, ""}},
       {},
       "UPDATE_PACKAGE_INVALID",
       {}},
      {"content length zero",
       {ScriptedReply{200, {{"content-length", "0"}}, ""}},
       {},
       "UPDATE_PACKAGE_INVALID",
       {}},
      {"foreign content encoding",
       {whole({{"content-encoding", "gzip"}})},
       {},
       "UPDATE_PACKAGE_INVALID",
       {}},
      {"identity encoding in capitals",
       {whole({{"content-encoding", "IDENTITY"}})},
       {"started 0/1000 a1", "progress 1000/1000 a1", "verifying 1000/1000 a1",
        "verified 1000/1000 a1"},
       "ok",
       {}},
      {"body beyond the announced end",
       {ScriptedReply{200, {{"content-length", "999"}}, kPackage}},
       {"started 0/999 a1"},
       "UPDATE_PACKAGE_INVALID",
       {}},
      {"empty body without length",
       {ScriptedReply{200, {}, ""}},
       {"started 0/- a1"},
       "UPDATE_PACKAGE_INVALID",
       {}},
      {"no content length: total known only at the end",
       {ScriptedReply{200, {}, kPackage}},
       {"started 0/- a1", "progress 1000/1000 a1", "verifying 1000/1000 a1",
        "verified 1000/1000 a1"},
       "ok",
       {}},
      {"206 without held bytes",
       {rest_from(0, "bytes 0-999/1000")},
       {},
       "UPDATE_NETWORK_FAILED",
       {}},
      {"416 without held bytes", {status(416)}, {}, "UPDATE_NETWORK_FAILED", {}},
  };
  // Rows that fail with no records are refused on status or headers alone, before "started" is
  // sent. The 999-byte row does get that record, because only the body reveals the extra byte.
  for (const auto& c : cases) run_case(c);
}

TEST(PackageDownload, ResumeRestartAndBadRanges) {
  // After a break, a matching 206 continues from the held bytes, while a 200 means the whole body
  // comes again and is recorded as "restarted 0/1000". A range that does not fit, or a 416,
  // discards both the bytes and the known total, hence "retrying 0/- a3". That discarded attempt
  // still counts, so the next pause is 1000 ms and not 500 ms again.
  const DownloadCase cases[] = {
      {"resume with 206",
       {broken_after(500, {{"etag", "\"v1\""}}), rest_from(500, "bytes 500-999/1000")},
       {"started 0/1000 a1", "retrying 500/1000 a2", "started 500/1000 a2", "progress 1000/1000 a2",
        "verifying 1000/1000 a2", "verified 1000/1000 a2"},
       "ok",
       {500ms}},
      {"restart with 200",
       {broken_after(500, {{"etag", "\"v1\""}}), whole({{"etag", "\"v2\""}})},
       {"started 0/1000 a1", "retrying 500/1000 a2", "restarted 0/1000 a2", "progress 1000/1000 a2",
        "verifying 1000/1000 a2", "verified 1000/1000 a2"},
       "ok",
       {500ms}},
      {"range starting elsewhere drops the bytes",
       {broken_after(500), rest_from(400, "bytes 400-999/1000"), whole()},
       {"started 0/1000 a1", "retrying 500/1000 a2", "retrying 0/- a3", "started 0/1000 a3",
        "progress 1000/1000 a3", "verifying 1000/1000 a3", "verified 1000/1000 a3"},
       "ok",
       {500ms, 1000ms}},
      {"range with another total",
       {broken_after(500), rest_from(500, "bytes 500-999/2000"), whole()},
       {"started 0/1000 a1", "retrying 500/1000 a2", "retrying 0/- a3", "started 0/1000 a3",
        "progress 1000/1000 a3", "verifying 1000/1000 a3", "verified 1000/1000 a3"},
       "ok",
       {500ms, 1000ms}},
      {"range that is not bytes",
       {broken_after(500), rest_from(500, "bytes */1000"), whole()},
       {"started 0/1000 a1", "retrying 500/1000 a2", "retrying 0/- a3", "started 0/1000 a3",
        "progress 1000/1000 a3", "verifying 1000/1000 a3", "verified 1000/1000 a3"},
       "ok",
       {500ms, 1000ms}},
      {"416 with held bytes starts over",
       {broken_after(500), status(416), whole()},
       {"started 0/1000 a1", "retrying 500/1000 a2", "retrying 0/- a3", "started 0/1000 a3",
        "progress 1000/1000 a3", "verifying 1000/1000 a3", "verified 1000/1000 a3"},
       "ok",
       {500ms, 1000ms}},
      {"short body keeps its bytes",
       {ScriptedReply{200, {{"content-length", "1000"}}, kPackage.substr(0, 600)},
        rest_from(600, "bytes 600-999/1000")},
       {"started 0/1000 a1", "retrying 600/1000 a2", "started 600/1000 a2", "progress 1000/1000 a2",
        "verifying 1000/1000 a2", "verified 1000/1000 a2"},
       "ok",
       {500ms}},
  };
  // The short-body row ends without a dropped connection: 600 of 1000 announced bytes arrive, and
  // the missing 400 are treated like a break and asked for from offset 600.
  for (const auto& c : cases) run_case(c);
}

TEST(PackageDownload, ResumeAsksForTheRestWithTheRightValidator) {
  const struct {
    const char* name;
    HttpHeaders first;
    // Expected If-Range value, or nullopt when the header must be absent. HTTP allows only a
    // strong validator there, so a tag starting with W/ cannot be used and the last-modified date
    // takes its place if there is one.
    std::optional<std::string> if_range;
  } cases[] = {
      {"strong etag", {{"etag", "\"v1\""}}, "\"v1\""},
      {"weak etag falls back to last-modified",
       {{"etag", "W/\"v1\""}, {"last-modified", "Tue, 01 Dec 2026 09:30:00 GMT"}},
       "Tue, 01 Dec 2026 09:30:00 GMT"},
      {"weak etag alone", {{"etag", "W/\"v1\""}}, std::nullopt},
      {"nothing", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    UpdaterRig rig;
    rig.offer("1.0.15", kPackage, testing::sign(kPackage, build_key_pair()));
    rig.http.push(broken_after(500, c.first));
    rig.http.push(rest_from(500, "bytes 500-999/1000"));
    ASSERT_TRUE(desktop_update_download(rig.env, "1.0.15", rig.channel())) << c.name;
    // Asserted rather than expected, because the lines below index both requests.
    ASSERT_EQ(rig.http.requests.size(), 2u);
    EXPECT_EQ(rig.http.requests[0].header("range"), std::nullopt);
    EXPECT_EQ(rig.http.requests[0].header("accept-encoding"), "identity");
    // The range is open-ended and starts at the count of held bytes. It is sent even when there is
    // no validator to go with it.
    EXPECT_EQ(rig.http.requests[1].header("range"), "bytes=500-") << c.name;
    EXPECT_EQ(rig.http.requests[1].header("if-range"), c.if_range) << c.name;
    EXPECT_EQ(rig.http.requests[1].url, UpdaterRig::package_url("1.0.15"));
  }
}

TEST(PackageDownload, ProgressAtMostEvery100msWithRate) {
  UpdaterRig rig;
  rig.offer("1.0.15", kPackage, testing::sign(kPackage, build_key_pair()));
  ScriptedReply reply = whole();
  // Four chunks of 250 bytes, 60 ms apart on the rig's clock. The chunks at 60 and 180 ms come
  // less than 100 ms after the previous record and send none; those at 120 and 240 ms do. The end
  // of the body adds a closing record, so 1000/1000 appears twice. The remaining time is rounded
  // up: 500 bytes at 4166 B/s take 0.12 s and are shown as 1.
  reply.chunk = 250;
  reply.per_chunk = 60ms;
  rig.http.push(reply);
  ASSERT_TRUE(desktop_update_download(rig.env, "1.0.15", rig.channel()));
  // Chunks land at 60, 120, 180 and 240 ms; 500 bytes in 0.12 s is 4166 B/s.
  EXPECT_EQ(briefs(rig.sink.messages),
            (std::vector<std::string>{"started 0/1000 a1", "progress 500/1000 a1 rate:4166 rem:1",
                                      "progress 1000/1000 a1 rate:4166 rem:0",
                                      "progress 1000/1000 a1 rate:4166 rem:0",
                                      "verifying 1000/1000 a1", "verified 1000/1000 a1"}));
  // Compares the raw text once, since the short form leaves out fields without a value: here they
  // must be present as null, and in this order.
  EXPECT_EQ(rig.sink.messages.front(),
            R"({"phase":"started","downloaded":0,"total":1000,"attempt":1,)"
            R"("bytesPerSecond":null,"remainingSeconds":null})");
}

TEST(PackageDownload, BodyAboveTheSizeLimitStops) {
  testing::FakeClock clock;
  testing::ScriptedHttp http(clock);
  // With no content-length there is nothing to refuse in the headers, so the limit can only take
  // effect while the body bytes are being counted.
  http.push(ScriptedReply{200, {}, kPackage});
  UpdaterRig rig;
  rig.runtime.http = &http;
  DownloadPlan plan{"https://x"};
  // One byte less than the body. The excess must stop the download before a progress record is
  // sent, which leaves "started" as the only phase.
  plan.size_limit = 999;
  std::vector<std::string> phases;
  auto result = download_package(plan, rig.runtime,
                                 [&](const DownloadProgress& p) { phases.push_back(p.phase); });
  EXPECT_EQ(result.error(), "UPDATE_PACKAGE_INVALID");
  EXPECT_EQ(phases, std::vector<std::string>{"started"});
}

TEST(ContentRange, Rules) {
  const std::uint64_t limit = 268435456;
  using Range = std::optional<std::pair<std::uint64_t, std::uint64_t>>;
  const struct {
    const char* value;
    // Count of bytes already held; the range must begin exactly here.
    std::uint64_t offset;
    // Total learned from an earlier reply, which the range must repeat. With nullopt, a total
    // within the limit is accepted.
    std::optional<std::uint64_t> total;
    // The pair is the end, exclusive, and the total. The header's last byte is inclusive, so
    // "bytes 500-799/1000" gives 799 + 1 = 800 and 1000.
    Range expected;
  } cases[] = {
      {"bytes 500-999/1000", 500, 1000, Range({1000, 1000})},
      {"bytes 500-799/1000", 500, std::nullopt, Range({800, 1000})},
      {"bytes 500-999/1000", 400, 1000, std::nullopt},
      {"bytes 500-499/1000", 500, 1000, std::nullopt},
      {"bytes 500-1000/1000", 500, 1000, std::nullopt},
      {"bytes 500-999/1001", 500, 1000, std::nullopt},
      {"bytes 500-999/*", 500, 1000, std::nullopt},
      {"bytes +500-999/1000", 500, 1000, std::nullopt},
      {"bytes=500-999/1000", 500, 1000, std::nullopt},
      {"bytes 500-268435456/268435457", 500, std::nullopt, std::nullopt},
      {"bytes 500-999/18446744073709551616", 500, std::nullopt, std::nullopt},
  };
  // The refused rows cover an end before the start, an end not below the total, an unknown total,
  // a sign before a number and the "bytes=" form used in requests. The last two totals are one
  // above the limit and 2^64, which does not fit in 64 bits.
  for (const auto& c : cases) {
    EXPECT_EQ(parse_content_range(c.value, c.offset, c.total, limit), c.expected) << c.value;
  }
}

TEST(UpdateDownload, VersionEntryAndRepeatRules) {
  UpdaterRig rig;
  const std::string signature = testing::sign(kPackage, build_key_pair());
  // No entry has been offered yet, and that gives the same error as a version other than the
  // offered one.
  EXPECT_EQ(desktop_update_download(rig.env, "1.0.15", rig.channel()).error(), "UPDATE_CHANGED");
  rig.offer("1.0.15", kPackage, signature);
  EXPECT_EQ(desktop_update_download(rig.env, "1.0.16", rig.channel()).error(), "UPDATE_CHANGED");
  rig.http.push(whole());
  auto first = desktop_update_download(rig.env, "1.0.15", rig.channel());
  ASSERT_TRUE(first);
  EXPECT_EQ(to_page_json(*first).dump(), R"({"version":"1.0.15","notes":"Fixes"})");
  const std::size_t records = rig.sink.messages.size();
  auto again = desktop_update_download(rig.env, "1.0.15", rig.channel());
  ASSERT_TRUE(again);
  // The repeat is answered from the held package: no new records, and still one request in total,
  // which also shows that the two refused calls sent none.
  EXPECT_EQ(rig.sink.messages.size(), records);
  EXPECT_EQ(rig.http.requests.size(), 1u);
}

// Both signatures are well made but do not match: one comes from another key, the other covers one
// byte more than the package.
TEST(UpdateDownload, BadSignatureDropsThePackage) {
  const struct {
    const char* name;
    std::string signature;
    std::string key;
    const char* error;
  } cases[] = {
      {"other key", testing::sign(kPackage, testing::other_key_pair()),
       build_key_pair().public_text(), "UPDATE_SIGNATURE_INVALID"},
      {"signature of other bytes", testing::sign(kPackage + "x", build_key_pair()),
       build_key_pair().public_text(), "UPDATE_SIGNATURE_INVALID"},
  };
  for (const auto& c : cases) {
    UpdaterRig rig;
    rig.offer("1.0.15", kPackage, c.signature);
    rig.http.push(whole());
    EXPECT_EQ(desktop_update_download(rig.env, "1.0.15", rig.channel()).error(), c.error);
    EXPECT_FALSE(rig.state.entry->package) << c.name;
    // The signature is checked only once all the bytes are in, so "verifying" is the last record
    // and "verified" never follows.
    EXPECT_EQ(briefs(rig.sink.messages).back(), "verifying 1000/1000 a1") << c.name;
  }
}

TEST(UpdateDownload, PackageAddressCheckedAgain) {
  UpdaterRig rig;
  rig.offer("1.0.15", kPackage, "sig");
  // Changes a copy of the release and puts it in the entry after the offer, so only a check made
  // by the download call itself can notice the new host.
  auto release = std::make_shared<UpdateRelease>(*rig.state.entry->release);
  release->url = "https://evil.test/sorvanta/releases/Sorvanta-Studio-1.0.15-build7-x64-setup.exe";
  rig.state.entry->release = release;
  EXPECT_EQ(desktop_update_download(rig.env, "1.0.15", rig.channel()).error(),
            "UPDATE_MANIFEST_INVALID");
  // The address is refused before a request goes out, so the placeholder signature is never
  // reached.
  EXPECT_TRUE(rig.http.requests.empty());
}

TEST(UpdateDownload, ClosedChannelDoesNotStopIt) {
  UpdaterRig rig;
  rig.offer("1.0.15", kPackage, testing::sign(kPackage, build_key_pair()));
  rig.http.push(whole());
  // The channel has a null second member and so cannot deliver records, yet the download must
  // finish and keep its package.
  EXPECT_TRUE(desktop_update_download(rig.env, "1.0.15", Channel{9, nullptr}));
  EXPECT_TRUE(rig.state.entry->package);
}

}  // namespace
}  // namespace sorvanta
