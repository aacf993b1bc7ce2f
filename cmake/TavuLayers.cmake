# The layer rule is the link graph. Each folder under src/ is one library that names what
# it uses in target_link_libraries; tavu_layer(<target>) registers it with its folder.
# Once every target exists, tavu_check_layers() refuses a link cycle when configuring and
# gives each library a build step that fails on an include from a folder it does not
# link, so an upward or sideways use breaks the build where it is written.
set_property(GLOBAL PROPERTY TAVU_LAYER_TARGETS "")

function(tavu_layer target)
  # Tests, benchmarks and fuzz targets that link a library name what they include from the
  # top of src/, as its sources do (src/CMakeLists.txt).
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "EXECUTABLE" AND NOT type STREQUAL "MODULE_LIBRARY")
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(TARGET ${target} PROPERTY TAVU_FOLDER ${folder})
  set_property(GLOBAL APPEND PROPERTY TAVU_LAYER_TARGETS ${target})
endfunction()

# Qt's headers compiled once for the window libraries, which share the same flags.
add_library(tavu_qt_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/qt_pch.cpp)
target_compile_definitions(tavu_qt_pch PRIVATE ${TAVU_QT_STRICT})
target_link_libraries(tavu_qt_pch PUBLIC Qt6::Widgets)
target_precompile_headers(tavu_qt_pch PRIVATE
  <QAccessible> <QApplication> <QCheckBox> <QComboBox> <QHBoxLayout> <QLabel> <QLineEdit>
  <QObject> <QPushButton> <QString> <QStringList> <QTimer> <QVBoxLayout> <QWidget>
  <algorithm> <functional> <memory> <optional> <string> <vector>)

# A window library: registered with its folder, built on the shared Qt headers.
function(tavu_qt_library target)
  tavu_layer(${target})
  target_precompile_headers(${target} REUSE_FROM tavu_qt_pch)
endfunction()

# The targets <target> names in target_link_libraries.
function(tavu_links_of target out)
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  set(found "")
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(TARGET "${link}")
      list(APPEND found ${link})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every target <target> reaches through its links, itself only when there is a cycle.
function(tavu_link_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    tavu_links_of(${current} links)
    foreach(link IN LISTS links)
      if(NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The registered libraries that <target> links itself, sorted.
function(tavu_direct_links target registered out)
  tavu_links_of(${target} links)
  set(found "")
  foreach(link IN LISTS links)
    if(link IN_LIST registered)
      list(APPEND found ${link})
    endif()
  endforeach()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(tavu_check_layers)
  get_property(targets GLOBAL PROPERTY TAVU_LAYER_TARGETS)
  set(known "")
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} TAVU_FOLDER)
    list(APPEND known ${folder})
  endforeach()
  list(REMOVE_DUPLICATES known)
  string(REPLACE ";" "|" known_arg "${known}")
  add_custom_target(tavu_layer_check ALL)
  set(graph "")
  foreach(target IN LISTS targets)
    tavu_direct_links(${target} "${targets}" direct)
    get_target_property(folder ${target} TAVU_FOLDER)
    list(JOIN direct " " direct_text)
    string(APPEND graph "${folder}: ${target} -> ${direct_text}\n")
  endforeach()
  # The build's own graph, which docs/ARCHITECTURE.md must show (the check_architecture test).
  file(WRITE ${CMAKE_BINARY_DIR}/layers/graph.txt "${graph}")
  foreach(target IN LISTS targets)
    tavu_link_closure(${target} linked)
    if(target IN_LIST linked)
      message(FATAL_ERROR "${target} is in a link cycle: it reaches itself through ${linked}")
    endif()
    get_target_property(folder ${target} TAVU_FOLDER)
    set(allowed ${folder})
    foreach(other IN LISTS linked)
      if(other IN_LIST targets)
        get_target_property(other_folder ${other} TAVU_FOLDER)
        list(APPEND allowed ${other_folder})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    string(REPLACE ";" "|" allowed_arg "${allowed}")
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    string(REPLACE ";" "|" sources_arg "${sources}")
    set(stamp ${CMAKE_BINARY_DIR}/layers/${target}.checked)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DTARGET=${target} -DALLOWED=${allowed_arg} -DKNOWN=${known_arg}
              -DSOURCES=${sources_arg} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
      DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
      COMMENT "Checking that ${target} includes only what it links"
      VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${stamp})
    add_dependencies(tavu_layer_check ${target}_includes)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      add_dependencies(${target} ${target}_includes)
    endif()
  endforeach()
endfunction()
