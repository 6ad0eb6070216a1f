# tivanel_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>] [ENV <VAR=value...>])
# One QTest executable per unit, run offscreen with pinned zone, locale and language (English, see
# tests/support/pinnedlanguage.cpp) and its own scratch XDG folders.
function(tivanel_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test tivanel_test_language ${T_LIBS})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  add_test(NAME ${T_NAME}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run-isolated $<TARGET_FILE:${T_NAME}>)
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=America/New_York;LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8;LANGUAGE=en_US;TIVANEL_SOURCE_DIR=${PROJECT_SOURCE_DIR};${T_ENV}")
endfunction()
