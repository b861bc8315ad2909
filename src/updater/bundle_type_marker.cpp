#include "updater/bundle_type_marker.h"

#include <cstddef>

namespace sorvanta {
namespace {

constexpr std::size_t kPrefixLength = 24;
constexpr std::size_t kMarkerLength = kPrefixLength + 3;

// Read-only data that the packaging step overwrites in the linked file.
[[gnu::used]] const char kBundleTypeMarker[] = "<~sorvanta-bundle-type~>___";

std::string read_marker(std::size_t length) {
  const char* marker = kBundleTypeMarker;
  // Hides what the pointer points at, so the compiler cannot fold the bytes
  // it saw at compile time into the program.
  asm volatile("" : "+r"(marker));
  return std::string(marker, length);
}

}  // namespace

std::string bundle_type_marker() { return read_marker(kMarkerLength); }

std::string bundle_type_marker_prefix() { return read_marker(kPrefixLength); }

}  // namespace sorvanta
