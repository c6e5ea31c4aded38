# Run by the install step: writes the desktop entry with the installed program's full path in
# its Exec lines (the program's and its actions'), so that a launcher starts it whether or
# not <prefix>/bin is on the PATH.
# Expects tintora_desktop_entry, the entry in the source tree.
get_filename_component(name "${tintora_desktop_entry}" NAME)
set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${name}")
file(READ "${tintora_desktop_entry}" text)
string(REGEX REPLACE "\nExec=tintora( |\n)" "\nExec=\"${CMAKE_INSTALL_PREFIX}/bin/tintora\"\\1" text "${text}")
message(STATUS "Installing: ${installed}")
file(WRITE "${installed}" "${text}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
