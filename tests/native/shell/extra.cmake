# The shell's tests also drive the platform layer and start the real program.
target_link_libraries(shell_tests PRIVATE sorvanta_platform)
target_compile_definitions(shell_tests PRIVATE
  SORVANTA_STUDIO_EXE="$<TARGET_FILE:sorvanta-studio>")
add_dependencies(shell_tests sorvanta-studio)
target_compile_definitions(shell_tests PRIVATE
  SORVANTA_SHELL_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}/native/shell")
