// Upload image preparation and remote file save, timed in-process, for
// comparison with ImageMagick and curl by run.sh. The save needs the build's
// fake service running (run.sh starts it).
//   files_bench prepare <input> <extension> <output>
//   files_bench save <url> <pdf|video> <destination>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/config.h"
#include "files/file_dialogs.h"
#include "files/files_commands.h"
#include "files/files_env.h"
#include "files/upload_image.h"

using namespace sorvanta;
using Clock = std::chrono::steady_clock;

namespace {

// Answers every save dialog with one path.
class FixedDialogs final : public FileDialogs {
 public:
  // The destination is fixed when the object is built, so one instance serves one benchmark run.
  explicit FixedDialogs(std::filesystem::path path) : path_(std::move(path)) {}
  std::optional<std::filesystem::path> pick_file(const std::string&,
                                                 const std::vector<FileFilter>&) override {
    return path_;
  }
  // Because a path comes back at once, no user's thinking time enters the figure that save()
  // measures.
  std::optional<std::filesystem::path> save_file(const std::string&, const std::string&,
                                                 const std::vector<FileFilter>&) override {
    return path_;
  }

 private:
  std::filesystem::path path_;
};

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The input is read before the clock starts and the output written after it stops, so the printed
// seconds cover prepare_upload_image alone, without disk time.
int prepare(const char* input, const char* extension, const char* output) {
  std::ifstream in(input, std::ios::binary);
  // The empty braces stand for the end-of-stream iterator. An input that cannot be opened yields
  // an empty vector, which is still handed on to be prepared.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  Clock::time_point start = Clock::now();
  Outcome<std::vector<std::uint8_t>> jpeg = prepare_upload_image(bytes, extension);
  double took = seconds_since(start);
  if (!jpeg) {
    std::fprintf(stderr, "prepare failed: %s\n", jpeg.error().c_str());
    return 1;
  }
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the result line is printed.
  std::ofstream(output, std::ios::binary)
      .write(reinterpret_cast<const char*>(jpeg->data()),
             static_cast<std::streamsize>(jpeg->size()));
  std::printf("seconds=%.3f bytes=%zu\n", took, jpeg->size());
  return 0;
}

int save(const char* url, const char* kind, const char* destination) {
  AppConfig config = app_config();
  FixedDialogs dialogs(destination);
  FilesEnv env;
  env.config = &config;
  env.dialogs = &dialogs;
  // The span holds the whole call: the dialog's instant answer, the transfer and the writing of
  // the file.
  Clock::time_point start = Clock::now();
  auto saved = save_remote_file(env, url, "bench", kind);
  double took = seconds_since(start);
  // The result has two layers: the outer one carries an error text, the inner one is empty when
  // there was no error but nothing was saved, which is reported as cancelled.
  if (!saved || !*saved) {
    std::fprintf(stderr, "save failed: %s\n", saved ? "cancelled" : saved.error().c_str());
    return 1;
  }
  std::printf("seconds=%.3f bytes=%llu\n", took, static_cast<unsigned long long>((*saved)->bytes));
  return 0;
}

}  // namespace

// Five arguments are the program name, the mode and its three operands. Wrong usage exits with 2
// and a failed run with 1, so a calling script can tell them apart.
int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "prepare" && argc == 5) return prepare(argv[2], argv[3], argv[4]);
  if (mode == "save" && argc == 5) return save(argv[2], argv[3], argv[4]);
  std::fprintf(stderr,
               "usage: files_bench prepare <input> <ext> <output> | save <url> <kind> <dest>\n");
  return 2;
}
