# Runs a Qt Test program built for Windows under Wine and prints its log: under Wine, a Qt Test
# program's own output reaches no pipe, only a log file. Now and then Wine ends a program before
# it has started, so that no log is begun; such a start is tried again, at most twice, and said
# so. A program that ran and failed is never run again.
#   cmake -DEMULATOR=... -DTEST_PROGRAM=... -DLOG=... -P RunQtTest.cmake
foreach(attempt RANGE 1 3)
    file(REMOVE ${LOG})
    execute_process(COMMAND ${EMULATOR} ${TEST_PROGRAM} -o ${LOG},txt RESULT_VARIABLE status)
    if(EXISTS ${LOG} OR status EQUAL 0)
        break()
    endif()
    message("RunQtTest: Wine ended the program with ${status} before it began its log"
            " (start ${attempt} of 3)")
endforeach()
if(EXISTS ${LOG})
    file(READ ${LOG} log)
    message("${log}")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TEST_PROGRAM} ended with ${status}")
endif()
