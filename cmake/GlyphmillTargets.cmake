# The headers a target may include, as links in a folder of the build:
# <build>/include/<name>/<folder>/<file>.h for each file given. A target's
# include path holds its own such folder and, through what it links, those
# of the layers below it, so "#include "convert/ui/X.h"" fails in convert.
function(glyphmill_header_tree name folder)
  set(tree ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree}/${folder})
  foreach(header ${ARGN})
    get_filename_component(file ${header} NAME)
    file(CREATE_LINK ${header} ${tree}/${folder}/${file} SYMBOLIC)
  endforeach()
  set(header_tree ${tree} PARENT_SCOPE)
endfunction()

# A library per source folder, made from the folder's own .cpp files (not its
# subfolders). A folder with no source yet gives an interface library, so the
# targets that link it still configure.
function(glyphmill_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.qrc)
  set(headers ${sources})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  glyphmill_header_tree(${name} ${folder} ${headers})
  set(has_cpp ${sources})
  list(FILTER has_cpp INCLUDE REGEX "\\.(cpp|qrc)$")
  if(has_cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${header_tree})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${header_tree})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# Qt's include root serves every Qt target, so <QtWidgets/...> would compile
# anywhere; in these targets a Widgets header stops the build instead.
function(glyphmill_without_widgets)
  foreach(target ${ARGN})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/no-widgets)
  endforeach()
endfunction()

# Under the sanitizers the window tests report leaks and stop at the first
# fault, with what third-party libraries do inside them suppressed
# (tests/sanitizers; scripts/test.sh gives the logic tests the same options).
# Qt WebEngine frees some of its own objects with another size than it made
# them with; that report cannot be suppressed by library, so the window
# tests, which load it, go without that one check, and the logic tests keep it.
set(GLYPHMILL_WINDOW_SANITIZER_ENV "")
set(GLYPHMILL_X11_SANITIZER_ENV "")
if(GLYPHMILL_SANITIZE)
  set(supp ${CMAKE_SOURCE_DIR}/tests/sanitizers)
  set(asan "detect_leaks=1:suppressions=${supp}/asan.supp")
  set(common "LSAN_OPTIONS=suppressions=${supp}/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${supp}/ubsan.supp")
  # Each begins with the list separator, to follow a test's own variables.
  set(GLYPHMILL_WINDOW_SANITIZER_ENV ";ASAN_OPTIONS=${asan}:new_delete_type_mismatch=0;${common}")
  # On an X display the GL driver is loaded and unloaded again; only the full
  # (slow) stack of its allocations shows the library to suppress.
  set(GLYPHMILL_X11_SANITIZER_ENV
    ";ASAN_OPTIONS=${asan}:new_delete_type_mismatch=0:fast_unwind_on_malloc=0;${common}")
endif()

# One GoogleTest executable per test folder, linked to the libraries named.
function(glyphmill_gtest name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/GTestMain.cpp)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${ARGN})
  target_compile_definitions(${name} PRIVATE
    GLYPHMILL_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    GLYPHMILL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# One Qt Test executable per file of a window-test folder.
function(glyphmill_qtests folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    get_filename_component(base ${source} NAME_WE)
    set(name uitest_${base})
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARGN})
    target_compile_definitions(${name} PRIVATE
      GLYPHMILL_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
      GLYPHMILL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      GLYPHMILL_RESOURCES="${CMAKE_SOURCE_DIR}/resources")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu${GLYPHMILL_WINDOW_SANITIZER_ENV}"
      TIMEOUT 300)
  endforeach()
endfunction()
