# What the desktop build and the web build share: the language and number settings, the
# warnings, the list of the suite's programs and the libraries built from their folders.
# Included by both CMake projects after their project() call.

get_filename_component(COURSEWORK_ROOT ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Single precision as written: no fused multiply-add, no fast math.
add_compile_options(-ffp-contract=off -fno-fast-math)

# Our own builds (scripts/test, CI) stop at any warning; a user's build only shows them.
option(COURSEWORK_WERROR "Treat compiler warnings in the suite's own code as errors" OFF)
function(coursework_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(COURSEWORK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# --- the suite's programs, read from suite/programs.txt ---
# Sets COURSEWORK_PROGRAMS (the names, in the menu's order), COURSEWORK_PROGRAM_ENTRIES and, for
# each program NAME, COURSEWORK_ENTRY_NAME, COURSEWORK_MENU_LINE_NAME, COURSEWORK_ABOUT_NAME and
# COURSEWORK_QUIT_NAME; writes the two headers the code includes: suite/program_list.h (names,
# menu lines and facts, for the menu and the programs' --help) and suite/program_mains.h (names
# and entry points, for the runner and the page), both under COURSEWORK_GENERATED.
set(COURSEWORK_GENERATED ${CMAKE_BINARY_DIR}/generated)
set(program_list_file ${COURSEWORK_ROOT}/suite/programs.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${program_list_file})
# Read as lines, a semicolon in a line kept as itself rather than taken for CMake's list
# separator (no line may hold a <, so the stand-in is never the registry's own text).
file(READ ${program_list_file} program_text)
string(REPLACE ";" "<semicolon>" program_text "${program_text}")
string(REPLACE "\n" ";" program_lines "${program_text}")
set(COURSEWORK_PROGRAMS)
set(COURSEWORK_PROGRAM_ENTRIES)
# Names go into paths and target names, entry points into code, keys and texts into string
# literals, manual pages and XML: each is held to what it may contain.
set(name_pattern "[a-z][a-z0-9_]*")
set(entry_pattern "[A-Za-z_][A-Za-z0-9_]*::[A-Za-z_][A-Za-z0-9_]*")
set(key_pattern "[a-z0-9]")
set(text_pattern "[^\"\\\\|<&]*[^\"\\\\|<& \t]")
foreach(line IN LISTS program_lines)
  string(REPLACE "<semicolon>" ";" line "${line}")
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT line MATCHES "^(${name_pattern})[ \t]+(${entry_pattern})[ \t]+(${key_pattern})[ \t]+(${text_pattern})[ \t]+\\|[ \t]+(${text_pattern})[ \t]*$")
    message(FATAL_ERROR "${program_list_file}: cannot read the line '${line}': it needs a name, "
                        "an entry point such as lindor::LindorMain, the key that quits it, the "
                        "menu line, ' | ' and what the program is, the texts without quotes, "
                        "backslashes, |, < or &")
  endif()
  set(name ${CMAKE_MATCH_1})
  if(name STREQUAL "menu" OR name IN_LIST COURSEWORK_PROGRAMS)
    message(FATAL_ERROR "${program_list_file}: the name '${name}' is taken")
  endif()
  if(NOT EXISTS ${COURSEWORK_ROOT}/${name}/${name}_main.h)
    message(FATAL_ERROR "${program_list_file}: ${name} has no ${name}/${name}_main.h")
  endif()
  list(APPEND COURSEWORK_PROGRAMS ${name})
  list(APPEND COURSEWORK_PROGRAM_ENTRIES ${CMAKE_MATCH_2})
  set(COURSEWORK_ENTRY_${name} ${CMAKE_MATCH_2})
  set(COURSEWORK_QUIT_${name} "${CMAKE_MATCH_3}")
  set(COURSEWORK_MENU_LINE_${name} "${CMAKE_MATCH_4}")
  set(COURSEWORK_ABOUT_${name} "${CMAKE_MATCH_5}")
endforeach()
list(LENGTH COURSEWORK_PROGRAMS COURSEWORK_PROGRAM_COUNT)
if(COURSEWORK_PROGRAM_COUNT EQUAL 0)
  message(FATAL_ERROR "${program_list_file} names no program")
endif()
set(COURSEWORK_PROGRAM_LISTINGS "")
set(COURSEWORK_PROGRAM_MAINS "")
set(COURSEWORK_PROGRAM_INCLUDES "")
foreach(name IN LISTS COURSEWORK_PROGRAMS)
  string(APPEND COURSEWORK_PROGRAM_LISTINGS
         "    {\"${name}\", \"${COURSEWORK_MENU_LINE_${name}}\",\n"
         "     \"${COURSEWORK_ABOUT_${name}}\",\n"
         "     \"${COURSEWORK_QUIT_${name}}\"},\n")
  string(APPEND COURSEWORK_PROGRAM_MAINS "    {\"${name}\", ${COURSEWORK_ENTRY_${name}}},\n")
  string(APPEND COURSEWORK_PROGRAM_INCLUDES "#include \"${name}/${name}_main.h\"\n")
endforeach()
configure_file(${COURSEWORK_ROOT}/suite/program_list.h.in
               ${COURSEWORK_GENERATED}/suite/program_list.h @ONLY)
configure_file(${COURSEWORK_ROOT}/suite/program_mains.h.in
               ${COURSEWORK_GENERATED}/suite/program_mains.h @ONLY)

# The generated headers, for the menu, the runner and the page.
add_library(program_registry INTERFACE)
target_include_directories(program_registry INTERFACE ${COURSEWORK_GENERATED})

# The library of one program's (or the menu's) folder: every source in it. The executables'
# mains are written by the build (suite/program_main.cpp.in), so a folder holds none.
function(coursework_program_library program)
  file(GLOB sources CONFIGURE_DEPENDS ${COURSEWORK_ROOT}/${program}/*.cpp)
  if(EXISTS ${COURSEWORK_ROOT}/${program}/main.cpp)
    message(FATAL_ERROR "${program}/main.cpp: the build writes each program's main from "
                        "suite/program_main.cpp.in; the program's folder holds only its library")
  endif()
  add_library(${program}_lib STATIC ${sources})
  target_include_directories(${program}_lib PUBLIC ${COURSEWORK_ROOT})
  target_link_libraries(${program}_lib PUBLIC frame program_registry)
  coursework_warnings(${program}_lib)
endfunction()

# The frame: its layer folders, what the programs call and what only a backend uses
# (frame/backend/), with the deployment's settings compiled in.
function(coursework_frame_library)
  file(GLOB sources CONFIGURE_DEPENDS ${COURSEWORK_ROOT}/frame/*/*.cpp)
  add_library(frame STATIC ${sources})
  target_include_directories(frame PUBLIC ${COURSEWORK_ROOT})
  target_compile_definitions(frame PRIVATE
    FRAME_PRESENTER_LINE="${PRESENTER_LINE}"
    FRAME_INSTITUTION_LINE="${INSTITUTION_LINE}"
    FRAME_AUTHORS_LINE="${AUTHORS_LINE}"
    FRAME_DELAY_UNIT_US=${DELAY_UNIT_US})
  coursework_warnings(frame)
endfunction()

# The library of each program of the list and of the menu; `libraries` names them all.
function(coursework_program_libraries libraries)
  set(names)
  foreach(program ${COURSEWORK_PROGRAMS} menu)
    coursework_program_library(${program})
    list(APPEND names ${program}_lib)
  endforeach()
  set(${libraries} ${names} PARENT_SCOPE)
endfunction()

