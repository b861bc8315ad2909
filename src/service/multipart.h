#pragma once

#include <string>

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

// Four random 16-digit lower-case hexadecimal numbers joined by "-".
std::string random_multipart_boundary();

// Encodes exactly one file part. Quotes, CR and LF in the names are
// percent-encoded so a name cannot end its header line or its quoted text.
MultipartBody encode_multipart(const MultipartFile& file, const std::string& boundary);

}  // namespace sorvanta
