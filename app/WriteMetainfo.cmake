# Writes the AppStream metainfo from its template, with the screenshots where they are published
# or without them. Included at configure time, or run as a script (cmake -P) to try another
# address. Expects GREVMIR_METAINFO_TEMPLATE, GREVMIR_METAINFO_OUTPUT and GREVMIR_SCREENSHOT_URL
# (empty for none).
cmake_policy(SET CMP0053 NEW)

file(READ "${GREVMIR_METAINFO_TEMPLATE}" metainfo)
set(screenshots_block "  <!-- Software centres[^\n]*\n.*  <!-- end of screenshots -->\n\n")
if(GREVMIR_SCREENSHOT_URL STREQUAL "")
    string(REGEX REPLACE "${screenshots_block}" "" metainfo "${metainfo}")
else()
    # An address of the builder's, but XML all the same.
    string(REGEX REPLACE "/+$" "" url "${GREVMIR_SCREENSHOT_URL}")
    string(REPLACE "&" "&amp;" url "${url}")
    string(REPLACE "<" "&lt;" url "${url}")
    string(REPLACE ">" "&gt;" url "${url}")
    string(REPLACE "@GREVMIR_SCREENSHOT_URL@" "${url}" metainfo "${metainfo}")
endif()
string(FIND "${metainfo}" "@GREVMIR_SCREENSHOT_URL@" left)
if(NOT left EQUAL -1)
    message(FATAL_ERROR "${GREVMIR_METAINFO_TEMPLATE}: its screenshots block has lost its marks")
endif()
file(WRITE "${GREVMIR_METAINFO_OUTPUT}" "${metainfo}")
