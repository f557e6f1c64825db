# Builds a source that draws a warning with the program's warning flags, VK_WERROR on or off: on,
# the warning fails the build; off, the build warns and goes through.
#   cmake -DVK_WERROR=ON|OFF -DBINARY=<folder> -P werror.cmake
file(REMOVE_RECURSE "${BINARY}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/fixtures/warned -B ${BINARY}
                        -DVK_WERROR=${VK_WERROR} OUTPUT_QUIET RESULT_VARIABLE configured)
execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BINARY}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    RESULT_VARIABLE built)
if(NOT configured EQUAL 0 OR NOT output MATCHES "unused variable")
    message(FATAL_ERROR "The warned source did not draw its warning:\n${output}")
endif()
if(VK_WERROR AND built EQUAL 0)
    message(FATAL_ERROR "With VK_WERROR the warning did not fail the build")
elseif(NOT VK_WERROR AND NOT built EQUAL 0)
    message(FATAL_ERROR "Without VK_WERROR the warning failed the build:\n${output}")
endif()
message(STATUS "VK_WERROR ${VK_WERROR}: the build went as it should")
