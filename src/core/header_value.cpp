/*
 * Scans byte by byte, refusing at the first bad one; an empty value passes.
 */
#include "core/header_value.h"

namespace sorvanta {

bool header_value_allowed(std::string_view value) {
  for (char c : value) {
    auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != 0x09) || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace sorvanta
