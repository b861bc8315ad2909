/*
 * Runs the file-picking upload commands end to end and checks both the answer and what went over
 * the wire. A test usually writes a file into `dir`, makes it the dialog's answer, calls a command
 * by name and then looks at the requests the service recorded. Image commands are expected to send
 * a freshly made JPEG under a generated name, document commands the original bytes under the
 * original name. Other tests pin down the order of the checks by making two things wrong at once
 * and seeing which error wins, or by counting opened dialogs and sent requests.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <regex>

#include "files/command_fixture.h"
#include "files/test_images.h"

namespace sorvanta::testing {
namespace {

// The one part of a recorded multipart body: its header lines and its bytes.
struct RecordedPart {
  // Header lines without the blank line that ends them.
  std::string head;
  std::string bytes;
};

// Takes the body apart using the boundary from the content type. The body must begin with the
// opening delimiter and end with the closing one, so everything after the first blank line and
// before the closing delimiter is the file. A second part would show up inside `bytes` and fail
// the comparisons made by the callers.
RecordedPart only_part(const json& record) {
  std::string content_type = record_header(record, "content-type").value_or("");
  std::smatch m;
  static const std::regex kType(
      R"(multipart/form-data; boundary=([0-9a-f]{16}-[0-9a-f]{16}-[0-9a-f]{16}-[0-9a-f]{16}))");
  // Four groups of 16 hex digits and three hyphens make a boundary of 67 characters, within the 70
  // that multipart allows.
  EXPECT_TRUE(std::regex_match(content_type, m, kType)) << content_type;
  std::string boundary = m[1];
  std::string body = base64_decode(record.at("bodyBase64"));
  std::string opening = "--" + boundary + "\r\n";
  std::string closing = "\r\n--" + boundary + "--\r\n";
  EXPECT_TRUE(body.starts_with(opening));
  EXPECT_TRUE(body.ends_with(closing));
  // The part's headers come first, so the first blank line ends them, even if the file has the
  // same four bytes further on.
  std::size_t head_end = body.find("\r\n\r\n");
  // With a 67-character boundary the opening takes 71 bytes and the closing 75. The 4 skipped
  // after `head_end` are the blank line itself.
  return {body.substr(opening.size(), head_end - opening.size()),
          body.substr(head_end + 4, body.size() - head_end - 4 - closing.size())};
}

// One command with its arguments, the request path it must use and the start of the file name it
// must send.
struct UploadCase {
  const char* command;
  json args;
  const char* path;
  const char* prefix;
};

TEST_F(FilesCommandTest, EachImageUploadPreparesAndSendsOneJpegPart) {
  // Language is given, absent or null across the rows. 2147483647 is the largest id accepted; the
  // range test below shows that one more is refused.
  const UploadCase cases[] = {
      {"select_and_upload_image", {{"language", "ja"}}, "/v1/oss/file", "sorvanta-reference"},
      {"select_and_upload_avatar", json::object(), "/v1/users/avatar", "sorvanta-avatar"},
      {"select_and_upload_character_reference",
       {{"characterId", 2147483647}, {"language", "de"}},
       "/v1/tobrel/drama/character/2147483647/reference",
       "sorvanta-character"},
      {"select_and_upload_feedback_screenshot",
       {{"language", nullptr}},
       "/v1/feedback/upload-screenshot",
       "sorvanta-feedback"},
      {"select_and_upload_storyboard_image",
       {{"storyboardId", 42}},
       "/v1/tobrel/drama/storyboard/42/upload-image",
       "sorvanta-storyboard"},
  };
  // The source is a PNG with alpha, so a JPEG in the request proves that the picture was converted
  // and not passed through. The upper-case extension must be accepted too.
  Bytes png = encode_png(noise(64, 48, 4));
  dialogs.answer = dir.write("Scan 7.PNG", std::string(png.begin(), png.end()));
  for (const UploadCase& c : cases) {
    // The token is taken after the reset and saved for the command to find, so the authorization
    // check below compares against this round's session.
    service.reset();
    std::string token = service.session_token();
    service_env.save_token(token);

    Answer a = call(c.command, c.args);
    ASSERT_TRUE(a.ok) << c.command << ": " << a.error;
    // The answer reports the name of the picked file, while the request carries a generated one.
    EXPECT_EQ(a.value.at("fileName"), "Scan 7.PNG") << c.command;
    EXPECT_EQ(a.value.at("response").at("status"), 200) << c.command;
    EXPECT_EQ(a.value.at("response").at("body").at("error"), 0) << c.command;
    EXPECT_EQ(dialogs.filters.at(0).name, "Sorvanta images");
    EXPECT_EQ(dialogs.filters.at(0).extensions,
              (std::vector<std::string>{"jpg", "jpeg", "png", "webp"}));

    json sent = requests(std::string("path=") + c.path);
    ASSERT_EQ(sent.size(), 1u) << c.command;
    EXPECT_EQ(sent[0].at("method"), "POST");
    EXPECT_EQ(record_header(sent[0], "authorization"), "Bearer " + token);
    // An absent or null language must be sent as "en".
    std::string language = c.args.contains("language") && c.args["language"].is_string()
                               ? c.args["language"].get<std::string>()
                               : "en";
    EXPECT_EQ(record_header(sent[0], "x-custom-lang"), language);
    RecordedPart part = only_part(sent[0]);
    // The sent name is the prefix, a hyphen, 16 hex digits and ".jpg"; nothing of the picked name
    // may appear in it.
    std::regex head(std::string(R"(Content-Disposition: form-data; name="file"; filename=")") +
                    c.prefix + R"(-[0-9a-f]{16}\.jpg"\r\nContent-Type: image/jpeg)");
    EXPECT_TRUE(std::regex_match(part.head, head)) << part.head;
    // FF D8 FF is the JPEG start marker and the first byte of the marker after it.
    EXPECT_TRUE(part.bytes.starts_with("\xFF\xD8\xFF")) << c.command;
  }
}

// No dialog answer is set, which stands for a cancelled picker. The session is removed as well, so
// a null answer instead of an auth error shows that cancelling ends the command before the session
// matters.
TEST_F(FilesCommandTest, CancelledPickerAnswersNullAndSendsNothing) {
  service_env.store.remove(kSessionService, kSessionAccount);
  for (const char* command : {"select_and_upload_image", "select_and_parse_document"}) {
    Answer a = call(command, json::object());
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_TRUE(a.value.is_null());
  }
  EXPECT_EQ(dialogs.opened, 2);
  EXPECT_EQ(requests().size(), 0u);
}

// Both calls run without a session. The good picture ends in the auth error and the broken one in
// the image error, which fixes the order of the two checks.
TEST_F(FilesCommandTest, WithoutSessionTheImageIsPreparedBeforeTheRefusal) {
  service_env.store.remove(kSessionService, kSessionAccount);
  Bytes jpeg = encode_jpeg(noise(32, 32, 3));
  dialogs.answer = dir.write("photo.jpg", std::string(jpeg.begin(), jpeg.end()));
  EXPECT_EQ(call("select_and_upload_avatar", json::object()).error, "SORVANTA_AUTH_REQUIRED");
  // A broken picture fails in preparation, before the session is looked at.
  dialogs.answer = dir.write("broken.jpg", std::string(100, 'x'));
  EXPECT_EQ(call("select_and_upload_avatar", json::object()).error, "SORVANTA_INVALID_IMAGE");
  EXPECT_EQ(dialogs.opened, 2);
  EXPECT_EQ(requests().size(), 0u);
}

// The ids are zero, one past the largest signed 32-bit value (2147483648) and the largest unsigned
// 64-bit value, which would turn into -1 if it were narrowed to a signed type. No dialog may open
// for any of them.
TEST_F(FilesCommandTest, IdsOutsideTheServiceRangeAreRefusedBeforeTheDialog) {
  struct Case {
    const char* command;
    const char* key;
    std::uint64_t id;
    const char* error;
  } cases[] = {
      {"select_and_upload_character_reference", "characterId", 0,
       "Choose a valid Sorvanta character"},
      {"select_and_upload_character_reference", "characterId", 2147483648u,
       "Choose a valid Sorvanta character"},
      {"select_and_upload_storyboard_image", "storyboardId", 0,
       "Choose a valid Sorvanta storyboard"},
      {"select_and_upload_storyboard_image", "storyboardId", 18446744073709551615u,
       "Choose a valid Sorvanta storyboard"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(call(c.command, {{c.key, c.id}}).error, c.error) << c.id;
  }
  EXPECT_EQ(dialogs.opened, 0);
}

// The contents are plain letters, so the names ending in .png do not match what is inside. The
// huge file is 10 MiB plus one byte (10 * 1048576 + 1) and must be reported by its size, not as an
// invalid picture.
TEST_F(FilesCommandTest, PickedFilesThatAreNotUsableImages) {
  struct Case {
    std::string name;
    std::string content;
    const char* error;
  } cases[] = {
      {"notes.txt", std::string(100, 'a'), "SORVANTA_INVALID_IMAGE"},
      {"tiny.png", std::string(63, 'a'), "SORVANTA_INVALID_IMAGE"},
      {"huge.png", std::string(10'485'761, 'a'), "SORVANTA_IMAGE_TOO_LARGE"},
  };
  for (const Case& c : cases) {
    dialogs.answer = dir.write(c.name, c.content);
    EXPECT_EQ(call("select_and_upload_image", json::object()).error, c.error) << c.name;
  }
  // Only the path is formed here and no file is written, so reading it must fail.
  dialogs.answer = dir / "missing.png";
  EXPECT_EQ(call("select_and_upload_image", json::object()).error, "SORVANTA_IMAGE_READ_FAILED");
  // A directory with an image's name exists but is no regular file, and it gets the invalid-image
  // error rather than the read error.
  std::filesystem::create_directory(dir / "folder.png");
  dialogs.answer = dir / "folder.png";
  EXPECT_EQ(call("select_and_upload_image", json::object()).error, "SORVANTA_INVALID_IMAGE");
  EXPECT_EQ(requests().size(), 0u);
}

// GCC says it builds with AddressSanitizer through a macro, clang through a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define SORVANTA_WITH_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has its own nested #if because a preprocessor without __has_feature could not
// parse it in the same condition as the defined() check.
#define SORVANTA_WITH_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef SORVANTA_WITH_ADDRESS_SANITIZER
// The macro ends up defined as 1 or 0 in every build, so code below tests it with #if, not #ifdef.
#define SORVANTA_WITH_ADDRESS_SANITIZER 0
#endif

// Holds the address space to what the process uses now plus `headroom`, for
// as long as it lives.
class AddressSpaceLimit {
 public:
  // Reads the current size from the VmSize line, which is in KiB. With "VmSize: 204800 kB" and 16
  // MiB of headroom the cap is 204800 * 1024 + 16777216 = 226492416 bytes; larger mappings then
  // fail as if memory had run out.
  explicit AddressSpaceLimit(std::uint64_t headroom) {
    getrlimit(RLIMIT_AS, &before_);
    std::ifstream status("/proc/self/status");
    std::string line;
    std::uint64_t used_kib = 0;
    while (std::getline(status, line)) {
      // substr(7) drops the label; stoull skips the blanks before the number and stops at the
      // unit.
      if (line.starts_with("VmSize:")) used_kib = std::stoull(line.substr(7));
    }
    rlimit limited = before_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    limited.rlim_cur = used_kib * 1024 + headroom;
    setrlimit(RLIMIT_AS, &limited);
  }
  // A copy would restore the limit a second time, possibly while another cap is meant to hold.
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &before_); }

 private:
  rlimit before_{};
};

// Decoded, the pictures need 4096 * 4096 * 4 bytes = 64 MiB, or 48 MiB with three channels,
// against 16 MiB of headroom. The command must turn the failed allocation into its normal error.
TEST_F(FilesCommandTest, NoMemoryForThePixelsIsAnAnswerNotACrash) {
#if SORVANTA_WITH_ADDRESS_SANITIZER
  // The sanitizer reserves its shadow memory up front and aborts where the
  // program would see a failed allocation.
  GTEST_SKIP() << "capping the address space needs a build without AddressSanitizer";
#endif
  // The pictures are encoded here, before any limit applies, and flat colour keeps the files
  // small.
  struct Case {
    const char* name;
    Bytes bytes;  // pictures of 48 to 64 MiB once decoded
  } cases[] = {
      {"big.png", encode_png(flat(4096, 4096, 4, 90))},
      {"big.jpg", encode_jpeg(flat(4096, 4096, 3, 90))},
      {"big.webp", encode_webp(flat(4096, 4096, 4, 90))},
  };
  for (const Case& c : cases) {
    dialogs.answer = dir.write(c.name, std::string(c.bytes.begin(), c.bytes.end()));
    // Declared outside the block so that the limit is lifted before the expectation runs, which
    // may itself need memory to report a failure.
    Answer a;
    {
      AddressSpaceLimit limit(16u << 20);
      a = call("select_and_upload_image", json::object());
    }
    EXPECT_EQ(a.error, "SORVANTA_INVALID_IMAGE") << c.name;
  }
  EXPECT_EQ(requests().size(), 0u);
}

// A reply with an error status is still a successful call whose answer carries status and body. A
// connection dropped before any reply gives an error instead.
TEST_F(FilesCommandTest, ServiceRefusalsAreResultsAndLostConnectionsAreNetworkErrors) {
  Bytes jpeg = encode_jpeg(noise(32, 32, 3));
  dialogs.answer = dir.write("photo.jpeg", std::string(jpeg.begin(), jpeg.end()));
  // The 413 comes with an HTML body and must be replaced by a JSON one with the image-too-large
  // code; the 500 already has JSON and must come through as it is.
  struct Case {
    json reply;
    int status;
    json body;
  } cases[] = {
      {{{"status", 413}, {"body", "<html>too large</html>"}},
       413,
       {{"error", 413}, {"message", "SORVANTA_IMAGE_TOO_LARGE"}}},
      {{{"status", 500}, {"json", {{"error", 500}, {"message", "boom"}}}},
       500,
       {{"error", 500}, {"message", "boom"}}},
  };
  for (const Case& c : cases) {
    service.script(
        {{"method", "POST"}, {"path", "/v1/oss/file"}, {"times", 1}, {"reply", c.reply}});
    Answer a = call("select_and_upload_image", json::object());
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_EQ(a.value.at("response").at("status"), c.status);
    EXPECT_EQ(a.value.at("response").at("body"), c.body);
  }
  // Dropping the connection before the response head leaves no status to hand on.
  service.script({{"path", "/v1/oss/file"}, {"reply", {{"drop", "before-head"}}}});
  EXPECT_EQ(call("select_and_upload_image", json::object()).error, "SORVANTA_NETWORK_ERROR");
}

// The sizes sit on the limits: 2097152 bytes (2 * 1024 * 1024) pass, one more is refused, and so
// is an empty file. "NOTES.MD" shows that the extension is matched without regard to case, and
// ".doc" that it must match in full.
TEST_F(FilesCommandTest, DocumentsAreSentUnchangedWithTheirTypeAndName) {
  struct Case {
    std::string name;
    std::size_t size;
    const char* content_type;  // nullptr: refused with `error`
    const char* error;
  } cases[] = {
      {"NOTES.MD", 200, "text/markdown", nullptr},
      {"Chapter one.txt", 2'097'152, "text/plain", nullptr},
      {"Draft.docx", 300, "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
       nullptr},
      {"big.txt", 2'097'153, nullptr, "The selected document must be between 1 byte and 2 MB"},
      {"empty.txt", 0, nullptr, "The selected document must be between 1 byte and 2 MB"},
      {"script.pdf", 10, nullptr, "Choose a .txt, .md, or .docx document"},
      {"script.doc", 10, nullptr, "Choose a .txt, .md, or .docx document"},
      {"README", 10, nullptr, "Choose a .txt, .md, or .docx document"},
  };
  for (const Case& c : cases) {
    // Starts each case afresh, so a refused document can be checked by finding no request at all.
    service.reset();
    service_env.save_token(service.session_token());
    // The docx case begins with "PK", the first bytes of a ZIP archive, which is what a .docx file
    // is.
    std::string content = (std::string(c.name).ends_with(".docx") ? "PK" : "# One\n");
    // Pads with 'w' up to the wanted size, or cuts the text down to nothing for the empty file.
    content.resize(c.size, 'w');
    dialogs.answer = dir.write(c.name, content);
    Answer a = call("select_and_parse_document", {{"language", "fr"}});
    json sent = requests("path=/v1/tobrel/drama/parse-doc");
    if (c.content_type == nullptr) {
      EXPECT_EQ(a.error, c.error) << c.name;
      EXPECT_EQ(sent.size(), 0u) << c.name;
      continue;
    }
    ASSERT_TRUE(a.ok) << c.name << ": " << a.error;
    EXPECT_EQ(a.value.at("fileName"), c.name);
    EXPECT_EQ(a.value.at("response").at("status"), 200) << c.name;
    EXPECT_TRUE(a.value.at("response").at("body").at("data").contains("docId"));
    ASSERT_EQ(sent.size(), 1u);
    RecordedPart part = only_part(sent[0]);
    EXPECT_EQ(part.head, "Content-Disposition: form-data; name=\"file\"; filename=\"" + c.name +
                             "\"\r\nContent-Type: " + c.content_type);
    // Compares every byte, so any conversion of line ends or encoding on the way would show.
    EXPECT_EQ(part.bytes, content) << c.name;
  }
  EXPECT_EQ(dialogs.filters.at(0).name, "Sorvanta documents");
  EXPECT_EQ(dialogs.filters.at(0).extensions, (std::vector<std::string>{"txt", "md", "docx"}));
}

// Quotes and line breaks are legal in POSIX file names but would end the quoted value or the
// header line if sent raw. They must go out as %22, %0D and %0A, while the space stays and the
// answer still gives the name unescaped.
TEST_F(FilesCommandTest, DocumentNameCannotBreakThePartHeader) {
  std::string name = "A \"quoted\"\r\nname.md";
  dialogs.answer = dir.write(name, "# One\ntext\n");
  Answer a = call("select_and_parse_document", json::object());
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_EQ(a.value.at("fileName"), name);
  RecordedPart part = only_part(requests("path=/v1/tobrel/drama/parse-doc").at(0));
  EXPECT_EQ(
      part.head,
      "Content-Disposition: form-data; name=\"file\"; filename=\"A %22quoted%22%0D%0Aname.md\""
      "\r\nContent-Type: text/markdown");
}

// A 400 from the service is a result, as with images, but a lost connection is reported as a
// sentence that ends in its cause.
TEST_F(FilesCommandTest, DocumentImportFailuresKeepTheirCauses) {
  dialogs.answer = dir.write("story.txt", "Chapter 1\nOnce.\n");
  service.script({{"path", "/v1/tobrel/drama/parse-doc"},
                  {"times", 1},
                  {"reply", {{"status", 400}, {"json", {{"error", 40001}, {"message", "bad"}}}}}});
  Answer refused = call("select_and_parse_document", json::object());
  ASSERT_TRUE(refused.ok) << refused.error;
  EXPECT_EQ(refused.value.at("response").at("status"), 400);

  service.script({{"path", "/v1/tobrel/drama/parse-doc"}, {"reply", {{"drop", "before-head"}}}});
  EXPECT_TRUE(call("select_and_parse_document", json::object())
                  .error.starts_with("could not import the selected document: "));

  service_env.store.remove(kSessionService, kSessionAccount);
  EXPECT_EQ(call("select_and_parse_document", json::object()).error, "SORVANTA_AUTH_REQUIRED");
  // The session is still missing here, yet the file error is the one reported: the document is
  // inspected before the session is looked at.
  dialogs.answer = dir / "gone.txt";
  EXPECT_EQ(call("select_and_parse_document", json::object()).error,
            "could not inspect the selected document: No such file or directory");
}

}  // namespace
}  // namespace sorvanta::testing
