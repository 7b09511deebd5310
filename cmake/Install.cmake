# The installed game, in the usual places for games: the program in a folder of its own
# under lib/games, the data under share/games, a launcher in games/ that gives the game a
# working folder in the user's data folder, and the desktop entry, icons, metadata, manual page
# and licence where desktops and package tools look for them. Every folder is relative to the
# install prefix unless given as an absolute path.
set(PARVOLT_INSTALL_PROGRAMDIR "lib/games/parvolt" CACHE STRING "Folder of the game's program")
set(PARVOLT_INSTALL_DATADIR "${CMAKE_INSTALL_DATAROOTDIR}/games/parvolt/data"
    CACHE STRING "Folder of the game's data")
set(PARVOLT_INSTALL_LAUNCHERDIR "games" CACHE STRING "Folder of the launcher")
# The name desktops and software centres know the game by.
set(PARVOLT_APP_ID "org.parvolt.Parvolt")

function(parvolt_absolute_install_dir variable dir)
  if(IS_ABSOLUTE "${dir}")
    set(${variable} "${dir}" PARENT_SCOPE)
  else()
    set(${variable} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
parvolt_absolute_install_dir(launcher_dir "${PARVOLT_INSTALL_LAUNCHERDIR}")
parvolt_absolute_install_dir(program_dir "${PARVOLT_INSTALL_PROGRAMDIR}")
parvolt_absolute_install_dir(data_dir "${PARVOLT_INSTALL_DATADIR}")

# The launcher finds the program and the data relative to its own folder, so an installed tree
# (a staging folder under DESTDIR as well) works wherever it is.
file(RELATIVE_PATH PARVOLT_LAUNCHER_TO_PROGRAM "${launcher_dir}" "${program_dir}/parvolt")
file(RELATIVE_PATH PARVOLT_LAUNCHER_TO_DATA "${launcher_dir}" "${data_dir}")
set(PARVOLT_LAUNCHER_PATH "${launcher_dir}/parvolt")

set(dist ${PROJECT_SOURCE_DIR}/dist)
set(configured ${PROJECT_BINARY_DIR}/dist)
configure_file(${dist}/parvolt.in ${configured}/parvolt @ONLY)
configure_file(${dist}/parvolt.desktop.in ${configured}/${PARVOLT_APP_ID}.desktop @ONLY)
configure_file(${dist}/parvolt.metainfo.xml.in ${configured}/${PARVOLT_APP_ID}.metainfo.xml
               @ONLY)
configure_file(${dist}/parvolt.6.in ${configured}/parvolt.6 @ONLY)

install(TARGETS parvolt RUNTIME DESTINATION ${PARVOLT_INSTALL_PROGRAMDIR})
install(DIRECTORY ${PARVOLT_DATA_DIR}/ DESTINATION ${PARVOLT_INSTALL_DATADIR}
        FILES_MATCHING PATTERN "*.png" PATTERN "*.wav")
install(PROGRAMS ${configured}/parvolt DESTINATION ${PARVOLT_INSTALL_LAUNCHERDIR})
install(FILES ${configured}/${PARVOLT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${configured}/${PARVOLT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(DIRECTORY ${PARVOLT_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
install(FILES ${configured}/parvolt.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME copyright)
