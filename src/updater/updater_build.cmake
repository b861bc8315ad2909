# Build steps of the updater, included at the end of src/CMakeLists.txt.

# ZIP packages are inflated with zlib.
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
target_link_libraries(sorvanta_updater PUBLIC PkgConfig::ZLIB)

# A throw-away minisign key pair, made once per build directory. Test and demo
# builds compile its public half in; the native tests sign their fixtures with
# its secret half. Release builds take their key from SORVANTA_UPDATER_PUBKEY.
find_program(SORVANTA_MINISIGN minisign)
set(_key_dir ${CMAKE_BINARY_DIR}/updater-signing)
set(_public ${_key_dir}/minisign.pub)
set(_secret ${_key_dir}/minisign.key)
if(SORVANTA_MINISIGN AND NOT EXISTS ${_public})
  file(MAKE_DIRECTORY ${_key_dir})
  execute_process(COMMAND ${SORVANTA_MINISIGN} -G -W -p ${_public} -s ${_secret}
                  RESULT_VARIABLE _made OUTPUT_QUIET ERROR_QUIET)
  if(NOT _made EQUAL 0)
    message(FATAL_ERROR "minisign could not make the updater test key pair")
  endif()
endif()
if(EXISTS ${_public})
  execute_process(COMMAND base64 -w0 ${_public} OUTPUT_VARIABLE _throwaway_key
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(SORVANTA_FLAVOR STREQUAL "release" AND _throwaway_key
   AND SORVANTA_UPDATER_PUBKEY STREQUAL _throwaway_key)
  # A build directory switched to release must not keep the test key.
  set(SORVANTA_UPDATER_PUBKEY "" CACHE STRING "Updater minisign public key (base64)" FORCE)
  configure_file(${PROJECT_SOURCE_DIR}/src/core/build_settings.h.in
                 ${CMAKE_BINARY_DIR}/generated/core/build_settings.h @ONLY)
endif()
if(NOT SORVANTA_FLAVOR STREQUAL "release")
  if(NOT EXISTS ${_public})
    message(FATAL_ERROR "test and demo builds need minisign for their updater key")
  endif()
  if(NOT SORVANTA_UPDATER_PUBKEY STREQUAL _throwaway_key)
    set(SORVANTA_UPDATER_PUBKEY "${_throwaway_key}" CACHE STRING "Updater minisign public key (base64)"
        FORCE)
    configure_file(${PROJECT_SOURCE_DIR}/src/core/build_settings.h.in
                   ${CMAKE_BINARY_DIR}/generated/core/build_settings.h @ONLY)
  endif()
endif()
# Only test builds stand for a Windows package. The demo shows what a Linux
# user gets: an updater unavailable on this platform, with no update offered.
if(SORVANTA_FLAVOR STREQUAL "test")
  # The launcher records what it would start.
  set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/installer_launcher.cpp APPEND PROPERTY
               COMPILE_DEFINITIONS
               SORVANTA_INSTALLER_RECORD_FILE="${CMAKE_BINARY_DIR}/updater-installer-starts.jsonl")

  # The packaging step's mark: the NSIS package.
  add_custom_command(TARGET sorvanta-studio POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:sorvanta-studio> -DCODE=NSS
            -P ${CMAKE_CURRENT_LIST_DIR}/mark_bundle_type.cmake
    VERBATIM)
endif()
file(WRITE ${CMAKE_BINARY_DIR}/generated/updater/signing_fixture_paths.h
  "#pragma once\n"
  "// Generated: where the native tests find minisign and the build's throw-away key pair.\n"
  "#define SORVANTA_MINISIGN_PROGRAM \"${SORVANTA_MINISIGN}\"\n"
  "#define SORVANTA_SIGNING_PUBLIC_KEY_FILE \"${_public}\"\n"
  "#define SORVANTA_SIGNING_SECRET_KEY_FILE \"${_secret}\"\n")
