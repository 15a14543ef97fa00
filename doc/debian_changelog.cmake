# Writes OUTPUT (changelog.gz, as Debian's tools read it) from the project's own history: one
# entry for VERSION, whose items are the commits' subjects, newest first, signed on the date of
# the last commit by MAINTAINER, or by that commit's author where MAINTAINER has no address (the
# signature must have one). Without a git checkout (a source archive), the entry only names the
# release. Both files are rewritten only when the text changes.
cmake_minimum_required(VERSION 3.21)

find_package(Git QUIET)
set(subjects)
set(date)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log --no-merges --format=%s
    RESULT_VARIABLE log_status OUTPUT_VARIABLE log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%aD
    OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 "--format=%an <%ae>"
    OUTPUT_VARIABLE author OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(log_status EQUAL 0 AND log)
    # One subject per line; CMake's list separator stands in as another character meanwhile.
    string(ASCII 1 semicolon)
    string(REPLACE ";" "${semicolon}" log "${log}")
    string(REPLACE "\n" ";" subjects "${log}")
  endif()
endif()
if(NOT subjects)
  set(subjects "Release ${VERSION}.")
  string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()

# "  * " before an item's first line, four spaces before the others, no line over 80 columns.
set(items "")
foreach(subject IN LISTS subjects)
  string(REGEX REPLACE "[ \t]+" ";" words "${subject}")
  set(line "  *")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(length GREATER 80 AND NOT line MATCHES "^ +\\*?$")
      string(APPEND items "${line}\n")
      set(line "   ")
    endif()
    string(APPEND line " ${word}")
  endforeach()
  string(APPEND items "${line}\n")
endforeach()

if(semicolon)
  string(REPLACE "${semicolon}" ";" items "${items}")
endif()
set(signer "${MAINTAINER}")
if(NOT signer MATCHES "<.+@.+>" AND author MATCHES "<.+@.+>")
  set(signer "${author}")
endif()
set(text "kiriwame (${VERSION}) unstable; urgency=medium\n\n${items}\n -- ${signer}  ${date}\n")
if(EXISTS ${OUTPUT}.txt)
  file(READ ${OUTPUT}.txt previous)
  if(previous STREQUAL text AND EXISTS ${OUTPUT})
    return()
  endif()
endif()
file(WRITE ${OUTPUT}.txt "${text}")
# -n: no name or time stamp inside, so that the same history gives the same bytes.
execute_process(COMMAND gzip -9n -c ${OUTPUT}.txt OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
