# The keyring tests use the real Secret Service backend, each run (and listed)
# in a private D-Bus session with its own unlocked gnome-keyring.
target_link_libraries(${name}_tests PRIVATE sorvanta_platform)
set_target_properties(${name}_tests PROPERTIES CROSSCOMPILING_EMULATOR ${dir}/run_with_keyring.sh)
