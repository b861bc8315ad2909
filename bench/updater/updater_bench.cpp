// Drives the updater's own download and verification code outside the app,
// so that the scripts beside it can compare them with curl and minisign.
//
//   updater_bench download <url>                    fetch into memory, print bytes and seconds
//   updater_bench verify <file> <signature file> <public key file>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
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

// The package held as the download holds it: the file read block by block into one small
// buffer, as minisign reads it, and each block appended to one allocation of the package's size,
// as the download appends each chunk. Reading straight into that allocation would leave pages
// that only the kernel wrote, and on a virtual machine the program's first touch of each such
// page can trap: the verification after would pay for the reading.
sorvanta::PackageBytes read_package(const char* path) {
  sorvanta::PackageBytes package;
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return package;
  std::fseek(file, 0, SEEK_END);
  package.reserve(static_cast<std::size_t>(std::ftell(file)));
  std::fseek(file, 0, SEEK_SET);
  std::array<std::uint8_t, 65536> block;
  std::size_t got = 0;
  while ((got = std::fread(block.data(), 1, block.size(), file)) > 0) {
    package.insert(package.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
  }
  std::fclose(file);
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
  const sorvanta::PackageBytes package = read_package(file);
  const double read_seconds = seconds_since(start);
  const auto call_start = std::chrono::steady_clock::now();
  auto verified = sorvanta::verify_update_package(package, signature, key);
  const double call_seconds = seconds_since(call_start);
  const double elapsed = seconds_since(start);
  if (!verified) {
    std::fprintf(stderr, "verification failed: %s\n", verified.error().c_str());
    return 1;
  }
  std::printf("bytes=%zu seconds=%.3f read=%.3f call=%.3f\n", package.size(), elapsed, read_seconds,
              call_seconds);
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
