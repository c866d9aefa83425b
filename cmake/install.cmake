# `cmake --install` lays out the game as a package: the program, its assets beside it in
# share/curbside, and a launcher with the game's icon, which the icon program draws at build time.
include(GNUInstallDirs)

set(icon_file ${CMAKE_BINARY_DIR}/share/icons/hicolor/256x256/apps/curbside.png)
add_custom_command(OUTPUT ${icon_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/icons/hicolor/256x256/apps
    COMMAND icon ${icon_file} 256
    DEPENDS icon
    COMMENT "Drawing the app's icon")
add_custom_target(app_icon ALL DEPENDS ${icon_file})

install(TARGETS curbside RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/curbside/assets)
install(FILES ${icon_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES cmake/package/curbside.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
