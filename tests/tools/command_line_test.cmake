# Runs PROGRAM (named NAME, at VERSION) as a terminal without a display would: Qt's platform set
# to xcb in the environment, no DISPLAY, no WAYLAND_DISPLAY, no XDG_RUNTIME_DIR. --help and
# --version print to standard output only and exit 0; a bad option or argument exits 2 with a
# short usage on standard error. With TOOLKIT (the window), Qt's own options pass; without (the
# driver), they are bad options too, and the driver draws a picture for REQUESTS offscreen
# without a word on standard error.
cmake_minimum_required(VERSION 3.21)

set(failures 0)
function(check arguments expected_code expected_out expected_err)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb ${PROGRAM} ${arguments}
    ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(problems)
  if(NOT code STREQUAL expected_code)
    list(APPEND problems "exit code ${code}, expected ${expected_code}")
  endif()
  if(NOT out MATCHES "${expected_out}")
    list(APPEND problems "standard output does not match '${expected_out}'")
  endif()
  if(NOT err MATCHES "${expected_err}")
    list(APPEND problems "standard error does not match '${expected_err}'")
  endif()
  if(problems)
    string(REPLACE ";" " " shown "${arguments}")
    message("${NAME} ${shown}:\n  ${problems}\n  output: ${out}\n  error: ${err}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
set(usage "^${NAME}: .*\nUsage: ${NAME} \\[options\\]\n")
check("--help" 0 "^Usage: ${NAME} \\[options\\]\n.*--help.*--version" "^$")
check("-h" 0 "^Usage: ${NAME} " "^$")
check("--version" 0 "^${NAME} ${version}\n$" "^$")
check("-v" 0 "^${NAME} ${version}\n$" "^$")
check("--no-such-option" 2 "^$" "${usage}")
check("-x" 2 "^$" "${usage}")
check("some-file" 2 "^$" "${usage}")
check("--version;some-file" 2 "^$" "${usage}")
if(TOOLKIT)
  # Qt reads these itself once the window starts; with --version it never starts.
  check("-platform;offscreen;--version" 0 "^${NAME} ${version}\n$" "^$")
  check("-style;Fusion;-reverse;--help" 0 "^Usage: ${NAME} " "^$")
  check("-platform" 2 "^$" "${usage}")
else()
  check("-platform;offscreen" 2 "^$" "${usage}")
  check("" 0 "^{\"op\":\"ResistorPicture\",.*\"colors\":\\[\"\\$00F0F0F0\"\\]" "^$"
    INPUT_FILE ${REQUESTS})
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} command line(s) of ${NAME} went wrong")
endif()
