# The installed program keeps the layout of the build's program folder: the executables, Maps.txt,
# the archiver and the unpacker side by side, where the program also writes Path.txt. On Linux
# that folder is ${prefix}/lib/grevmir-pbm-tool, started by a small command in ${prefix}/bin;
# where the player cannot write it (a system-wide install), Path.txt goes to the player's
# configuration folder instead, and a Maps.txt there takes the place of the installed one.

if(WIN32)
    set(GREVMIR_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
        "The program's folder below the install prefix")
else()
    set(GREVMIR_INSTALL_PROGRAM_DIR lib/grevmir-pbm-tool CACHE STRING
        "The program's folder below the install prefix")
endif()

install(TARGETS grevmir-pbm-tool grevmir-archiver grevmir-unpack
        RUNTIME DESTINATION ${GREVMIR_INSTALL_PROGRAM_DIR})
if(TARGET grevmir-savinfo)
    install(TARGETS grevmir-savinfo RUNTIME DESTINATION ${GREVMIR_INSTALL_PROGRAM_DIR})
endif()

# Maps.txt is the user's to edit: a new install must not overwrite an edited one.
if(EXISTS ${GREVMIR_EXAMPLE_MAPS})
    install(CODE "
        set(maps \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GREVMIR_INSTALL_PROGRAM_DIR}/Maps.txt\")
        if(EXISTS \"\${maps}\")
            message(STATUS \"Keeping: \${maps}\")
        else()
            file(INSTALL \"${GREVMIR_EXAMPLE_MAPS}\"
                 DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GREVMIR_INSTALL_PROGRAM_DIR}\")
        endif()
    ")
endif()

if(WIN32)
    return()
endif()

# The command on the PATH finds the program folder relative to itself, so the prefix can move.
file(RELATIVE_PATH GREVMIR_PROGRAM_DIR_FROM_BIN /${CMAKE_INSTALL_BINDIR}
     /${GREVMIR_INSTALL_PROGRAM_DIR})
configure_file(grevmir-pbm-tool.sh.in ${CMAKE_CURRENT_BINARY_DIR}/grevmir-pbm-tool.sh @ONLY)
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/grevmir-pbm-tool.sh
        DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME grevmir-pbm-tool)

# The menu entry names the command by its full path, since ~/.local/bin is often not on the
# desktop's PATH; the prefix is known only when installing (cmake --install --prefix).
install(CODE "
    set(GREVMIR_DESKTOP_TEMPLATE \"${CMAKE_CURRENT_SOURCE_DIR}/grevmir-pbm-tool.desktop.in\")
    set(GREVMIR_COMMAND_DIR \"${CMAKE_INSTALL_BINDIR}\")
    set(GREVMIR_ENTRY_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
    include(\"${CMAKE_CURRENT_SOURCE_DIR}/InstallDesktopEntry.cmake\")
")

set(GREVMIR_ICON_FOLDER ${PROJECT_SOURCE_DIR}/resources)
install(FILES ${GREVMIR_ICON_FOLDER}/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME grevmir-pbm-tool.png)
foreach(size 16 24 32 48 64 128)
    install(FILES ${GREVMIR_ICON_FOLDER}/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME grevmir-pbm-tool.png)
endforeach()
