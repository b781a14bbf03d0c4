# The font the game ships: Noto Sans CJK cut down to the characters of its texts (about 2 MB
# instead of 40), made by tools/font-subset.py into ED_FONTS_DIR as
# NotoSansCJK<face>-<Regular|Bold>.otf, with the character list characters.txt beside them.
# A build that packs the game (the browser's data, a phone's assets) carries ED_FONTS_DIR's .otf
# files either at ED_FONTS_DIR itself or as "fonts/…" in the assets: FontLibrary looks in the
# assets first, then in ED_FONTS_DIR. ED_FONT_FILES lists the .otf files; depend on the target
# "fonts" to have them made. A build that ships only ED_FONT_FACES=SC draws Japanese in it too.
#
# The characters are collected again whenever a text table, a template or a source file
# changes; the subsets are cut again only when that brings a different set of characters.
# All three are the build machine's, also when the game is built for another (the browser).
find_program(ED_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)  # Debian's, with fonttools
find_file(ED_CJK_REGULAR NotoSansCJK-Regular.ttc PATHS /usr/share/fonts/opentype/noto NO_CMAKE_FIND_ROOT_PATH REQUIRED
  DOC "Noto Sans CJK's regular collection (fonts-noto-cjk)")
find_file(ED_CJK_BOLD NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto NO_CMAKE_FIND_ROOT_PATH REQUIRED
  DOC "Noto Sans CJK's bold collection (fonts-noto-cjk)")
set(ED_FONT_FACES SC JP CACHE STRING "The Noto Sans CJK faces shipped (SC draws every language but Japanese)")
set(ED_FONTS_DIR ${CMAKE_BINARY_DIR}/fonts)

set(ED_FONT_SUBSET ${CMAKE_SOURCE_DIR}/tools/font-subset.py)
file(GLOB_RECURSE ED_FONT_TEXTS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/*.xml ${CMAKE_SOURCE_DIR}/assets/*.json
  ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h
  ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h)
set(ED_FONT_FILES)
foreach(face IN LISTS ED_FONT_FACES)
  string(TOLOWER ${face} lower)
  list(APPEND ED_FONT_FILES ${ED_FONTS_DIR}/NotoSansCJK${lower}-Regular.otf ${ED_FONTS_DIR}/NotoSansCJK${lower}-Bold.otf)
endforeach()

# The list is rewritten only when it changes (Ninja then sees the fonts are still current).
add_custom_command(OUTPUT ${ED_FONTS_DIR}/characters.txt
  COMMAND ${ED_FONT_PYTHON} ${ED_FONT_SUBSET} collect --source ${CMAKE_SOURCE_DIR} --out ${ED_FONTS_DIR}/characters.txt
  DEPENDS ${ED_FONT_TEXTS} ${ED_FONT_SUBSET}
  COMMENT "Collecting the characters of the shipped texts"
  VERBATIM)
add_custom_command(OUTPUT ${ED_FONT_FILES}
  COMMAND ${ED_FONT_PYTHON} ${ED_FONT_SUBSET} make --characters ${ED_FONTS_DIR}/characters.txt --faces ${ED_FONT_FACES}
    --regular ${ED_CJK_REGULAR} --bold ${ED_CJK_BOLD} --out ${ED_FONTS_DIR}
  DEPENDS ${ED_FONTS_DIR}/characters.txt ${ED_FONT_SUBSET} ${ED_CJK_REGULAR} ${ED_CJK_BOLD}
  COMMENT "Cutting Noto Sans CJK down to the shipped texts' characters"
  VERBATIM)
add_custom_target(fonts ALL DEPENDS ${ED_FONT_FILES})
add_compile_definitions(ED_FONTS_DIR="${ED_FONTS_DIR}")

# The game is not built without its font, whichever target is asked for; and every character of
# every shipped text has a glyph in every subset. (Run once the whole file is read, when the game
# and testing are set up.)
function(ed_font_subset_links)
  if(TARGET eightdoors)
    add_dependencies(eightdoors fonts)
  endif()
  if(ED_TESTS)
    add_test(NAME fonts.subset-covers-shipped-texts
      COMMAND ${ED_FONT_PYTHON} ${ED_FONT_SUBSET} check --source ${CMAKE_SOURCE_DIR} --faces ${ED_FONT_FACES} --out ${ED_FONTS_DIR})
  endif()
endfunction()
cmake_language(DEFER CALL ed_font_subset_links)
