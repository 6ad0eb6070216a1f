# tivanel_publish_headers(<target>)
#
# Gives a folder's library an include root of its own: every header listed in the target's sources
# is linked into <build>/include/<target>/<folder>/, and that root is the only one the target
# exports. Code includes "<folder>/<file>.h" as everywhere, but only the headers of the libraries it
# links are there to be found, so an include that crosses the direction does not compile.
# The folder's own headers are also reachable by bare name inside the target (Qt's generated type
# registrations include them so).
function(tivanel_publish_headers target)
  cmake_parse_arguments(P "" "FOLDER" "" ${ARGN})
  if(NOT P_FOLDER)
    get_filename_component(P_FOLDER ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${P_FOLDER})
  get_target_property(sources ${target} SOURCES)
  get_target_property(interface_sources ${target} INTERFACE_SOURCES)
  if(interface_sources)
    list(APPEND sources ${interface_sources})
  endif()
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.h$" AND NOT IS_ABSOLUTE "${source}" AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${source})
      get_filename_component(name ${source} NAME)
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${root}/${P_FOLDER}/${name} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root} PRIVATE ${root}/${P_FOLDER})
  endif()
endfunction()

# tivanel_add_qml_module(<target> URI <uri> QML_FILES ... SOURCES ... [DEPENDENCIES ...])
#
# One folder's screens or components as a static library with its own QML module under
# qrc:/qt/qml/<uri as path>. The plug-in target (<target>plugin) is linked by whoever loads the
# module; its class is <URI with underscores>Plugin.
function(tivanel_add_qml_module target)
  cmake_parse_arguments(M "" "URI;FOLDER" "QML_FILES;SOURCES;DEPENDENCIES" ${ARGN})
  qt_add_library(${target} STATIC)
  qt_add_qml_module(${target}
    URI ${M_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    QML_FILES ${M_QML_FILES}
    SOURCES ${M_SOURCES}
    DEPENDENCIES QtQuick ${M_DEPENDENCIES}
  )
  if(M_FOLDER)
    tivanel_publish_headers(${target} FOLDER ${M_FOLDER})
  else()
    tivanel_publish_headers(${target})
  endif()
endfunction()
