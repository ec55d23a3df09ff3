# Runs a Qt Test program built for Windows under the cross build's emulator (Wine) and prints its
# log: under Wine, a Qt Test program's own output reaches no pipe, only a log file. Each program
# runs on a Wine desktop of its own: one desktop has one active window, and test programs
# running side by side would otherwise take it from each other.
#   cmake -DEMULATOR=... -DTEST_PROGRAM=... -DLOG=... -DDESKTOP=... -P RunQtTest.cmake
file(REMOVE ${LOG})
execute_process(COMMAND ${EMULATOR} explorer /desktop=${DESKTOP},1280x1024 ${TEST_PROGRAM}
                        -o ${LOG},txt)
if(NOT EXISTS ${LOG})
    message(FATAL_ERROR "${TEST_PROGRAM} wrote no log")
endif()
file(READ ${LOG} log)
message("${log}")
# The desktop's explorer does not hand on the program's status; the log's last words tell it.
if(NOT log MATCHES "Totals: [0-9]+ passed, 0 failed, [0-9]+ skipped, [0-9]+ blacklisted"
   OR NOT log MATCHES "\\*\\*\\*\\*\\*\\*\\*\\*\\* Finished testing of ")
    message(FATAL_ERROR "${TEST_PROGRAM} failed or did not finish")
endif()
