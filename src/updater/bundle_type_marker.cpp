#include "updater/bundle_type_marker.h"

#include <array>

namespace sorvanta {
namespace {

constexpr std::size_t kPrefixLength = 24;

// Overwritten in the linked file, so it is read through a volatile pointer:
// the compiler must not fold the compile-time bytes into the tests below.
[[gnu::used]] const char kBundleTypeMarker[] = "<~sorvanta-bundle-type~>___";

}  // namespace

std::string_view bundle_type_marker() {
  static const std::array<char, kPrefixLength + 3> copy = [] {
    std::array<char, kPrefixLength + 3> bytes{};
    const volatile char* source = kBundleTypeMarker;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = source[i];
    return bytes;
  }();
  return std::string_view(copy.data(), copy.size());
}

std::string_view bundle_type_marker_prefix() {
  return std::string_view(kBundleTypeMarker, kPrefixLength);
}

}  // namespace sorvanta
