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
  target_link_libraries(${name} PRIVATE pultino_common pultino_settings)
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
