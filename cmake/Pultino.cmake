# Helpers shared by all program folders.

# pultino_program(NAME SOURCES...) — a GUI program in build/bin, linked to the platform layer.
function(pultino_program name)
  qt_add_executable(${name} WIN32 ${ARGN})
  target_link_libraries(${name} PRIVATE pultino_common)
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${PULTINO_INSTALL_LIBEXECDIR})
endfunction()

# pultino_rules_test(NAME SOURCE LIBS...) — a window-free test.
function(pultino_rules_test name source)
  qt_add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "rules" TIMEOUT 120)
endfunction()

# pultino_window_test(NAME SOURCE LIBS...) — a test of real widgets on the offscreen platform.
function(pultino_window_test name source)
  qt_add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "window" TIMEOUT 180
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;QT_SCALE_FACTOR=1")
endfunction()
