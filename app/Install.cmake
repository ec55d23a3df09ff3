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
            # file(INSTALL) puts DESTDIR in front by itself.
            file(INSTALL \"${GREVMIR_EXAMPLE_MAPS}\"
                 DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${GREVMIR_INSTALL_PROGRAM_DIR}\")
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

# grevmir-savinfo on the PATH is a link into the program folder: it reads Maps.txt beside the file
# it really is.
if(TARGET grevmir-savinfo)
    install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/grevmir-savinfo\")
        message(STATUS \"Installing: \${link}\")
        file(CREATE_LINK \"${GREVMIR_PROGRAM_DIR_FROM_BIN}/grevmir-savinfo\" \"\${link}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")
    ")
endif()
# The manual pages' heads name the version.
set(GREVMIR_MANUAL_PAGES ${CMAKE_CURRENT_SOURCE_DIR}/grevmir-pbm-tool.1.in)
if(TARGET grevmir-savinfo)
    list(APPEND GREVMIR_MANUAL_PAGES ${PROJECT_SOURCE_DIR}/savinfo/grevmir-savinfo.1.in)
endif()
foreach(page IN LISTS GREVMIR_MANUAL_PAGES)
    get_filename_component(name ${page} NAME_WLE)
    configure_file(${page} ${CMAKE_CURRENT_BINARY_DIR}/${name} @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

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

# The type of the saves, so that file managers and mail programs offer the program for them; the
# menu entry names it with archives. A package's trigger brings the system's type database up to
# date; an install of one's own does it here.
install(FILES grevmir-pbm-tool-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME grevmir-pbm-tool.xml)
install(CODE "
    find_program(GREVMIR_UPDATE_MIME update-mime-database)
    if(GREVMIR_UPDATE_MIME AND NOT \"\$ENV{DESTDIR}\")
        execute_process(COMMAND \${GREVMIR_UPDATE_MIME} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mime\")
    endif()
")

# What software centres show of the program.
set(GREVMIR_SCREENSHOT_URL "" CACHE STRING
    "The web folder where resources/screenshots is published, for the metainfo (empty: none)")
set(GREVMIR_METAINFO_TEMPLATE ${CMAKE_CURRENT_SOURCE_DIR}/io.github.grevmir.pbm_tool.metainfo.xml.in)
set(GREVMIR_METAINFO_OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/io.github.grevmir.pbm_tool.metainfo.xml)
include(WriteMetainfo.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GREVMIR_METAINFO_TEMPLATE})
install(FILES ${GREVMIR_METAINFO_OUTPUT} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
