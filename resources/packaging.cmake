# The desktop's view of Pelmora (menu entry, icon, AppStream metadata) and the Debian package.
# Included from the top-level CMakeLists.txt once every install rule is known.

set(PELMORA_APP_ID io.github.pelmora.Pelmora)
install(FILES ${CMAKE_SOURCE_DIR}/resources/${PELMORA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/${PELMORA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/pelmora.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_PACKAGE_NAME pelmora)
set(CPACK_PACKAGE_VENDOR "Pelmora developers")
set(CPACK_PACKAGE_CONTACT "Pelmora developers <pelmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "webcam photo booth that draws stamps around faces")
set(CPACK_PACKAGE_DESCRIPTION
  "Pelmora shows the live webcam picture, finds the faces in it with a face detector of its own,\n\
draws a decorative stamp around each face and saves the picture shown as a JPEG photo.\n\
The user interface is Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries linked in are found by dpkg-shlibdeps; what is loaded at run time is named here:
# GStreamer's conversion, camera (V4L2) and JPEG plug-ins, and a Japanese font for the captions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-ipafont-gothic | fonts-noto-cjk")
# Video files as cameras (MPEG-4, H.264) need the decoders of libav.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-libav")
include(CPack)
