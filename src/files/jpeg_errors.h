#pragma once

// libjpeg reports fatal errors by calling back; the coding steps are left
// with longjmp to the point set on `jump`, and warnings are not printed.
#include <csetjmp>

// jpeglib.h uses FILE and size_t without including their headers.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace sorvanta {

struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] inline void leave_jpeg_on_error(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

inline void drop_jpeg_message(j_common_ptr) {}

// Sets up `errors` and answers the manager to give libjpeg.
inline jpeg_error_mgr* jpeg_error_manager(JpegErrors& errors) {
  jpeg_error_mgr* manager = jpeg_std_error(&errors.base);
  manager->error_exit = leave_jpeg_on_error;
  manager->output_message = drop_jpeg_message;
  return manager;
}

}  // namespace sorvanta
