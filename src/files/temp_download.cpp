/*
 * Writes a download under a temporary name and moves it to its final name with one rename. The
 * order is create, write, sync, commit, with remove as the way out after a failure; commit does
 * not sync by itself. The object owns a folder and a file descriptor, and -1 marks one it no
 * longer holds.
 */
#include "files/temp_download.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "files/download_names.h"
#include "files/os_error.h"

namespace sorvanta {
namespace {

Failure os_failure(int error) { return fail(os_error_text(error)); }

}  // namespace

Outcome<TempDownload> TempDownload::create(const std::filesystem::path& chosen) {
  std::string final_name = chosen.filename().native();
  // A path that ends in a slash has no file name and is reported as a directory.
  if (final_name.empty()) return os_failure(EISDIR);
  Outcome<std::filesystem::path> temp_path = temp_download_path(chosen);
  if (!temp_path) return temp_path.failure();
  std::string temp_name = temp_path->filename().native();

  std::filesystem::path folder_path = chosen.parent_path();
  // A bare name such as "a.pdf" has no parent, so the current folder is opened.
  if (folder_path.empty()) folder_path = ".";
  int folder = ::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return os_failure(errno);
  int file = ::openat(folder, temp_name.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) {
    // Saved first, because close may overwrite errno.
    int error = errno;
    ::close(folder);
    return os_failure(error);
  }
  return TempDownload(folder, file, std::move(temp_name), std::move(final_name));
}

TempDownload::TempDownload(int folder, int file, std::string temp_name, std::string final_name)
    : folder_(folder),
      file_(file),
      temp_name_(std::move(temp_name)),
      final_name_(std::move(final_name)) {}

// The -1 left behind keeps the other object's destructor from closing descriptors that now belong
// here.
TempDownload::TempDownload(TempDownload&& other) noexcept
    : folder_(std::exchange(other.folder_, -1)),
      file_(std::exchange(other.file_, -1)),
      temp_name_(std::move(other.temp_name_)),
      final_name_(std::move(other.final_name_)) {}

TempDownload::~TempDownload() {
  close_file();
  if (folder_ >= 0) ::close(folder_);
}

void TempDownload::close_file() {
  if (file_ >= 0) ::close(std::exchange(file_, -1));
}

Outcome<Done> TempDownload::write(const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(file_, data, size);
    // An interrupted call wrote nothing, so the same bytes are tried again; a short write moves on
    // by what was taken.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return os_failure(errno);
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return Done{};
}

Outcome<Done> TempDownload::sync() {
  if (::fsync(file_) != 0) return os_failure(errno);
  return Done{};
}

Outcome<Done> TempDownload::commit() {
  // Given up before the close, so the destructor cannot close the same number twice, even when
  // this close fails.
  int fd = std::exchange(file_, -1);
  if (::close(fd) != 0 && errno != EINTR) return os_failure(errno);
  if (::renameat(folder_, temp_name_.c_str(), folder_, final_name_.c_str()) != 0) {
    return os_failure(errno);
  }
  return Done{};
}

void TempDownload::remove() {
  close_file();
  ::unlinkat(folder_, temp_name_.c_str(), 0);
}

}  // namespace sorvanta
