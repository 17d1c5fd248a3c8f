# The Linux desktop installation and the Debian package (cpack -G DEB).
set(LUMICOR_APP_ID com.ombrix.lumicor)
set(LUMICOR_ICON ${CMAKE_CURRENT_SOURCE_DIR}/${LUMICOR_APP_ID}.svg)
set(LUMICOR_ICON_SIZES 16 24 32 48 64 128 256)

# The PNG sizes of the icon theme are rendered from the one SVG icon.
add_executable(lumicor_icon_renderer IconRenderer.cpp)
target_link_libraries(lumicor_icon_renderer PRIVATE Qt6::Gui Qt6::Svg)
lumicor_warnings(lumicor_icon_renderer)
set(LUMICOR_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(LUMICOR_ICON_PNGS)
foreach(size IN LISTS LUMICOR_ICON_SIZES)
  list(APPEND LUMICOR_ICON_PNGS ${LUMICOR_ICON_DIR}/${size}x${size}/apps/${LUMICOR_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${LUMICOR_ICON_PNGS}
  COMMAND lumicor_icon_renderer ${LUMICOR_ICON} ${LUMICOR_ICON_DIR} ${LUMICOR_ICON_SIZES}
  DEPENDS lumicor_icon_renderer ${LUMICOR_ICON}
  COMMENT "Rendering the application icon"
  VERBATIM)

# Manual pages and the changelog are installed compressed, as the distribution compresses them.
set(LUMICOR_COMPRESSED_FILES)
foreach(source IN ITEMS src/cli/lumicor-cli.1 src/app/lumicor.1 packaging/debian/changelog)
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source}
    VERBATIM)
  list(APPEND LUMICOR_COMPRESSED_FILES ${copy}.gz)
endforeach()
add_custom_target(lumicor_desktop_files ALL DEPENDS ${LUMICOR_ICON_PNGS} ${LUMICOR_COMPRESSED_FILES})

install(FILES ${LUMICOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LUMICOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${LUMICOR_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${LUMICOR_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lumicor-cli.1.gz ${CMAKE_CURRENT_BINARY_DIR}/lumicor.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The machine-readable copyright file and the changelog, where the distribution's tools look.
install(FILES debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumicor)

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.ombrix.com)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not among the linked libraries: the SVG icon engine of the glyphs (a plugin) and Qt's own
# texts in the chosen language (standard buttons, file dialogs).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n")
# Wayland sessions need Qt's own platform plugin; X11 is served by libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
