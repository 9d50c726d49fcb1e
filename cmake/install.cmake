# cmake --install: the program, its installed Program folder, the desktop entry, the icon and the
# AppStream metainfo; cpack -G DEB makes the Debian package of the same.

install(TARGETS kolibra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The Program folder: the help pages and the sample pictures as they are, and the sample list with
# its folder paths pointing at where the sample pictures are installed. The prefix is the one of the
# install itself (cmake --install --prefix), not of the build; DESTDIR and a package's staging
# folder are not part of it.
set(kolibraProgram "${CMAKE_INSTALL_DATADIR}/kolibra/Program")
install(DIRECTORY assets/Program/ DESTINATION ${kolibraProgram} PATTERN "Eksempel.txt" EXCLUDE)
install(CODE "
    set(kolibraSample \"${CMAKE_CURRENT_SOURCE_DIR}/assets/Program/Eksempel.txt\")
    set(kolibraProgram \"${kolibraProgram}\")
    include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/installSample.cmake\")
")

# The desktop entry offers the program for every picture type the viewer lists.
set(KOLIBRA_MIME_TYPES "image/bmp;image/jpeg;image/vnd.microsoft.icon;image/gif;image/png;image/tiff;image/emf;image/wmf;")
configure_file(assets/linux/kolibra.desktop.in ${KOLIBRA_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KOLIBRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The screenshot a software centre shows must be on the web; the picture itself is assets/linux/screenshot.png.
set(KOLIBRA_SCREENSHOT_URL "https://kolibra.dk/skaermbilleder/kolibra.png" CACHE STRING "Where the AppStream screenshot is published")
configure_file(assets/linux/kolibra.metainfo.xml.in ${KOLIBRA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KOLIBRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: our own drawing, scalable, and drawn at the usual sizes for the themes that want pixels.
install(FILES assets/linux/kolibra.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KOLIBRA_APP_ID}.svg)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    set(iconFiles "")
    foreach(size 16 22 24 32 48 64 128 256 512)
        set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${KOLIBRA_APP_ID}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${CMAKE_CURRENT_SOURCE_DIR}/assets/linux/kolibra.svg
            DEPENDS assets/linux/kolibra.svg
            COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
        list(APPEND iconFiles ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(icons ALL DEPENDS ${iconFiles})
else()
    message(WARNING "rsvg-convert is missing (scripts/setup installs librsvg2-bin): only the scalable icon is installed")
endif()

# cpack -G DEB: a package for Debian 12. dpkg-shlibdeps finds the libraries the program links; the
# Qt plug-ins it loads (the X11 platform, TIFF) are named by hand.
set(CPACK_PACKAGE_NAME kolibra)
set(CPACK_PACKAGE_VENDOR "Kolibra")
set(CPACK_PACKAGE_CONTACT "Kolibra <kolibra@kolibra.dk>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture viewer with picture lists and slideshows (Danish)")
set(CPACK_PACKAGE_DESCRIPTION "Kolibra is a picture viewer with a Danish user interface. You keep named
picture lists of picture folders, and the viewer shows their pictures one at a
time or as a slideshow. Pictures can be turned, mirrored, resized and saved.")
# The package's files are installed with the package's own prefix into a staging folder (DESTDIR),
# so that the sample list names /usr/share/kolibra/Program, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
