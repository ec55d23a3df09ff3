# Runs at install time: writes the desktop entry with the installed command's full path.
# Expects GREVMIR_DESKTOP_TEMPLATE, GREVMIR_COMMAND_DIR and GREVMIR_ENTRY_DIR.

set(command "${CMAKE_INSTALL_PREFIX}/${GREVMIR_COMMAND_DIR}/grevmir-pbm-tool")

# The desktop entry format quotes an argument holding blanks and escapes ", `, $ and \ inside the
# quotes; then the value as a whole escapes \ once more, and % stands for itself only doubled.
string(REPLACE "\\" "\\\\" quoted "${command}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
set(quoted "\"${quoted}\"")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" GREVMIR_DESKTOP_EXEC "${quoted}")

set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${GREVMIR_ENTRY_DIR}/grevmir-pbm-tool.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${GREVMIR_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
