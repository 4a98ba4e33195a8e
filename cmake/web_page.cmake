# The page: arcscope in the browser, one self-contained HTML file built with
# Debian's emscripten from the same rooms as arcscope-table and
# arcscope-chart. Included by the top CMakeLists.txt when the build is
# configured with emcmake (see `make web`); the native build never sees it.

# The page's module: the glue room and what it links, with C++ exceptions
# (the readers and the table's options throw). The WebAssembly is folded
# into the script (SINGLE_FILE), so that the page needs no other file. The
# script reaches the module's file system in memory, where a picked file
# goes that an option reads by its name. The page starts the same script
# again as its worker.
add_executable(arcscope-page-module src/page_main.cpp)
target_link_libraries(arcscope-page-module PRIVATE arcscope_page)
# emcc's link runs node scripts that need Debian's acorn, which Debian's
# node does not look for in /usr/share/nodejs by itself.
set_target_properties(arcscope-page-module PROPERTIES OUTPUT_NAME arcscope-page SUFFIX .js
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
target_link_options(arcscope-page-module PRIVATE
  --bind -fwasm-exceptions -O3 -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=arcscopeModule
  -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=FS
  -sENVIRONMENT=web,worker,node -sNODEJS_CATCH_EXIT=0 -sNODEJS_CATCH_REJECTION=0)

# The page itself: our HTML, its stylesheet, the phone's pointing views'
# stylesheet and the page's scripts, in the order they are folded (each
# sees the top-level names of those before it: the parts, then the glue
# that puts them together, then the pointing views), with the module's
# script folded in.
set(ARCSCOPE_PAGE_SCRIPTS page_form.js saved_file.js sheet_tables.js row_words.js zone_clocks.js
    point_card.js sky_view.js later_outputs.js sky_chart.js refusals.js worker_runner.js remembered_inputs.js page.js
    pointing_angles.js phone_orientation.js phone_views.js point_view.js compass_check.js skyline_survey.js
    camera_view.js pointing.js)
string(JOIN "," ARCSCOPE_PAGE_SCRIPT_NAMES ${ARCSCOPE_PAGE_SCRIPTS})
set(ARCSCOPE_PAGE_PARTS ${CMAKE_SOURCE_DIR}/src/web/page/page.html ${CMAKE_SOURCE_DIR}/src/web/page/page.css
    ${CMAKE_SOURCE_DIR}/src/web/page/pointing.css)
foreach(script IN LISTS ARCSCOPE_PAGE_SCRIPTS)
  list(APPEND ARCSCOPE_PAGE_PARTS ${CMAKE_SOURCE_DIR}/src/web/page/${script})
endforeach()
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/arcscope.html
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/src/web/page
          -DMODULE=$<TARGET_FILE:arcscope-page-module> -DOUTPUT=${CMAKE_BINARY_DIR}/arcscope.html
          -DVERSION=${PROJECT_VERSION} -DSCRIPTS=${ARCSCOPE_PAGE_SCRIPT_NAMES}
          -P ${CMAKE_SOURCE_DIR}/cmake/fold_page.cmake
  DEPENDS arcscope-page-module ${ARCSCOPE_PAGE_PARTS} ${CMAKE_SOURCE_DIR}/cmake/fold_page.cmake
  COMMENT "Folding the page's scripts and module into arcscope.html")
add_custom_target(arcscope-page ALL DEPENDS ${CMAKE_BINARY_DIR}/arcscope.html)

# The formula lines' bits for node (tests/page/formula_bits_case.py), built
# with the page.
set_target_properties(formula_bits PROPERTIES SUFFIX .js
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
target_link_options(formula_bits PRIVATE -fwasm-exceptions -O3 -sSINGLE_FILE=1 -sENVIRONMENT=node)
add_dependencies(arcscope-page formula_bits)
