# Fails when PROGRAM names the audio stack (ALSA's libasound, libmpg123) among the libraries it
# needs: the program loads it at run time once its main screen is on show, and linked it would be
# loaded before main() runs.
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "lib(asound|mpg123)[-_a-z0-9.]*\\.so[.0-9]*" audio "${dynamic}")
if(audio)
    message(FATAL_ERROR "${PROGRAM} links the audio stack: ${audio}")
endif()
