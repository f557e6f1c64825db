# Runs the suite that fails on purpose and checks what it reports: the exception out of a function
# with its type and message, Russian texts as they read in failing comparisons, and the function
# after them run and passed.
#   cmake -DSUITE=<failing_suite executable> -P failing-suite.cmake
execute_process(
    COMMAND ${SUITE}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
set(expected
    "FAIL!  : FailingSuite::missingControl() threw vk::LayoutError: no such control: Edit9"
    "Actual   (QStringLiteral(\"Первые блюда\")): \"Первые блюда\""
    "Expected (QStringLiteral(\"Вторые блюда\")): \"Вторые блюда\""
    "Actual   (QStringList{\"Меню\"}): \"Меню\""
    "PASS   : FailingSuite::runsAfterTheOthers()")
set(missing "")
foreach(line IN LISTS expected)
    string(FIND "${output}" "${line}" at)
    if(at LESS 0)
        string(APPEND missing "\n  ${line}")
    endif()
endforeach()
if(missing OR NOT status EQUAL 3)
    message(FATAL_ERROR "The suite's report lacks:${missing}\nits status: ${status}\n${output}${errors}")
endif()
message(STATUS "The suite reported its three failures and went on")
