# What `cmake --install` puts beside the executables, and the Debian package made of it all
# (`cmake --build BUILD --target package`, or scripts/package BUILD).
#
# The five window programs and `replay` live in PREFIX/libexec/coursework, where the menu and
# the programs find each other by their build names. Two commands on PATH link into it:
# `coursework` (the suite's menu) and `coursework-replay` (the headless runner). The links are
# relative, so a moved tree keeps working.

set(COURSEWORK_ID org.coursework.Metallurgy)

# --- the icon: one generator draws every size, and the SVG, from the title picture's strokes
add_library(suite_icon STATIC packaging/suite_icon.cpp)
target_include_directories(suite_icon PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(suite_icon PUBLIC frame PRIVATE PNG::PNG)
coursework_warnings(suite_icon)
add_executable(draw_icon packaging/draw_icon.cpp)
target_link_libraries(draw_icon PRIVATE suite_icon)
coursework_warnings(draw_icon)

set(icon_directory ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icon_files)
foreach(size 48 64 128 256)
  set(icon ${icon_directory}/${size}x${size}/${COURSEWORK_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_directory}/${size}x${size}
    COMMAND draw_icon --png ${size} ${icon}
    DEPENDS draw_icon VERBATIM)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND icon_files ${icon})
endforeach()
set(icon ${icon_directory}/scalable/${COURSEWORK_ID}.svg)
add_custom_command(OUTPUT ${icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_directory}/scalable
  COMMAND draw_icon --svg ${icon}
  DEPENDS draw_icon VERBATIM)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
list(APPEND icon_files ${icon})

# --- manual pages and the changelog, compressed as Debian keeps them (gzip -9n: no name or
# time stamp inside, so that the package is the same at every build) ---
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed_files)
function(coursework_compressed source output)
  get_filename_component(directory ${output} DIRECTORY)
  string(REGEX REPLACE "\\.gz$" "" uncompressed ${output})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${uncompressed}
    COMMAND ${GZIP_PROGRAM} -9nf ${uncompressed}
    DEPENDS ${source} VERBATIM)
  set(compressed_files ${compressed_files} ${output} PARENT_SCOPE)
endfunction()
# The pages are written from their templates by write_manual, with the programs of the suite's
# list and the runner's options as the build has them.
add_executable(write_manual packaging/write_manual.cpp)
target_link_libraries(write_manual PRIVATE replay_lib program_registry)
coursework_warnings(write_manual)
foreach(page coursework coursework-replay)
  set(written ${CMAKE_CURRENT_BINARY_DIR}/manual/${page}.1)
  add_custom_command(OUTPUT ${written}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/manual
    COMMAND write_manual ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${page}.1.in ${written}
    DEPENDS write_manual ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${page}.1.in VERBATIM)
  coursework_compressed(${written} ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
coursework_compressed(${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
                      ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz)
add_custom_target(suite_install_files ALL DEPENDS ${icon_files} ${compressed_files})

# --- the commands on PATH: relative links into the suite's own directory ---
set(command_directory ${CMAKE_CURRENT_BINARY_DIR}/commands)
file(MAKE_DIRECTORY ${command_directory})
foreach(link coursework:menu coursework-replay:replay)
  string(REPLACE ":" ";" link ${link})
  list(GET link 0 command)
  list(GET link 1 executable)
  file(RELATIVE_PATH target ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_LIBEXECDIR}/coursework/${executable})
  file(CREATE_LINK ${target} ${command_directory}/${command} SYMBOLIC)
  install(PROGRAMS ${command_directory}/${command} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# --- the desktop entry, the AppStream metainfo and the documents ---
install(FILES packaging/${COURSEWORK_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo lists the programs of the suite's list, each with what it is.
set(COURSEWORK_METAINFO_PROGRAMS "")
foreach(program IN LISTS COURSEWORK_PROGRAMS)
  string(APPEND COURSEWORK_METAINFO_PROGRAMS
         "      <li>${program}: ${COURSEWORK_ABOUT_${program}}</li>\n")
endforeach()
configure_file(packaging/${COURSEWORK_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${COURSEWORK_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${COURSEWORK_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# --- the Debian package ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME coursework)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Metallurgy Coursework Team")
set(CPACK_PACKAGE_CONTACT "Metallurgy Coursework Team <coursework@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive teaching programs for physical metallurgy")
# The extended description, in lines of at most 80 characters as Debian shows them: the
# programs of the suite's list, each with what it is.
# `text` in lines of at most 79 characters, broken at blanks, the first after `lead`, the others
# after `indent`.
function(coursework_wrapped_lines lead indent text out)
  string(REPLACE " " ";" words "${text}")
  set(lines)
  set(line "${lead}")
  set(empty TRUE)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(empty)
      string(APPEND line "${word}")
      set(empty FALSE)
    elseif(length GREATER 79)
      list(APPEND lines "${line}")
      set(line "${indent}${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  list(APPEND lines "${line}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
set(description_lines
  "Programs for a first course in physical metallurgy, started from the"
  "suite's menu (the command coursework):")
list(GET COURSEWORK_PROGRAMS -1 last_program)
foreach(program IN LISTS COURSEWORK_PROGRAMS)
  # A semicolon of the text is kept through CMake's lists as its own stand-in.
  string(REPLACE ";" "<semicolon>" about "${COURSEWORK_ABOUT_${program}}")
  set(end "<semicolon>")
  if(program STREQUAL last_program)
    set(end ".")
  endif()
  coursework_wrapped_lines(" - " "   " "${program}: ${about}${end}" program_lines)
  list(APPEND description_lines ${program_lines})
endforeach()
list(APPEND description_lines
  "They run in a window on an emulated two-colour screen. The package also holds"
  "coursework-replay, which runs a program with scripted keys without a window"
  "and saves its screen as a picture or as text.")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION ${description_lines})
string(REPLACE "<semicolon>" ";" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
