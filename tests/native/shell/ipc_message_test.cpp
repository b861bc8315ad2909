/*
 * Pins the text that passes between page and shell: requests on the way in, answer envelopes on
 * the way out, and the script that delivers an envelope to the page. A request ends in one of
 * three ways: dropped, read with a refusal to send back, or read and ready to run. The id and gen
 * read from a request are what an envelope carries back, so a text without them is dropped.
 * Envelopes are compared as exact text, so key order and spacing count.
 */
#include "shell/ipc_message.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace sorvanta {
namespace {

TEST(IpcMessage, ReadsTheBridgeRequest) {
  auto request = parse_ipc_request(R"({"id":3,"gen":4000000000,"cmd":"app_info","args":{"a":1}})");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->id, 3u);
  // 4000000000 is above 2147483647, the largest signed 32-bit value, so gen must not pass through
  // one.
  EXPECT_EQ(request->gen, 4000000000u);
  EXPECT_EQ(request->cmd, "app_info");
  EXPECT_EQ(request->args, json::parse(R"({"a":1})"));

  // A null `args` is read as an empty object, the same as if the page had sent {}.
  auto bare = parse_ipc_request(R"({"id":1,"gen":0,"cmd":"x","args":null})");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->args, json::object());
  // A `cmd` that is not a string is left empty, but the request is kept, because its id and gen
  // are enough to answer it.
  auto nameless = parse_ipc_request(R"({"id":1,"gen":0,"cmd":5})");
  ASSERT_TRUE(nameless);
  EXPECT_FALSE(nameless->cmd);
}

TEST(IpcMessage, DropsRequestsThatCannotBeAnswered) {
  // Both go past the 128-level limit, but neither gets a refusal: the text with `deep` has no id
  // to answer to, and the one with `unclosed` lacks a bracket and so is not JSON, although its id
  // comes first.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  const std::string unclosed = std::string(200, '[') + std::string(199, ']');
  for (const std::string& text :
       {std::string("not json"), std::string("[1,2]"), std::string(R"({"gen":1,"cmd":"x"})"),
        std::string(R"({"id":1,"cmd":"x"})"), std::string(R"({"id":-1,"gen":1,"cmd":"x"})"),
        std::string(R"({"id":1.5,"gen":1,"cmd":"x"})"),
        std::string(R"({"id":"1","gen":1,"cmd":"x"})"),
        R"({"gen":1,"cmd":"x","args":)" + deep + "}",
        R"({"id":1,"gen":1,"cmd":"x","args":)" + unclosed + "}", std::string("\xEF\xBB\xBF{}")}) {
    EXPECT_FALSE(parse_ipc_request(text)) << text;
  }
}

// Every call the page makes must end: a request nested deeper than the limit
// is still read for its id and answered with a refusal.
TEST(IpcMessage, ARequestNestedTooDeepIsReadForItsIdAndRefused) {
  // nested(2) gives [[1]].
  const auto nested = [](int levels) {
    return std::string(levels, '[') + "1" + std::string(levels, ']');
  };
  const std::string reason = "nested deeper than 128 levels";
  // The refusal names the place of the deep value: a key inside `args`, `args` itself, or the
  // whole request when the value is under another key or there is no command to name. In the first
  // two cases more keys follow the deep value, so the reader has to get past it, even at 100000
  // levels, to find the rest.
  struct Case {
    std::string text;
    std::optional<std::string> cmd;
    std::string refusal;
  } cases[] = {
      {R"({"id":9,"gen":2,"cmd":"api_request","args":{"method":"POST","body":)" + nested(100000) +
           R"(,"path":"v1/x"}})",
       "api_request", "invalid args `body` for command `api_request`: " + reason},
      {R"({"args":)" + nested(300) + R"(,"cmd":"app_info","id":9,"gen":2})", "app_info",
       "invalid args `args` for command `app_info`: " + reason},
      {R"({"id":9,"gen":2,"cmd":"app_info","extra":)" + nested(300) + "}", "app_info",
       "invalid request: " + reason},
      {R"({"id":9,"gen":2,"args":{"a":)" + nested(300) + "}}", std::nullopt,
       "invalid request: " + reason},
  };
  for (const Case& c : cases) {
    auto request = parse_ipc_request(c.text);
    ASSERT_TRUE(request) << c.refusal;
    EXPECT_EQ(request->id, 9u);
    EXPECT_EQ(request->gen, 2u);
    EXPECT_EQ(request->cmd, c.cmd);
    EXPECT_EQ(request->refusal, c.refusal);
  }

  // At the limit the request runs as sent.
  auto at_limit =
      parse_ipc_request(R"({"id":1,"gen":1,"cmd":"x","args":{"a":)" + nested(126) + "}}");
  // The request object and `args` add two levels to the 126, which makes exactly 128; one more
  // would be refused.
  ASSERT_TRUE(at_limit);
  EXPECT_FALSE(at_limit->refusal);
  EXPECT_TRUE(at_limit->args.contains("a"));
}

TEST(IpcMessage, EnvelopesCarryTheAnswerAsData) {
  // gen comes before id in these calls. A value or message is JSON text and goes in as it is,
  // while an error is plain text and is quoted and escaped.
  EXPECT_EQ(resolve_envelope(7, 2, R"({"a":[1]})"),
            R"({"gen":7,"id":2,"ok":true,"value":{"a":[1]}})");
  EXPECT_EQ(reject_envelope(7, 2, "Command \"x\" not found"),
            R"({"gen":7,"id":2,"ok":false,"error":"Command \"x\" not found"})");
  EXPECT_EQ(channel_envelope(7, 9, R"({"event":"Progress"})"),
            R"({"gen":7,"channel":9,"message":{"event":"Progress"}})");
}

