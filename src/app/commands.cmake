# Turns commands.json, the one list of the native command names that the
# page's tests also read, into a C++ header the command table is checked
# against.
set(_commands_json ${CMAKE_CURRENT_LIST_DIR}/commands.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_commands_json})
file(READ ${_commands_json} _commands)

string(JSON _count LENGTH "${_commands}" commands)
math(EXPR _last "${_count} - 1")
set(_items "")
foreach(i RANGE ${_last})
  string(JSON _name GET "${_commands}" commands ${i})
  string(APPEND _items "    \"${_name}\",\n")
endforeach()

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/app/command_names.h
     CONTENT "#pragma once\n// Generated from src/app/commands.json; edit that file.\n#include <array>\n#include <string_view>\n\nnamespace sorvanta::command_names {\n\ninline constexpr std::array<std::string_view, ${_count}> kCommandNames = {{\n${_items}}};\n\n}  // namespace sorvanta::command_names\n"
     @ONLY)
