#pragma once
// Runs the file commands through the real dispatcher against the fake
// service, with a dialog that answers what the test scripted.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/dispatcher.h"
#include "files/file_dialogs.h"
#include "files/temp_dir.h"
#include "support/fake_service.h"
#include "support/service_env.h"

namespace sorvanta::testing {

class ScriptedDialogs final : public FileDialogs {
 public:
  std::optional<std::filesystem::path> answer;  // nullopt: the user cancels
  int opened = 0;
  std::string suggested_name;
  std::vector<FileFilter> filters;

  std::optional<std::filesystem::path> pick_file(const std::string&,
                                                 const std::vector<FileFilter>& f) override {
    ++opened;
    filters = f;
    return answer;
  }
  std::optional<std::filesystem::path> save_file(const std::string&, const std::string& suggested,
                                                 const std::vector<FileFilter>& f) override {
    ++opened;
    suggested_name = suggested;
    filters = f;
    return answer;
  }
};

inline std::string base64_decode(const std::string& text) {
  static const std::string kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    std::size_t value = kAlphabet.find(c);
    if (value == std::string::npos) continue;  // padding
    bits = (bits << 6) | static_cast<unsigned>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

struct Answer {
  bool ok = false;
  json value;         // the resolved JSON
  std::string error;  // the rejection text
};

class FilesCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    service.reset();
    service_env.env.dialogs = &dialogs;
    service_env.save_token(service.session_token());
  }

  Answer call(const std::string& command, json args) {
    Answer answer;
    bool answered = false;
    CommandAnswer reply{[&](std::string text) {
                          answered = true;
                          answer.ok = true;
                          answer.value = json::parse(text);
                        },
                        [&](std::string error) {
                          answered = true;
                          answer.error = std::move(error);
                        }};
    // No task runner: the command runs inline and has answered on return.
    EXPECT_TRUE(dispatch_command(command, std::move(args), service_env.env, std::move(reply)));
    EXPECT_TRUE(answered) << command;
    return answer;
  }

  json requests(const std::string& query = "") { return service.requests(query); }

  FakeServiceControl& service = FakeServiceControl::instance();
  ServiceEnv service_env;
  ScriptedDialogs dialogs;
  TempDir dir;
};

}  // namespace sorvanta::testing
