# Runs a Qt Test program built for Windows under Wine and prints its log: under Wine, a Qt Test
# program's own output reaches no pipe, only a log file. Now and then Wine ends a program before
# it has started, so that no log is begun; and now and then the host's loader fails its own check
# while Wine's process is taken down ("Inconsistency detected by ld.so"), after the program has
# ended. Either start is tried again, at most twice, and said so. A program that ran and failed
# by itself is never run again.
#   cmake -DEMULATOR=... -DTEST_PROGRAM=... -DLOG=... -P RunQtTest.cmake
foreach(attempt RANGE 1 3)
    file(REMOVE ${LOG})
    execute_process(COMMAND ${EMULATOR} ${TEST_PROGRAM} -o ${LOG},txt RESULT_VARIABLE status
                    ERROR_VARIABLE errors)
    if(errors)
        message("${errors}")
    endif()
    if(status EQUAL 0)
        break()
    endif()
    if(NOT EXISTS ${LOG})
        message("RunQtTest: Wine ended the program with ${status} before it began its log"
                " (start ${attempt} of 3)")
    elseif(errors MATCHES "Inconsistency detected by ld.so: dl-fini.c")
        message("RunQtTest: the host's loader failed as Wine's process was taken down"
                " (start ${attempt} of 3)")
    else()
        break()
    endif()
endforeach()
if(EXISTS ${LOG})
    file(READ ${LOG} log)
    message("${log}")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TEST_PROGRAM} ended with ${status}")
endif()
