/*
 * Reads a regular file into memory if its size lies within the given bounds. The path is inspected
 * first, then opened, and the size and type that count are taken from the open descriptor. Only
 * then does read_up_to fetch the bytes. Every refusal is returned as a status through failed, with
 * system text where an errno is passed.
 */
#include "files/picked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/os_error.h"

namespace sorvanta {
namespace {

// Callers pass errno as an argument, so it is read before closing the descriptor can change it.
// Zero leaves the cause empty.
PickedFile failed(PickedFileStatus status, int error = 0) {
  PickedFile out;
  out.status = status;
  if (error != 0) out.cause = os_error_text(error);
  return out;
}

// Owns the descriptor and closes it on every return path. Copying is disabled because two owners
// would close the same number twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads until the end or `cap` bytes, sized for the expected length and
// growing only if the file grew meanwhile.
PickedFile read_up_to(int fd, std::uint64_t expected, std::uint64_t cap) {
  PickedFile out;
  // The extra byte lets an unchanged file end without growing the buffer: for 1000 bytes the
  // buffer holds 1001, and the next read returns 0. It also keeps the buffer from starting empty,
  // which doubling could not enlarge.
  out.bytes.resize(static_cast<std::size_t>(std::min(expected + 1, cap)));
  std::size_t filled = 0;
  for (;;) {
    if (filled == out.bytes.size()) {
      if (filled >= cap) break;
      out.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(cap, filled * 2)));
    }
    ssize_t got = ::read(fd, out.bytes.data() + filled, out.bytes.size() - filled);
    // A signal interrupted the read before any data arrived, so it is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failed(PickedFileStatus::ReadFailed, errno);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  out.bytes.resize(filled);
  out.status = PickedFileStatus::Read;
  return out;
}

}  // namespace

PickedFile read_picked_file(const std::filesystem::path& path, std::uint64_t smallest,
                            std::uint64_t largest) {
  struct stat seen {};
  if (::lstat(path.c_str(), &seen) != 0) return failed(PickedFileStatus::InspectFailed, errno);
  if (!S_ISREG(seen.st_mode)) return failed(PickedFileStatus::NotRegular);

  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    // With O_NOFOLLOW, ELOOP is how open reports a link at the end of the path, so it gets the
    // same status as the check above.
    return errno == ELOOP ? failed(PickedFileStatus::NotRegular)
                          : failed(PickedFileStatus::ReadFailed, errno);
  }
  struct stat opened {};
  if (::fstat(file.get(), &opened) != 0) return failed(PickedFileStatus::InspectFailed, errno);
  if (!S_ISREG(opened.st_mode)) return failed(PickedFileStatus::NotRegular);
  auto size = static_cast<std::uint64_t>(opened.st_size);
  if (size > largest) return failed(PickedFileStatus::TooLarge);
  if (size < smallest) return failed(PickedFileStatus::TooSmall);
  return read_up_to(file.get(), size, largest + 1);
}

}  // namespace sorvanta
