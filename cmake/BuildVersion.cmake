# The build version file the menus show: content/StreamingAssets/build_version.txt, UTF-16
# (little endian, with a byte-order mark), rewritten by every full build and ignored by git.
#   Identifier: <application identifier>
#   Version: <application version>
#   Build: <build identifier> <UTC date and time, "yyyy-MM-dd HH:mm:ssZ">
#   Commit: <date and short hash of the newest commit of the release branch>   (no line break)
# Included from the top-level CMakeLists.txt it adds the target; run with -P it is the step.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(ROADMOOR_APP_IDENTIFIER "com.cindervale.roadmoor" CACHE STRING "Application identifier")
  set(ROADMOOR_APP_VERSION "1.0.0" CACHE STRING "Application version")
  find_program(ROADMOOR_ICONV iconv)
  if(ROADMOOR_ICONV)
    add_custom_target(build_version ALL
      COMMAND ${CMAKE_COMMAND}
              -DOUTPUT=${ROADMOOR_CONTENT_DIR}/StreamingAssets/build_version.txt
              -DSOURCE_DIR=${ROADMOOR_ROOT}
              -DIDENTIFIER=${ROADMOOR_APP_IDENTIFIER}
              -DVERSION=${ROADMOOR_APP_VERSION}
              -DICONV=${ROADMOOR_ICONV}
              -P ${CMAKE_CURRENT_LIST_FILE}
      COMMENT "Writing build_version.txt"
      VERBATIM)
  else()
    message(WARNING "iconv not found: build_version.txt is not written")
  endif()
  return()
endif()

find_program(GIT git)
set(commit "")
if(GIT)
  # Our release branch is main.
  execute_process(COMMAND ${GIT} show -s "--format=%ci %h" main
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(STRIP "${commit}" commit)
endif()
string(TIMESTAMP built "%Y-%m-%d %H:%M:%SZ" UTC)
string(RANDOM LENGTH 32 salt)
string(UUID buildId NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8 NAME "${built}${salt}" TYPE SHA1)
string(ASCII 239 187 191 bom)  # U+FEFF, which iconv turns into the UTF-16 mark

# Several build folders share the file: write beside it, then rename over it in one step.
set(utf8 "${OUTPUT}.${salt}.utf8")
set(utf16 "${OUTPUT}.${salt}.tmp")
file(WRITE "${utf8}" "${bom}Identifier: ${IDENTIFIER}\nVersion: ${VERSION}\nBuild: ${buildId} ${built}\nCommit: ${commit}")
execute_process(COMMAND ${ICONV} -f UTF-8 -t UTF-16LE "${utf8}" OUTPUT_FILE "${utf16}" RESULT_VARIABLE failed)
file(REMOVE "${utf8}")
if(failed)
  file(REMOVE "${utf16}")
  message(FATAL_ERROR "build_version.txt: iconv failed")
endif()
file(RENAME "${utf16}" "${OUTPUT}")
