/*
 * Checks that API calls made through separately built clients reuse kept-open connections and
 * share nothing else. Each test scripts the replies of the fake service, sends its calls through
 * send(), then reads the recorded requests back, where an equal remotePort means that two requests
 * came over the same connection. The fake is a single instance used by every test here, so the
 * fixture resets it and installs a default reply first, and rules scripted inside a test come on
 * top of that default.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "service/api_client.h"
#include "support/fake_service.h"

namespace sorvanta {
namespace {

using testing::FakeServiceControl;
using testing::record_header;

constexpr char kPath[] = "/v1/tobrel/history";

struct Call {
  std::string method = "GET";
  std::string query;
  std::optional<std::string> token;
  std::optional<std::string> language;
  std::optional<std::string> body;
};

// The client is local to the call and gone on return, so a connection seen again in a later call
// must be held by something that outlives the client.
Outcome<ApiReply> send(const Call& call) {
  Outcome<ApiClient> client = build_api_client(app_config(), "1.0.14", call.language, call.token);
  if (!client) return fail(client.error());
  // kPath + 1 skips the leading slash, so "?n=1" gives the relative path "v1/tobrel/history?n=1".
  ApiRequest request{call.method, api_url(app_config(), std::string(kPath + 1) + call.query),
                     call.body, "application/json"};
  return client->send(request);
}

// Each call on a thread of its own, one after the other.
std::vector<Outcome<ApiReply>> send_in_turn(const std::vector<Call>& calls) {
  std::vector<Outcome<ApiReply>> replies;
  for (const Call& call : calls) {
    // A placeholder that the thread overwrites; if it ever came back, the test would show "not
    // run" as the error.
    Outcome<ApiReply> reply = fail("not run");
    // Joining at once keeps the calls in order and makes the reply readable without a lock. It
    // also means that the thread of one call has ended before the next call starts, so reuse
    // cannot depend on the same thread coming back.
    std::thread([&] { reply = send(call); }).join();
    replies.push_back(std::move(reply));
  }
  return replies;
}

class ConnectionReuse : public ::testing::Test {
 protected:
  void SetUp() override {
    fake.reset();
    // The rule has no "times", so it keeps answering after the limited rules of a test are used
    // up.
    fake.script({{"path", kPath}, {"reply", {{"status", 200}, {"json", {{"error", 0}}}}}});
  }

  json records() { return fake.requests(std::string("path=") + kPath); }

  FakeServiceControl& fake = FakeServiceControl::instance();
};

TEST_F(ConnectionReuse, ALaterCallTakesTheOpenConnectionAndNothingOfTheEarlierCall) {
  std::vector<Outcome<ApiReply>> replies = send_in_turn({
      {"POST", "?n=1", "first-token", "ja", R"({"secret":1})"},
      {"GET", "?n=2", std::nullopt, std::nullopt, std::nullopt},
  });
  for (const Outcome<ApiReply>& reply : replies) {
    ASSERT_TRUE(reply.ok()) << reply.error();
    EXPECT_EQ(reply->status, 200);
  }
  json seen = records();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0]["remotePort"], seen[1]["remotePort"]);
  EXPECT_EQ(record_header(seen[0], "authorization"), "Bearer first-token");
  const json& later = seen[1];
  EXPECT_EQ(later["method"], "GET");
  EXPECT_EQ(later["target"], std::string(kPath) + "?n=2");
  EXPECT_EQ(record_header(later, "authorization"), std::nullopt);
  // send() names a content type for every call, so its absence here shows that the header goes out
  // only along with a body.
  EXPECT_EQ(record_header(later, "content-type"), std::nullopt);
  // A call without a language still sends the header, with the default "en".
  EXPECT_EQ(record_header(later, "x-custom-lang"), "en");
  EXPECT_EQ(later["bodyLength"], 0);
}

TEST_F(ConnectionReuse, ACutConnectionIsReplacedForTheNextCall) {
  // Rules added later are used first. The first call takes the intact reply scripted second, the
  // next call takes this cut one, and the third falls back to the fixture's default.
  fake.script({{"path", kPath},
               {"times", 1},
               {"reply", {{"status", 200}, {"body", "{\"a\":\"0123\"}"}, {"drop", "mid-body"}}}});
  fake.script(
      {{"path", kPath}, {"times", 1}, {"reply", {{"status", 200}, {"json", {{"error", 0}}}}}});
  std::vector<Outcome<ApiReply>> replies = send_in_turn({{}, {}, {}});
  // A reply whose head arrived counts as ok even when its body is cut; the cut shows only in
  // body_read.
  ASSERT_TRUE(replies[0].ok() && replies[1].ok() && replies[2].ok());
  EXPECT_EQ(replies[0]->body_read, ApiReply::BodyRead::Complete);
  EXPECT_EQ(replies[1]->body_read, ApiReply::BodyRead::Failed);
  EXPECT_EQ(replies[2]->body_read, ApiReply::BodyRead::Complete);
  json seen = records();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0]["remotePort"], seen[1]["remotePort"]);
  EXPECT_NE(seen[1]["remotePort"], seen[2]["remotePort"]);
}

// A kept connection that closes before the reply head may have delivered the
// request; it is not sent a second time on a new connection.
TEST_F(ConnectionReuse, ARequestIsNeverSentTwice) {
  // The rule is limited to POST so that the opening GET gets the default reply and leaves a
  // connection open for the POST to take.
  fake.script(
      {{"method", "POST"}, {"path", kPath}, {"times", 1}, {"reply", {{"drop", "before-head"}}}});
  std::vector<Outcome<ApiReply>> replies =
      send_in_turn({{}, {"POST", "", "token", std::nullopt, R"({"order":1})"}});
  ASSERT_TRUE(replies[0].ok()) << replies[0].error();
  EXPECT_FALSE(replies[1].ok());
  json seen = records();
  // One record for each call: a repeated POST would make this three.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0]["remotePort"], seen[1]["remotePort"]);
  EXPECT_EQ(seen[1]["method"], "POST");
}

TEST_F(ConnectionReuse, ParallelCallsShareFewConnectionsAndKeepTheirOwnHeaders) {
  constexpr int kThreads = 6;
  constexpr int kCalls = 10;
  std::vector<std::thread> threads;
  // Each thread writes only its own element, and the vector is read after the joins, so no lock is
  // needed.
  std::vector<int> failures(kThreads, 0);
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([i, &failures] {
      for (int n = 0; n < kCalls; ++n) {
        const std::string caller = std::to_string(i);
        Outcome<ApiReply> reply =
            send({"GET", "?caller=" + caller, "token-" + caller, "lang-" + caller, std::nullopt});
        if (!reply.ok() || reply->status != 200) ++failures[i];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(kThreads, 0));

  json seen = records();
  // 6 threads with 10 calls each must leave exactly 60 records, so a lost or repeated request
  // shows here.
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kCalls));
  std::set<int> ports;
  for (const json& record : seen) {
    const std::string target = record["target"];
    // "caller=" has 7 characters, so a target ending in "?caller=3" yields "3", from which the
    // expected token and language of that request are rebuilt.
    const std::string caller = target.substr(target.find("caller=") + 7);
    EXPECT_EQ(record_header(record, "authorization"), "Bearer token-" + caller) << target;
    EXPECT_EQ(record_header(record, "x-custom-lang"), "lang-" + caller) << target;
    ports.insert(record["remotePort"].get<int>());
  }
  // At most one connection per call running at once, whichever thread made it.
  EXPECT_LE(ports.size(), static_cast<std::size_t>(kThreads));
}

}  // namespace
}  // namespace sorvanta
