# Turns api_routes.json, the one list of the page's service routes that the
# page's tests also read, into a C++ header of constant tables.
set(_routes_json ${CMAKE_CURRENT_LIST_DIR}/api_routes.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_routes_json})
file(READ ${_routes_json} _routes)

function(_sorvanta_route_array out_var name)
  set(_items "")
  string(JSON _count LENGTH "${_routes}" ${ARGN})
  if(_count GREATER 0)
    math(EXPR _last "${_count} - 1")
    foreach(i RANGE ${_last})
      string(JSON _route GET "${_routes}" ${ARGN} ${i})
      string(APPEND _items "    \"${_route}\",\n")
    endforeach()
  endif()
  set(${out_var} "inline constexpr std::array<std::string_view, ${_count}> ${name} = {{\n${_items}}};\n" PARENT_SCOPE)
endfunction()

set(_body "")
foreach(method GET POST PUT PATCH DELETE)
  string(TOLOWER ${method} _lower)
  string(SUBSTRING ${_lower} 0 1 _first)
  string(TOUPPER ${_first} _first)
  string(SUBSTRING ${_lower} 1 -1 _rest)
  _sorvanta_route_array(_array "k${_first}${_rest}Routes" routes ${method})
  string(APPEND _body "${_array}")
endforeach()
_sorvanta_route_array(_array kPublicReadRoutes publicRead exact)
string(APPEND _body "${_array}")
_sorvanta_route_array(_array kPublicReadPatterns publicRead patterns)
string(APPEND _body "${_array}")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/service/api_routes_table.h
     CONTENT "#pragma once\n// Generated from src/service/api_routes.json; edit that file.\n#include <array>\n#include <string_view>\n\nnamespace sorvanta::api_routes {\n\n${_body}\n}  // namespace sorvanta::api_routes\n"
     @ONLY)
