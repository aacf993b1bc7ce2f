cmake_minimum_required(VERSION 3.25)
# Fails when the library graph in the architecture page (DOC, the fenced block after the
# "build graph" marker) differs from the one the build wrote (GRAPH).
file(READ ${GRAPH} built)
file(READ ${DOC} page)
string(FIND "${page}" "<!-- build graph -->" start)
if(start LESS 0)
  message(FATAL_ERROR "${DOC} has no <!-- build graph --> block")
endif()
string(SUBSTRING "${page}" ${start} -1 page)
string(REGEX MATCH "```\n([^`]*)```" block "${page}")
set(shown "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[ \t]+\n" "\n" shown "${shown}")
string(REGEX REPLACE "[ \t]+\n" "\n" built "${built}")
if(NOT shown STREQUAL built)
  message(FATAL_ERROR "The architecture page's library graph differs from the build's.\n"
                      "The build's (${GRAPH}):\n${built}\nThe page's:\n${shown}")
endif()
message(STATUS "The architecture page shows the build's library graph")