TEST(IpcMessage, OnlyAReadThePageRepeatsCarriesTheTagItHolds) {
  // An empty `held` still counts as a tag, unlike a missing, numeric or null one, which is ignored
  // without refusing the request.
  const struct {
    const char* text;
    std::optional<std::string> held_tag;
  } cases[] = {
      {R"({"id":1,"gen":1,"cmd":"api_request","args":{}})", std::nullopt},
      {R"({"id":1,"gen":1,"cmd":"api_request","args":{},"held":""})", ""},
      {R"({"id":1,"gen":1,"cmd":"api_request","args":{},"held":"00ff"})", "00ff"},
      {R"({"id":1,"gen":1,"cmd":"api_request","args":{},"held":7})", std::nullopt},
      {R"({"id":1,"gen":1,"cmd":"api_request","args":{},"held":null})", std::nullopt},
  };
  for (const auto& c : cases) {
    auto request = parse_ipc_request(c.text);
    ASSERT_TRUE(request) << c.text;
    EXPECT_EQ(request->held_tag, c.held_tag) << c.text;
  }
}

// A repeated read whose answer equals the one the page holds gets only the tag
// back; anything else gets the value and the tag of that value.
TEST(IpcMessage, ARepeatedReadCarriesTheValueOnlyWhenItDiffersFromTheHeldOne) {
  const std::string value = R"({"status":200,"body":{"data":{"shots":[1,2,3]}}})";
  const std::string other = R"({"status":200,"body":{"data":{"shots":[1,2,4]}}})";
  const std::string tag = answer_tag(value);
  // Lowercase hex digits need no escaping, so the tag can stand in the envelope as it is.
  EXPECT_EQ(tag.size(), 32u);
  EXPECT_EQ(tag.find_first_not_of("0123456789abcdef"), std::string::npos);
  // A copy at another address must give the same tag, since only the contents may count.
  EXPECT_EQ(answer_tag(std::string(value)), tag);
  EXPECT_NE(answer_tag(other), tag);
  EXPECT_NE(answer_tag(""), answer_tag("null"));

  // Only the complete tag of the present value shortens the answer to "same". An empty tag, the
  // tag of another value and the first 16 of the 32 digits all bring the full value, and so does a
  // value that has changed since.
  const struct {
    std::string value;
    std::string held;
    std::string envelope;
  } cases[] = {
      {value, tag, R"({"gen":7,"id":2,"ok":true,"tag":")" + tag + R"(","same":true})"},
      {value, "", R"({"gen":7,"id":2,"ok":true,"tag":")" + tag + R"(","value":)" + value + "}"},
      {value, answer_tag(other),
       R"({"gen":7,"id":2,"ok":true,"tag":")" + tag + R"(","value":)" + value + "}"},
      {value, tag.substr(0, 16),
       R"({"gen":7,"id":2,"ok":true,"tag":")" + tag + R"(","value":)" + value + "}"},
      {other, tag,
       R"({"gen":7,"id":2,"ok":true,"tag":")" + answer_tag(other) + R"(","value":)" + other + "}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(repeated_resolve_envelope(7, 2, c.value, c.held), c.envelope) << c.held;
  }
}

TEST(IpcMessage, DeliveryScriptPassesTheEnvelopeAsOneStringLiteral) {
  // Holds what could end a string or a script element early: quotes, a backslash, line breaks, a
  // closing tag, and U+2028 and U+2029, which JavaScript string literals did not always allow.
  const std::string hostile = "\");alert(1);(\"\\\n\r</script>\u2028\u2029'`${x}";
  const std::string envelope = reject_envelope(1, 1, hostile);
  const std::string script = delivery_script(envelope);
  const std::string prefix = "window.__SORVANTA_SHELL_RECEIVE__(";
  ASSERT_TRUE(script.starts_with(prefix));
  ASSERT_TRUE(script.ends_with(");"));
  // Cuts off the prefix and the two characters of ");", which leaves the literal with its quotes.
  const std::string literal = script.substr(prefix.size(), script.size() - prefix.size() - 2);
  // Only printable ASCII may remain, so line breaks and the bytes of U+2028 have to arrive as
  // escapes.
  for (char c : literal) {
    EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << static_cast<int>(c);
  }
  // A JSON string literal is also a JavaScript one: it must read back as exactly the envelope.
  auto read_back = parse_json(literal);
  ASSERT_TRUE(read_back && read_back->is_string());
  EXPECT_EQ(read_back->get<std::string>(), envelope);
  // The text was escaped twice, once into the envelope and once into the literal; this undoes the
  // inner layer.
  EXPECT_EQ(json::parse(envelope)["error"], hostile);
}

TEST(IpcMessage, InvalidUtf8InAnErrorNeverBreaksTheEnvelope) {
  // The byte 0xff never occurs in valid UTF-8. The error must still arrive as a string, but its
  // exact text is left open.
  const std::string envelope = reject_envelope(1, 1, "bad \xff byte");
  auto parsed = parse_json(envelope);
  ASSERT_TRUE(parsed);
  EXPECT_TRUE((*parsed)["error"].is_string());
}

}  // namespace
}  // namespace sorvanta
