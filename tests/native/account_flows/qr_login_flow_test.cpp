/*
 * Plays QR sign-in from start to finish through the command dispatcher, with the test standing in
 * for the phone by posting actions to the fake service. A case starts a session, moves it with
 * phone(), then polls or cancels. It checks the answer text, the count of sessions still held in
 * qr_state_, the saved token and the requests the service recorded. That state lasts for one test,
 * so a table whose rows each start a session calls fresh() between rows.
 */
#include <gtest/gtest.h>

#include "account_flows/flow_fixture.h"

namespace sorvanta {
namespace {

constexpr const char* kSessions = "/v1/auth/qr/sessions";

// A start has to come first, because its id is what the other helpers take. phone() and
// issued_secret() talk to the fake service directly and bypass the dispatcher, so they change or
// read the service's side without touching qr_state_.
class QrSignIn : public FlowTest {
 protected:
  // Starts a session; answers its id.
  std::string start() {
    // EXPECT is used because ASSERT can only return from a void function. A failed start therefore
    // yields an empty id, which later polls answer as an invalid session.
    Answer answer = dispatch("auth_qr_start");
    EXPECT_TRUE(answer.ok) << answer.text;
    return answer.ok ? answer.value()["sessionId"].get<std::string>() : std::string();
  }
  Answer poll(const std::string& id) { return dispatch("auth_qr_poll", {{"sessionId", id}}); }
  void phone(const std::string& action, const std::string& id) {
    service().post("/qr/" + action, {{"sessionId", id}});
  }
  // The star applies to what size() returns; the arrow has already reached through the optional
  // qr_state_.
  std::size_t held() { return *qr_state_->size(); }
  // The secret the service issued for a session, read from its own state.
  std::string issued_secret(const std::string& id) {
    json state = service().get("/state");
    return state["qr"]["sessions"][id]["secret"];
  }
};

// Two polls report progress, and the one after the approval does the real work: it consumes the
// session, saves the token and drops the held entry, all before it answers "complete".
TEST_F(QrSignIn, StartPollApproveConsume) {
  Answer started = dispatch("auth_qr_start", {{"language", "ko"}});
  ASSERT_TRUE(started.ok) << started.text;
  json start = started.value();
  std::string id = start["sessionId"];
  // rfind with position 0 can match only at the very start, so this pins the first key of the raw
  // text, which the parsed value would not show.
  EXPECT_EQ(started.text.rfind(R"({"expiresAt":)", 0), 0u) << started.text;
  EXPECT_EQ(start["pollIntervalMs"], 2000);
  EXPECT_TRUE(start["qrPayload"].get<std::string>().starts_with(
      "https://sorvanta.test/app/qr-login?session=" + id));
  // The secret stays out of the start answer, so the test has to fetch it from the service to
  // search for it.
  std::string secret = issued_secret(id);
  EXPECT_EQ(started.text.find(secret), std::string::npos);
  std::string start_body = requests(kSessions)[0]["body"];
  // The raw literal closes before the escapes so that \xC2\xB7 becomes a UTF-8 middle dot. The
  // "ko" passed to the command leaves no trace in this body.
  EXPECT_EQ(start_body,
            R"({"deviceLabel":"Sorvanta Studio )" + config_.version + " \xC2\xB7 windows\"}");

  std::vector<std::string> answers;
  // An ASSERT in a lambda leaves only the lambda, so the test goes on after a failure here. The
  // raw texts are kept to be searched once the token is known.
  auto expect_status = [&](const char* status) {
    Answer answer = poll(id);
    ASSERT_TRUE(answer.ok) << answer.text;
    EXPECT_EQ(answer.value()["status"], status);
    EXPECT_TRUE(answer.value()["expiresAt"].is_string());
    answers.push_back(answer.text);
  };
  expect_status("pending");
  phone("scan", id);
  expect_status("scanned");
  phone("approve", id);
  expect_status("complete");

