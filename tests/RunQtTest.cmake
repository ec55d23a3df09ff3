# Runs a Qt Test program built for Windows under the cross build's emulator (Wine) and prints its
# log: under Wine, a Qt Test program's own output reaches no pipe, only a log file.
#   cmake -DEMULATOR=... -DTEST_PROGRAM=... -DLOG=... -P RunQtTest.cmake
file(REMOVE ${LOG})
execute_process(COMMAND ${EMULATOR} ${TEST_PROGRAM} -o ${LOG},txt RESULT_VARIABLE status)
if(EXISTS ${LOG})
    file(READ ${LOG} log)
    message("${log}")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TEST_PROGRAM} ended with ${status}")
endif()
