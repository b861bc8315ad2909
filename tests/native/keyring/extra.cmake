# The keyring tests use the real Secret Service backend, each run (and listed)
# in a private D-Bus session with its own unlocked gnome-keyring.
target_link_libraries(${name}_tests PRIVATE sorvanta_platform)
set_target_properties(${name}_tests PROPERTIES CROSSCOMPILING_EMULATOR ${dir}/run_with_keyring.sh)
# The runner must hand on a failing program's exit status, or every keyring
# test would pass whatever happened inside.
add_test(NAME keyring_runner_reports_failures COMMAND ${dir}/run_with_keyring.sh sh -c "exit 3")
set_tests_properties(keyring_runner_reports_failures PROPERTIES WILL_FAIL TRUE)