  EXPECT_EQ(held(), 0u);
  std::optional<std::string> token = saved_token();
  ASSERT_TRUE(token.has_value());
  // Neither credential may reach the caller in any poll answer, including the one that completes
  // the sign-in.
  for (const std::string& text : answers) {
    EXPECT_EQ(text.find(*token), std::string::npos);
    EXPECT_EQ(text.find(secret), std::string::npos);
  }
  json consumed = service().requests("path=" + std::string(kSessions) + "/" + id + "/consume");
  ASSERT_EQ(consumed.size(), 1u);
  EXPECT_EQ(consumed[0]["body"], "{}");
  // No request may carry an authorization header. Each one except the start must carry the
  // session's secret, which does not exist until the start has been answered.
  for (const json& record : service().requests()) {
    EXPECT_FALSE(testing::record_header(record, "authorization").has_value());
    if (record["target"] != kSessions) {
      EXPECT_EQ(testing::record_header(record, "x-qr-browser-secret"), secret) << record["target"];
    }
  }
  // The id is still well formed, so it is answered as gone and not as invalid.
  Answer after = poll(id);
  EXPECT_EQ(after.text, "QR sign-in session is no longer available");
}

// An expired or rejected session is a successful answer, not an error, but it is given once: the
// poll that reports it also drops the entry, and the next poll finds nothing.
TEST_F(QrSignIn, TerminalStatusesRemoveTheSession) {
  for (const char* action : {"expire", "reject"}) {
    fresh();
    std::string id = start();
    phone(action, id);
    Answer answer = poll(id);
    ASSERT_TRUE(answer.ok) << answer.text;
    EXPECT_EQ(answer.value()["status"], std::string(action) == "expire" ? "expired" : "rejected");
    EXPECT_EQ(held(), 0u);
    EXPECT_EQ(poll(id).text, "QR sign-in session is no longer available");
    EXPECT_FALSE(saved_token().has_value());
  }
}

TEST_F(QrSignIn, AnApprovedSessionWithoutATokenStays) {
  std::string id = start();
  phone("approve", id);
  // The consume succeeds but its data has no token. With times set to 1 the script is spent after
  // that, so the second poll gets the service's normal reply.
  service().script(
      {{"method", "POST"},
       {"path", std::string(kSessions) + "/" + id + "/consume"},
       {"times", 1},
       {"reply", {{"status", 200}, {"json", {{"error", 0}, {"data", json::object()}}}}}});
  EXPECT_EQ(poll(id).text, "Sorvanta did not return a session");
  EXPECT_EQ(held(), 1u);
  EXPECT_FALSE(saved_token().has_value());
  // The session is still there to try again.
  Answer again = poll(id);
  ASSERT_TRUE(again.ok) << again.text;
  EXPECT_EQ(again.value()["status"], "complete");
  EXPECT_TRUE(saved_token().has_value());
}

TEST_F(QrSignIn, FailedRequestsKeepTheSession) {
  std::string id = start();
  const std::string path = std::string(kSessions) + "/" + id;
  // The service's own message is passed on when there is one, otherwise a fixed text is used. Data
  // that is not an object is an invalid status, while a near miss such as "approved_" or the
  // number 7 is an unknown one.
  const std::pair<json, const char*> cases[] = {
      {{{"status", 500}, {"json", {{"error", 500}, {"message", "try later"}}}}, "try later"},
      {{{"status", 200}, {"json", {{"error", 1}}}}, "Could not check QR sign-in"},
      {{{"status", 200}, {"json", {{"error", 0}, {"data", "pending"}}}},
       "Sorvanta returned an invalid QR sign-in status"},
      {{{"status", 200}, {"json", {{"error", 0}, {"data", {{"status", "approved_"}}}}}},
       "Sorvanta returned an unknown QR sign-in status"},
      {{{"status", 200}, {"json", {{"error", 0}, {"data", {{"status", 7}}}}}},
       "Sorvanta returned an unknown QR sign-in status"},
  };
  for (const auto& [reply, error] : cases) {
    int script =
        service().script({{"method", "GET"}, {"path", path}, {"times", 1}, {"reply", reply}});
    EXPECT_EQ(poll(id).text, error) << reply.dump();
    // One use proves that the error came from this row's reply and that nothing is left over for
    // the next row.
    EXPECT_EQ(service().uses(script), 1);
    EXPECT_EQ(held(), 1u);
  }
  service().script(
      {{"method", "GET"}, {"path", path}, {"times", 1}, {"reply", {{"drop", "before-head"}}}});
  Answer dropped = poll(id);
  // The rest of the text describes the transport failure, so only the prefix is compared.
  EXPECT_TRUE(dropped.text.starts_with("Could not check QR sign-in: ")) << dropped.text;
  EXPECT_EQ(held(), 1u);
  EXPECT_TRUE(poll(id).ok);
}

TEST_F(QrSignIn, CancelSendsOnlyForAHeldSession) {
  // Twenty-four characters make a well-formed id, so this gets past the format check. As no such
  // session is held, cancelling succeeds without a request.
  Answer unknown = dispatch("auth_qr_cancel", {{"sessionId", std::string(24, 'a')}});
  EXPECT_TRUE(unknown.ok);
  EXPECT_EQ(unknown.text, "null");
  EXPECT_TRUE(service().requests().empty());

  // The second id is long enough at 28 characters and fails for its blanks. All three are refused
  // before anything is sent.
  for (const char* bad : {"short", "has a blank in it 0123456789", ""}) {
    EXPECT_EQ(dispatch("auth_qr_cancel", {{"sessionId", bad}}).text, "Invalid QR sign-in session");
    EXPECT_EQ(poll(bad).text, "Invalid QR sign-in session");
  }
  EXPECT_TRUE(service().requests().empty());

  std::string id = start();
  // The refusal comes with status 200 and error 3, so the body's error decides. The session stays
  // held, which lets the cancel be repeated.
  int refused = service().script({{"method", "DELETE"},
                                  {"path", std::string(kSessions) + "/" + id},
                                  {"times", 1},
                                  {"reply", {{"status", 200}, {"json", {{"error", 3}}}}}});
  EXPECT_EQ(dispatch("auth_qr_cancel", {{"sessionId", id}}).text, "Could not cancel QR sign-in");
  EXPECT_EQ(service().uses(refused), 1);
  EXPECT_EQ(held(), 1u);

  Answer cancelled = dispatch("auth_qr_cancel", {{"sessionId", id}});
  EXPECT_TRUE(cancelled.ok) << cancelled.text;
  EXPECT_EQ(held(), 0u);
  // Both attempts are recorded, the refused one at index 0 and the accepted one at index 1.
  json deletes = service().requests("method=DELETE");
  ASSERT_EQ(deletes.size(), 2u);
  EXPECT_EQ(testing::record_header(deletes[1], "x-qr-browser-secret"), issued_secret(id));
  EXPECT_EQ(deletes[1]["bodyLength"], 0);
  EXPECT_FALSE(testing::record_header(deletes[1], "content-type").has_value());
  EXPECT_EQ(poll(id).text, "QR sign-in session is no longer available");
}

struct StartCase {
  json next;          // shapes the service's next start reply
  const char* error;  // nullptr: started
};

TEST_F(QrSignIn, StartRefusesAnUntrustedOrInvalidReply) {
  // Where the code points is judged before its query: the first two bad addresses have no query at
  // all and still count as untrusted, while the right page without a session or challenge is
  // merely invalid. The 500 ms interval is raised to 1000.
  const StartCase cases[] = {
      {{{"pollIntervalMs", 500}}, nullptr},
      {{{"qrPayload", "https://evil.test/app/qr-login"}},
       "Sorvanta returned an untrusted QR sign-in code"},
      {{{"qrPayload", "http://sorvanta.test/app/qr-login"}},
       "Sorvanta returned an untrusted QR sign-in code"},
      {{{"qrPayload", "https://sorvanta.test/app/qr-login?app=sorvanta"}},
       "Sorvanta returned an invalid QR sign-in code"},
      {{{"expiresAt", "2026-12-17T10:30:00"}}, "Sorvanta returned an invalid QR sign-in response"},
  };
  for (const StartCase& c : cases) {
    // The accepted row leaves a session held, which would break the zero expected by the rows
    // after it.
    fresh();
    service().post("/qr/next", c.next);
    Answer answer = dispatch("auth_qr_start");
    if (c.error == nullptr) {
      ASSERT_TRUE(answer.ok) << answer.text;
      EXPECT_EQ(answer.value()["pollIntervalMs"], 1000);
      EXPECT_EQ(held(), 1u);
    } else {
      EXPECT_EQ(answer.text, c.error) << c.next.dump();
      EXPECT_EQ(held(), 0u);
    }
  }
}

}  // namespace
}  // namespace sorvanta
