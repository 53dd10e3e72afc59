# Writes the header with the revision that version() and git_id() report,
# "<branch>@<commit>", or "unknown" outside a git checkout. Run at every
# build; the header is rewritten only when the revision changed, so an
# unchanged checkout rebuilds nothing.
#   cmake -DSOURCE_DIR=<checkout> -DOUTPUT=<header> -P GitRevision.cmake
execute_process(COMMAND git rev-parse --abbrev-ref HEAD
                WORKING_DIRECTORY "${SOURCE_DIR}"
                OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
execute_process(COMMAND git rev-parse --short=12 HEAD
                WORKING_DIRECTORY "${SOURCE_DIR}"
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(revision "unknown")
if(commit)
  set(revision "${branch}@${commit}")
endif()
set(text "#define VORLANIX_GIT_REVISION \"${revision}\"\n")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
