# Small helpers so that a layer's CMake target picks up the sources of its folders by itself:
# adding a file to a layer never needs an edit here.

set(BELOTE_SOURCE_ROOT "${PROJECT_SOURCE_DIR}/src")
set(BELOTE_ASSET_BUILD_DIR "${PROJECT_BINARY_DIR}/assets")

# Collects the .cpp files directly inside each of DIRS (relative to BASE).
function(belote_collect_sources out base)
  set(result "")
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${base}/${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# belote_library(NAME name DIRS dir... [FILES file...] [EXCLUDE file...] [LINKS target...])
# A static library over the sources of DIRS (relative to src/). A layer with no sources yet
# becomes an interface library, so that targets linking it still configure.
function(belote_library)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;FILES;EXCLUDE;LINKS" ${ARGN})
  belote_collect_sources(sources "${BELOTE_SOURCE_ROOT}" ${ARG_DIRS})
  foreach(file IN LISTS ARG_FILES)
    if(EXISTS "${BELOTE_SOURCE_ROOT}/${file}")
      list(APPEND sources "${BELOTE_SOURCE_ROOT}/${file}")
    endif()
  endforeach()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${BELOTE_SOURCE_ROOT}/${file}")
  endforeach()
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC "${BELOTE_SOURCE_ROOT}")
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LINKS})
    belote_warnings(${ARG_NAME})
  else()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE "${BELOTE_SOURCE_ROOT}")
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

function(belote_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
endfunction()

# belote_test(NAME name DIRS dir... [EXCLUDE_DIRS dir...] LINKS target... [LABELS label])
# A GoogleTest executable over the .cpp files of DIRS (relative to tests/, recursive, without the
# folders of EXCLUDE_DIRS, which have executables of their own), registered test by test with
# CTest. Nothing is created while the folders hold no test yet.
function(belote_test)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;EXCLUDE_DIRS;LINKS;LABELS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS ARG_EXCLUDE_DIRS)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${dir}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_include_directories(${ARG_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${ARG_NAME} PRIVATE
    BELOTE_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output"
    BELOTE_ASSET_DIR="${BELOTE_ASSET_BUILD_DIR}"
    BELOTE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  belote_warnings(${ARG_NAME})
  # One label per executable: this CMake's test discovery cannot carry a list-valued property.
  # The threaded executables are labelled "threaded" (the ThreadSanitizer run selects them);
  # the others by their own name. The headless SDL drivers are set by the test presets.
  if(ARG_LABELS)
    list(GET ARG_LABELS 0 label)
  else()
    set(label "${ARG_NAME}")
  endif()
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${label}")
endfunction()
