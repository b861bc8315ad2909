#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/outcome.h"

namespace sorvanta {

// The hidden file a download is written to before it takes the name the user
// chose. It is created beside the chosen file, never over an existing one,
// and created, renamed and removed through one handle on the folder, so a
// folder renamed or swapped meanwhile cannot redirect any of these steps.
// Failures carry the system's own text. Dropping the object closes it and
// leaves the file where it is; remove() or commit() decide its fate.
class TempDownload {
 public:
  static Outcome<TempDownload> create(const std::filesystem::path& chosen);

  TempDownload(TempDownload&& other) noexcept;
  TempDownload& operator=(TempDownload&&) = delete;
  TempDownload(const TempDownload&) = delete;
  ~TempDownload();

  const std::string& name() const { return temp_name_; }

  Outcome<Done> write(const char* data, std::size_t size);
  // Forces the written data to the storage device.
  Outcome<Done> sync();
  // Closes the file and renames it onto the chosen name, replacing a file there.
  Outcome<Done> commit();
  void remove();

 private:
  TempDownload(int folder, int file, std::string temp_name, std::string final_name);
  void close_file();

  int folder_ = -1;
  int file_ = -1;
  std::string temp_name_;
  std::string final_name_;
};

}  // namespace sorvanta
