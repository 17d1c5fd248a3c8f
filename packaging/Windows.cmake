# The Windows installer: cpack -G NSIS (needs NSIS 3), or cpack -G WIX (needs the WiX toolset 3).
# It installs under "C:\Program Files\Lumicor" the tree of every platform (bin\lumicor.exe, Qt's
# libraries and plugins beside it, share\lumicor\LANGUAGE): the program then keeps its data in the
# user's folder (%APPDATA%\lumicor), as the program folder takes no files.

# Qt's libraries, plugins (the Windows platform, SVG icons, image formats) and translations,
# through Qt's windeployqt. The other libraries vcpkg built (pugixml, ICU, ...) come with
# install(TARGETS) when X_VCPKG_APPLOCAL_DEPS_INSTALL is on (the msvc presets).
qt_generate_deploy_app_script(TARGET lumicor OUTPUT_SCRIPT LUMICOR_QT_DEPLOY NO_UNSUPPORTED_PLATFORM_ERROR)
install(SCRIPT ${LUMICOR_QT_DEPLOY})

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Lumicor)
# The Start-menu entry "Lumicor", for bin\lumicor.exe.
set(CPACK_PACKAGE_EXECUTABLES lumicor Lumicor)
# The licence page shows the terms of the copyright file (WiX takes only .txt or .rtf files).
configure_file(debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/License.txt COPYONLY)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/License.txt)

set(CPACK_NSIS_PACKAGE_NAME Lumicor)
set(CPACK_NSIS_DISPLAY_NAME Lumicor)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\lumicor.exe)
set(CPACK_NSIS_URL_INFO_ABOUT https://www.ombrix.com)
set(CPACK_NSIS_CONTACT ${CPACK_PACKAGE_CONTACT})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)

# One upgrade code for every version, so a new installer replaces the old one.
set(CPACK_WIX_UPGRADE_GUID 6B0E6F3C-4D2A-4B7E-9C1F-2A8D5E7B3C41)
set(CPACK_WIX_PROGRAM_MENU_FOLDER Lumicor)
