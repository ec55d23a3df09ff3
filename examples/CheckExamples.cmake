cmake_minimum_required(VERSION 3.22)

# Runs the example generator into OUTPUT and compares every file with the committed ones in
# EXPECTED, both ways, so a changed, missing or extra file fails. EMULATOR, when given, runs a
# generator built for another system (Wine for a Windows one).

file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND ${EMULATOR} "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()

file(GLOB_RECURSE generated RELATIVE "${OUTPUT}" "${OUTPUT}/*")
file(GLOB_RECURSE committed RELATIVE "${EXPECTED}" "${EXPECTED}/*")
# The generator's own sources and notes are not its output.
list(REMOVE_ITEM committed CMakeLists.txt CheckExamples.cmake make_examples.cpp README.md)

set(failures "")
foreach(name IN LISTS generated)
    if(NOT name IN_LIST committed)
        string(APPEND failures "\n  not committed: ${name}")
    else()
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                                "${OUTPUT}/${name}" "${EXPECTED}/${name}"
                        RESULT_VARIABLE different)
        if(NOT different EQUAL 0)
            string(APPEND failures "\n  differs: ${name}")
        endif()
    endif()
endforeach()
foreach(name IN LISTS committed)
    if(NOT name IN_LIST generated)
        string(APPEND failures "\n  no longer generated: ${name}")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "the committed examples do not match the generator; run "
                        "grevmir-make-examples on the examples folder:${failures}")
endif()
