# Runs PROGRAM on DATA.txt and compares its exit code with EXIT_CODE and its output with DATA.expected.

execute_process(COMMAND "${PROGRAM}" INPUT_FILE "${DATA}.txt" OUTPUT_VARIABLE output RESULT_VARIABLE exit_code)
file(READ "${DATA}.expected" expected)
if(NOT "${exit_code}" STREQUAL "${EXIT_CODE}" OR NOT "${output}" STREQUAL "${expected}")
  message(FATAL_ERROR "Expected exit code ${EXIT_CODE} and:\n${expected}\nGot exit code ${exit_code} and:\n${output}")
endif()
