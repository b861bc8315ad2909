// Drives the updater's own download and verification code outside the app,
// so that the scripts beside it can compare them with curl and minisign.
//
//   updater_bench download <url>                    fetch into memory, print bytes and seconds
//   updater_bench verify <file> <signature file> <public key file>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "core/config.h"
#include "updater/curl_update_http.h"
#include "updater/package_download.h"
#include "updater/package_verification.h"

namespace {

std::string read_file(const char* path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
  file.seekg(0);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The package read as minisign reads it: one copy out of the file, block by block, into memory
// nobody filled first (the updater holds the whole package, so the blocks land side by side).
struct Package {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t size = 0;
};

Package read_package(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return {};
  std::fseek(file, 0, SEEK_END);
  Package package{nullptr, static_cast<std::size_t>(std::ftell(file))};
  std::fseek(file, 0, SEEK_SET);
  package.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(package.size);
  constexpr std::size_t block = 65536;
  std::size_t done = 0;
  while (done < package.size) {
    const std::size_t got =
        std::fread(package.bytes.get() + done, 1, std::min(block, package.size - done), file);
    if (got == 0) break;
    done += got;
  }
  std::fclose(file);
  package.size = done;
  return package;
}

std::string base64(const std::string& bytes) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int s : {18, 12, 6, 0}) out += alphabet[(v >> s) & 63];
  }
  const std::size_t left = bytes.size() - i;
  if (left > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (left == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += left == 2 ? alphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int download(const char* url) {
  sorvanta::CurlUpdateHttp http(sorvanta::app_config());
  sorvanta::UpdaterRuntime runtime;
  runtime.http = &http;
  runtime.now = [] { return std::chrono::steady_clock::now(); };
  runtime.pause = [](std::chrono::milliseconds) {};
  std::size_t records = 0;
  const auto start = std::chrono::steady_clock::now();
  auto package = sorvanta::download_package(sorvanta::DownloadPlan{url}, runtime,
                                            [&](const sorvanta::DownloadProgress&) { ++records; });
  const double elapsed = seconds_since(start);
  if (!package) {
    std::fprintf(stderr, "download failed: %s\n", package.error().c_str());
    return 1;
  }
  std::printf("bytes=%zu seconds=%.3f records=%zu\n", package->bytes.size(), elapsed, records);
  return 0;
}

int verify(const char* file, const char* signature_file, const char* public_key_file) {
  const std::string signature = base64(read_file(signature_file));
  const std::string key = base64(read_file(public_key_file));
  const auto start = std::chrono::steady_clock::now();
  const Package package = read_package(file);
  const double read_seconds = seconds_since(start);
  auto verified =
      sorvanta::verify_update_package({package.bytes.get(), package.size}, signature, key);
  const double elapsed = seconds_since(start);
  if (!verified) {
    std::fprintf(stderr, "verification failed: %s\n", verified.error().c_str());
    return 1;
  }
  std::printf("bytes=%zu seconds=%.3f read=%.3f\n", package.size, elapsed, read_seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "download" && argc == 3) return download(argv[2]);
  if (mode == "verify" && argc == 5) return verify(argv[2], argv[3], argv[4]);
  std::fprintf(stderr, "usage: updater_bench download <url> | verify <file> <sig> <pub>\n");
  return 2;
}
