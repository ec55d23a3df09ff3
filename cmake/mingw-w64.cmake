# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which
# std::thread and GoogleTest need):
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# The programs are linked statically, so each .exe runs without the compiler's DLLs beside it.
# Where Wine is installed, CTest runs the test programs through it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GREVMIR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GREVMIR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GREVMIR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${GREVMIR_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${GREVMIR_MINGW_TRIPLET})
# The static Qt and libzip that scripts/build-windows-toolkit.sh builds. Qt's own tools (moc, rcc,
# uic) come from the build machine's Qt of the same version.
set(GREVMIR_WINDOWS_TOOLKIT "" CACHE PATH "The Windows toolkit folder (qt/ and libzip/)")
if(GREVMIR_WINDOWS_TOOLKIT)
    list(APPEND CMAKE_FIND_ROOT_PATH ${GREVMIR_WINDOWS_TOOLKIT}/qt ${GREVMIR_WINDOWS_TOOLKIT}/libzip)
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's wine64 keeps its loader in Wine's library folder, off the PATH.
find_program(GREVMIR_WINE NAMES wine64 wine PATHS /usr/lib/wine /usr/lib64/wine
             DOC "The Wine loader that runs the Windows test programs")
if(GREVMIR_WINE)
    # Through a small runner that tries a start again which Wine cut short.
    set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${GREVMIR_WINE})
endif()
