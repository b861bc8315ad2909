#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "files/command_fixture.h"

namespace sorvanta::testing {
namespace {

constexpr std::uint64_t kPdfLimit = 67'108'864;

std::string generated(const std::string& host, const std::string& name, std::uint64_t bytes,
                      const std::string& extra = "") {
  return "https://" + host + "/generated/" + name + "?bytes=" + std::to_string(bytes) + extra;
}

class SaveRemoteFileTest : public FilesCommandTest {
 protected:
  Answer save(const std::string& url, const std::string& kind = "pdf",
              const std::string& suggested = "Script") {
    return call("save_remote_file", {{"url", url}, {"suggestedName", suggested}, {"kind", kind}});
  }

  // Hidden download files left in the folder.
  std::vector<std::string> temp_files() const {
    std::vector<std::string> out;
    for (const std::string& name : dir.names()) {
      if (name.starts_with(".") && name.ends_with(".download")) out.push_back(name);
    }
    return out;
  }
};

TEST_F(SaveRemoteFileTest, SavesAPdfAndAVideoWhereTheUserChose) {
  dialogs.answer = dir / "Harbour Lights.pdf";
  Answer pdf = save("https://sorvanta-media.cos.test/files/harbour-lights-script.pdf", "pdf",
                    "  Harbour Lights: Script?.pdf ");
  ASSERT_TRUE(pdf.ok) << pdf.error;
  EXPECT_EQ(dialogs.suggested_name, "Harbour Lights_ Script_.pdf");
  EXPECT_EQ(dialogs.filters.at(0).name, "PDF");
  EXPECT_EQ(dialogs.filters.at(0).extensions, std::vector<std::string>{"pdf"});
  std::string saved = read_file(dir / "Harbour Lights.pdf");
  EXPECT_TRUE(saved.starts_with("%PDF-"));
  EXPECT_EQ(pdf.value.dump(), "{\"bytes\":" + std::to_string(saved.size()) + ",\"path\":" +
                                  json((dir / "Harbour Lights.pdf").string()).dump() + "}");

  dialogs.answer = dir / "Episode 1";  // the chosen name is used as it is
  Answer video = save("https://veltrop.test/files/harbour-lights-episode-1.mp4", "video", "Ep 1");
  ASSERT_TRUE(video.ok) << video.error;
  EXPECT_EQ(dialogs.filters.at(0).name, "MP4");
  EXPECT_EQ(video.value.at("bytes"), read_file(dir / "Episode 1").size());
  EXPECT_TRUE(temp_files().empty());

  // The file hosts hear none of the service's headers, and never the token.
  json sent = requests("host=veltrop.test");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(record_header(sent[0], "authorization"), std::nullopt);
  EXPECT_EQ(record_header(sent[0], "x-app-id"), std::nullopt);
  EXPECT_EQ(record_header(sent[0], "user-agent"), std::nullopt);
}

TEST_F(SaveRemoteFileTest, RefusedAddressesOpenNoDialogAndCancelSendsNothing) {
  EXPECT_EQ(save("https://example.com/a.pdf").error, "Sorvanta returned an untrusted file URL");
  EXPECT_EQ(save("not a url").error, "Sorvanta returned an invalid file URL");
  EXPECT_EQ(dialogs.opened, 0);

  Answer cancelled = save("https://veltrop.test/files/harbour-lights-script.pdf");
  ASSERT_TRUE(cancelled.ok);
  EXPECT_TRUE(cancelled.value.is_null());
  EXPECT_EQ(dialogs.opened, 1);
  EXPECT_EQ(requests().size(), 0u);
}

TEST_F(SaveRemoteFileTest, RepliesThatAreNotTheFileFailBeforeAnythingIsWritten) {
  service.script(
      {{"host", "veltrop.test"},
       {"path", "/files/moved.pdf"},
       {"reply",
        {{"status", 302},
         {"headers", {{"location", "https://veltrop.test/files/harbour-lights-script.pdf"}}},
         {"body", ""}}}});
  struct Case {
    std::string url;
    std::string kind;
    std::string error;
  } cases[] = {
      {"https://veltrop.test/files/moved.pdf", "pdf", "Sorvanta file download returned 302 Found"},
      {"https://veltrop.test/files/nothing-here.pdf", "pdf",
       "Sorvanta file download returned 404 Not Found"},
      {generated("veltrop.test", "big.pdf", kPdfLimit + 1), "pdf",
       "The Sorvanta file is larger than the desktop safety limit"},
      {generated("veltrop.test", "clip.MP4", 100, "&type=application/octet-stream"), "video",
       "Sorvanta returned an unexpected video file"},
      {generated("veltrop.test", "clip", 100, "&type=text/html"), "video",
       "Sorvanta returned an unexpected video file"},
  };
  for (const Case& c : cases) {
    dialogs.answer = dir / "out.bin";
    EXPECT_EQ(save(c.url, c.kind).error, c.error) << c.url;
    EXPECT_TRUE(dir.names().empty()) << c.url;
  }
  // The redirect was answered, not followed.
  EXPECT_EQ(requests("path=/files/harbour-lights-script.pdf").size(), 0u);
}

TEST_F(SaveRemoteFileTest, VideoIsRecognisedByTypeOrByItsAddress) {
  struct Case {
    std::string url;
  } cases[] = {
      {generated("veltrop.test", "clip.mov", 100, "&type=application/octet-stream")},
      {generated("media.sorvanta.test", "clip", 100, "&type=Video/WebM")},
      {generated("sorvanta-media.cos.test", "clip.m4v", 100, "&type=")},
  };
  for (const Case& c : cases) {
    dialogs.answer = dir / "clip.mp4";
    Answer a = save(c.url, "video");
    ASSERT_TRUE(a.ok) << c.url << ": " << a.error;
    EXPECT_EQ(a.value.at("bytes"), 100);
  }
}

TEST_F(SaveRemoteFileTest, PdfSizeLimitAndContentCheck) {
  struct Case {
    std::string url;
    const char* error;  // nullptr: saved
  } cases[] = {
      {generated("veltrop.test", "exact.pdf", kPdfLimit), nullptr},
      // Without a declared length the running total catches it.
      {generated("veltrop.test", "over.pdf", kPdfLimit + 1, "&chunked=1"),
       "The Sorvanta file is larger than the desktop safety limit"},
      {generated("veltrop.test", "empty.pdf", 0), "Sorvanta returned an invalid file"},
      {generated("veltrop.test", "short.pdf", 4, "&head=%25PDF"),
       "Sorvanta returned an invalid file"},
      {generated("veltrop.test", "html.pdf", 500, "&head=%3Chtml%3E"),
       "Sorvanta returned an invalid file"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir / "Script.pdf");
    dialogs.answer = dir / "Script.pdf";
    Answer a = save(c.url);
    if (c.error == nullptr) {
      ASSERT_TRUE(a.ok) << a.error;
      EXPECT_EQ(a.value.at("bytes"), kPdfLimit);
      EXPECT_EQ(std::filesystem::file_size(dir / "Script.pdf"), kPdfLimit);
    } else {
      EXPECT_EQ(a.error, c.error) << c.url;
      EXPECT_TRUE(dir.names().empty()) << c.url;  // the temporary file is gone too
    }
  }
}

TEST_F(SaveRemoteFileTest, AnExistingFileIsReplacedOnlyBySuccess) {
  auto target = dir.write("Script.pdf", "old content");
  dialogs.answer = target;
  EXPECT_FALSE(save(generated("veltrop.test", "bad.pdf", 10, "&head=nope")).ok);
  EXPECT_FALSE(save("https://veltrop.test/files/missing.pdf").ok);
  EXPECT_EQ(read_file(target), "old content");

  Answer a = save(generated("veltrop.test", "good.pdf", 1000));
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_EQ(std::filesystem::file_size(target), 1000u);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"Script.pdf"});
}

