# Lays out every tracked C++ source as .clang-format says; the `format` target runs it as
# `cmake -DSOURCE_DIR=... -DCLANG_FORMAT=... -P format_sources.cmake`. The major version is the
# one CI checks with: another lays some constructs out differently.
set(expected_major 14)
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version ${expected_major}\\.")
  message(FATAL_ERROR "clang-format ${expected_major} is needed; found: ${version}")
endif()
execute_process(COMMAND git ls-files -- *.cpp *.h
  WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}")
endif()
string(REPLACE "\n" ";" files "${files}")
execute_process(COMMAND ${CLANG_FORMAT} -i ${files} WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "clang-format failed")
endif()
