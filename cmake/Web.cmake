# The browser build (preset "web"): emscripten with the libraries tools/web-deps.sh built from
# Debian's source packages into its cache (ED_WEB_DEPS, the prefix it prints). Defines the same
# imported targets the desktop build finds with pkg-config, so the rest of the build is shared.
set(ED_WEB_DEPS "" CACHE PATH "Prefix of the browser build's libraries (tools/web-deps.sh prints it)")
if(NOT EXISTS "${ED_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "ED_WEB_DEPS (${ED_WEB_DEPS}) holds no browser libraries: run tools/web.sh, or "
    "ED_WEB_DEPS=$(tools/web-deps.sh | tail -1) cmake --preset web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${ED_WEB_DEPS}")
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(ENV{PKG_CONFIG_LIBDIR} "${ED_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# The game's archives are linked whole (components register from static initialisers); CMake
# knows that feature for the desktop linkers but not for emcc's.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
# emscripten 3.1.6's libc++ keeps coroutines under std::experimental.
# (clang 14 then warns that it takes them from there.)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Smaller code downloads faster; the game is far from CPU-bound.
add_compile_options(-Os)

find_package(PkgConfig REQUIRED)
# pkg-config's answers, and the libraries found from them, are kept in the cache: when
# tools/web-deps.sh has built the libraries into a new prefix, they are looked up again there
# rather than taken from the last one.
if(NOT ED_WEB_DEPS STREQUAL ED_WEB_DEPS_LOOKED_UP)
  get_cmake_property(cached CACHE_VARIABLES)
  foreach(entry IN LISTS cached)
    if(entry MATCHES "^(__pkg_config_checked_|pkgcfg_lib_)")
      unset(${entry} CACHE)
    endif()
  endforeach()
  set(ED_WEB_DEPS_LOOKED_UP "${ED_WEB_DEPS}" CACHE INTERNAL "The prefix pkg-config was last asked in")
endif()
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
# No libcurl, fontconfig or threads in the page: the browser's fetch, the bundled fonts and the
# page's own frame loop stand in for them, so the modules that name them link nothing for them.
foreach(absent PkgConfig::CURL PkgConfig::FONTCONFIG Threads::Threads)
  add_library(${absent} INTERFACE IMPORTED)
endforeach()

set(ED_WEB_DIR ${CMAKE_SOURCE_DIR}/engine/platform/web)

# The page: eightdoors.js/.wasm/.data beside index.html. Assets and rendered pictures keep the
# paths the engine was built with, so the same engine serves the page and the node tests.
function(ed_web_game target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  # (SHELL: keeps CMake from folding the repeated option into one)
  set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${CMAKE_SOURCE_DIR}/assets"
              "SHELL:--preload-file ${ED_PICTURES_DIR}@${ED_PICTURES_DIR}"
              # The pictures at twice their size would triple the download (34 MB of PNG that
              # does not compress): a phone draws the 1× ones scaled up.
              "SHELL:--exclude-file *@2x.png")
  # The font subset at the path the build made it in, where FontLibrary looks for it.
  foreach(font IN LISTS ED_FONT_FILES)
    list(APPEND preload "SHELL:--preload-file ${font}@${font}")
  endforeach()
  add_dependencies(${target} fonts)
  target_link_options(${target} PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1 -lidbfs.js
    -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web "SHELL:--js-library ${ED_WEB_DIR}/library.js"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','FS','callMain']" -sEXPORTED_FUNCTIONS=_main,_free
    "SHELL:--pre-js ${ED_WEB_DIR}/page.js" ${preload})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ED_WEB_DIR}/page.js ${ED_WEB_DIR}/library.js)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${ED_WEB_DIR}/index.html $<TARGET_FILE_DIR:${target}>/index.html)
endfunction()

# Unit tests in node run straight on the machine's files (NODERAWFS), as on the desktop; tests
# that serve HTTP, start processes or threads have no place there and are left out, with the
# test headers that bring such things in (followed through their own includes). The picture
# decoder's workers are threads too: the page's decoder has none. A test that runs the whole
# program brings in its command line, whose solve command starts Graphviz.
set(ED_WEB_UNFIT "httplib|posix_spawn|popen\\(|fork\\(|std::thread|std::async|fontconfig|CaptureStd|PictureDecoder|Program\\([^)]*\\)\\.run\\(")
function(ed_web_unfit file out)
  file(STRINGS ${file} needs REGEX "${ED_WEB_UNFIT}")
  if(needs)
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  file(STRINGS ${file} includes REGEX "^#include \"tests/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    ed_web_unfit(${CMAKE_SOURCE_DIR}/${header} unfit)
    if(unfit)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

function(ed_web_node_tests out)
  set(kept)
  foreach(file IN LISTS ARGN)
    ed_web_unfit(${file} unfit)
    if(NOT unfit)
      list(APPEND kept ${file})
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

function(ed_web_node_test target filter)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sFETCH=1
    -sENVIRONMENT=node -sTOTAL_STACK=4MB "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/cmake/web/node-env.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/web/node-env.js)
  add_test(NAME node.${target} COMMAND node --no-experimental-fetch $<TARGET_FILE:${target}> --gtest_filter=${filter})
  set_tests_properties(node.${target} PROPERTIES ENVIRONMENT "ED_ASSETS=${CMAKE_SOURCE_DIR}/assets" TIMEOUT 600)
endfunction()

# The engine and game unit tests in node.
function(ed_web_unit_tests)
  find_package(GTest REQUIRED)
  file(GLOB_RECURSE engine_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/engine/*.cpp)
  file(GLOB_RECURSE game_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/game/*.cpp ${CMAKE_SOURCE_DIR}/tests/app/*.cpp)
  # The full font for characters the subset lacks, and the Traditional Chinese face whose marks
  # sit centred, come from fontconfig, which a page has not.
  set(engine_filter "-FontLibraryTest.ATextWithACharacterTheSubsetLacksIsDrawnInTheFullFont:TextLayoutTest.AMarkCentredInItsAdvanceIsNotPushedIn")
  set(game_filter "*")
  foreach(kind engine game)
    ed_web_node_tests(sources ${${kind}_tests})
    add_executable(${kind}_tests ${sources} ${CMAKE_SOURCE_DIR}/tests/TestMain.cpp)
    target_link_libraries(${kind}_tests PRIVATE ${ED_ALL_LIBS} PkgConfig::SDL2 GTest::gtest GTest::gmock)
    add_dependencies(${kind}_tests fonts)
    ed_web_node_test(${kind}_tests "${${kind}_filter}")
  endforeach()
endfunction()
