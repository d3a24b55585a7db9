# Settings and helpers shared by all program folders.

# What every target of the suite is compiled with: warnings on, Qt's stricter APIs (every connection
# names its receiver), and the sanitizers when asked. Targets get it through pultino_core, which links
# it publicly, through the helpers below, or by linking it themselves (the build and test tools);
# nothing is set for the whole tree.
add_library(pultino_settings INTERFACE)
target_compile_definitions(pultino_settings INTERFACE QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS QT_NO_FOREACH)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(pultino_settings INTERFACE -Wall -Wextra -Wpedantic)
endif()
if(PULTINO_SANITIZE)
  target_compile_options(pultino_settings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pultino_settings INTERFACE -fsanitize=address,undefined)
endif()

# All programs of the suite, without tests or tools: `cmake --build build --target programs`.
add_custom_target(programs)

# pultino_program(NAME SOURCES...) — a GUI program in build/bin, linked to the platform layer.
function(pultino_program name)
  qt_add_executable(${name} WIN32 ${ARGN})
  target_link_libraries(${name} PRIVATE pultino_widgets pultino_settings)
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${PULTINO_INSTALL_LIBEXECDIR})
  add_dependencies(programs ${name})
endfunction()

# pultino_rules_test(NAME SOURCE LIBS...) — a window-free test.
function(pultino_rules_test name source)
  qt_add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE Qt6::Test pultino_settings ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "rules" TIMEOUT 120)
endfunction()

# pultino_window_test(NAME SOURCE LIBS...) — a test of real widgets on the offscreen platform.
function(pultino_window_test name source)
  qt_add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets pultino_settings ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "window" TIMEOUT 180
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;QT_SCALE_FACTOR=1")
endfunction()

# pultino_offscreen_screen(TEST WIDTH HEIGHT [SCALE]) — runs a window test on an offscreen screen of
# WIDTH × HEIGHT pixels (the offscreen platform's own is 800 × 600) at the given scale (1 if none).
function(pultino_offscreen_screen test width height)
  set(scale 1)
  if(ARGC GREATER 3)
    set(scale ${ARGV3})
  endif()
  set(screen ${CMAKE_BINARY_DIR}/tests/screen_${width}x${height}.json)
  file(WRITE ${screen} "{ \"screens\": [ { \"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": ${width}, \"height\": ${height} } ] }\n")
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen};QT_QPA_PLATFORMTHEME=;QT_SCALE_FACTOR=${scale}")
endfunction()

# pultino_typing_program(NAME [more rule sources...] [RESOURCES files...]) — a typing program in the
# folder NAME: its rules (<folder>_rules.h/.cpp on the course, with any further rule sources), its window
# (<folder>_window.h/.cpp on the guided input window of guided_input/), main.cpp, pictures in resources/ (reached as
# :/<folder>/...) and its tests.
function(pultino_typing_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "RESOURCES")
  string(TOLOWER ${name} folder)
  add_library(${folder}_rules STATIC ${folder}_rules.h ${folder}_rules.cpp ${arg_UNPARSED_ARGUMENTS})
  target_include_directories(${folder}_rules PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${folder}_rules PUBLIC guided_input_rules)

  add_library(${folder}_window STATIC ${folder}_window.h ${folder}_window.cpp)
  target_link_libraries(${folder}_window PUBLIC ${folder}_rules guided_input_window)
  if(arg_RESOURCES)
    qt_add_resources(${folder}_window ${folder}_resources PREFIX /${folder} BASE resources FILES ${arg_RESOURCES})
  endif()

  pultino_program(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${folder}_window)

  if(BUILD_TESTING)
    add_subdirectory(tests)
  endif()
endfunction()
