#pragma once

#include <sys/random.h>

#include <cstddef>
#include <string>

#include "core/outcome.h"

namespace sorvanta {

// One file part of a multipart/form-data upload (RFC 7578).
struct MultipartFile {
  std::string field_name;    // e.g. "file"
  std::string file_name;     // sent in the part's Content-Disposition
  std::string content_type;  // e.g. "image/jpeg"
  std::string bytes;
};

// A body ready for ApiRequest: the encoded bytes and the content type that
// names the boundary.
struct MultipartBody {
  std::string bytes;
  std::string content_type;
};

// Where random bytes come from, called as getrandom(2) is: the number of
// bytes filled, or -1 with errno set.
using RandomSource = ssize_t (*)(void* out, std::size_t size, unsigned flags);

// Four random 16-digit lower-case hexadecimal numbers joined by "-". Fails
// when the random source does, rather than waiting on it forever.
Outcome<std::string> random_multipart_boundary(RandomSource source = ::getrandom);

// Encodes exactly one file part. Quotes, CR and LF in the names are
// percent-encoded so a name cannot end its header line or its quoted text.
MultipartBody encode_multipart(const MultipartFile& file, const std::string& boundary);

}  // namespace sorvanta