TEST_F(SaveRemoteFileTest, AnInterruptedTransferLeavesItsTemporaryFile) {
  std::string body = "%PDF-" + std::string(200'000, 'z');
  service.script({{"host", "veltrop.test"},
                  {"path", "/files/cut.pdf"},
                  {"reply",
                   {{"status", 200},
                    {"body", body},
                    {"headers", {{"content-type", "application/pdf"}}},
                    {"drop", "mid-body"}}}});
  auto target = dir.write("Script.pdf", "old content");
  dialogs.answer = target;
  Answer a = save("https://veltrop.test/files/cut.pdf");
  EXPECT_TRUE(a.error.starts_with("file download was interrupted: ")) << a.error;
  EXPECT_EQ(read_file(target), "old content");
  ASSERT_EQ(temp_files().size(), 1u);
  EXPECT_TRUE(temp_files()[0].starts_with(".Script.pdf."));
}

TEST_F(SaveRemoteFileTest, AFailedWriteOrRenameRemovesTheTemporaryFile) {
  // The chosen path is a folder: the final rename fails.
  std::filesystem::create_directory(dir / "Taken.pdf");
  dialogs.answer = dir / "Taken.pdf";
  Answer rename = save(generated("veltrop.test", "ok.pdf", 1000));
  EXPECT_EQ(rename.error, "could not finish the selected file: Is a directory");
  EXPECT_TRUE(temp_files().empty());

  // A file size limit makes the write fail part way.
  dialogs.answer = dir / "Limited.pdf";
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 100'000;
  setrlimit(RLIMIT_FSIZE, &small);
  Answer write = save(generated("veltrop.test", "big.pdf", 1'000'000));
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(write.error, "could not save the Sorvanta file: File too large");
  EXPECT_TRUE(temp_files().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "Limited.pdf"));

  // A folder that does not exist: nothing can be prepared there.
  dialogs.answer = dir / "missing" / "Script.pdf";
  EXPECT_EQ(save(generated("veltrop.test", "ok.pdf", 1000)).error,
            "could not prepare the selected save location: No such file or directory");
}

}  // namespace
}  // namespace sorvanta::testing
