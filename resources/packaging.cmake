# The desktop's view of Pelmora (menu entry, icons, AppStream metadata), the manual pages, the
# licence and the Debian package. Included from the top-level CMakeLists.txt once every install
# rule is known.

set(PELMORA_APP_ID io.github.pelmora.Pelmora)
set(PELMORA_RESOURCES ${CMAKE_SOURCE_DIR}/resources)
install(FILES ${PELMORA_RESOURCES}/${PELMORA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PELMORA_RESOURCES}/${PELMORA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon at the sizes menus, docks and window lists ask for, and drawn to any size; all made by
# tools/make_icon.py.
set(PELMORA_ICONS ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size IN ITEMS 16 24 32 48 64 128)
  install(FILES ${PELMORA_RESOURCES}/icons/pelmora-${size}.png
    DESTINATION ${PELMORA_ICONS}/${size}x${size}/apps RENAME pelmora.png)
endforeach()
install(FILES ${PELMORA_RESOURCES}/pelmora.png DESTINATION ${PELMORA_ICONS}/256x256/apps)
install(FILES ${PELMORA_RESOURCES}/pelmora.svg DESTINATION ${PELMORA_ICONS}/scalable/apps)

# The date the sources were last released, from resources/debian/changelog's newest entry: the
# manual pages carry it, and the package's files are dated by it unless SOURCE_DATE_EPOCH says
# otherwise, so that the same sources make the same package.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(STRINGS ${PELMORA_RESOURCES}/debian/changelog PELMORA_CHANGELOG_TRAILER REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" PELMORA_CHANGELOG_DATE "${PELMORA_CHANGELOG_TRAILER}")
execute_process(
  COMMAND ${Python3_EXECUTABLE} -c
          "import email.utils, sys; print(int(email.utils.parsedate_to_datetime(sys.argv[1]).timestamp()))"
          "${PELMORA_CHANGELOG_DATE}"
  OUTPUT_VARIABLE PELMORA_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(PELMORA_SAVED_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${PELMORA_RELEASE_EPOCH})
string(TIMESTAMP PELMORA_RELEASE_DAY "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${PELMORA_SAVED_EPOCH}")

# The manual pages, made from the programs' --help (tools/help_to_man.py) into the build tree's
# share/man, as installed: English in man1, Japanese in ja/man1 (each program prints its help in
# either language when asked).
set(PELMORA_MAN_PAGES_DIR ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_MANDIR})
set(PELMORA_MAN_PAGES)
foreach(page IN ITEMS
    "pelmora|webcam photo booth that puts stamps on faces|顔にスタンプを付けて撮影するウェブカメラ写真ブース|pelmora-detect"
    "pelmora-detect|find faces in pictures with Pelmora's face detector|Pelmora の顔検出器で画像の中の顔を見つける|pelmora")
  string(REPLACE "|" ";" page "${page}")
  list(GET page 0 program)
  list(GET page 3 see_also)
  foreach(language IN ITEMS en ja)
    if(language STREQUAL "en")
      list(GET page 1 summary)
      set(section man1)
    else()
      list(GET page 2 summary)
      set(section ${language}/man1)
    endif()
    set(output ${PELMORA_MAN_PAGES_DIR}/${section}/${program}.1.gz)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PELMORA_MAN_PAGES_DIR}/${section}
      COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/help_to_man.py $<TARGET_FILE:${program}>
              ${language} ${PELMORA_RELEASE_DAY} "Pelmora ${PROJECT_VERSION}" "${summary}" ${output}
              ${see_also}
      DEPENDS ${program} ${CMAKE_SOURCE_DIR}/tools/help_to_man.py
              ${PELMORA_RESOURCES}/debian/changelog
      COMMENT "Manual page ${section}/${program}.1 from ${program} --help" VERBATIM)
    list(APPEND PELMORA_MAN_PAGES ${output})
    install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/${section})
  endforeach()
endforeach()
add_custom_target(pelmora_manual_pages ALL DEPENDS ${PELMORA_MAN_PAGES})

# A stripped program keeps the compilers' .comment notes; Debian's packages have them removed.
if(CMAKE_STRIP)
  foreach(program IN ITEMS pelmora pelmora-detect)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endforeach()
endif()

# What only the Debian package holds, left out of a plain install (EXCLUDE_FROM_ALL): the
# documents where Debian keeps them, the licences of everything installed in Debian's
# machine-readable form and the changelog, gzipped at the best compression without a time stamp;
# and what lintian says of the package that does not apply to it, each with the reason.
set(PELMORA_DOC_DIR ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/doc/pelmora)
add_custom_command(OUTPUT ${PELMORA_DOC_DIR}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PELMORA_DOC_DIR}
  COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${PELMORA_RESOURCES}/debian/changelog
          ${PELMORA_DOC_DIR}/changelog.Debian.gz
  DEPENDS ${PELMORA_RESOURCES}/debian/changelog VERBATIM)
add_custom_target(pelmora_changelog ALL DEPENDS ${PELMORA_DOC_DIR}/changelog.Debian.gz)
install(FILES ${PELMORA_RESOURCES}/debian/copyright ${PELMORA_DOC_DIR}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelmora COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PELMORA_RESOURCES}/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME pelmora
  COMPONENT debian EXCLUDE_FROM_ALL)

# The user's guide in both languages, rendered to HTML with the pictures it shows, and README: in
# share/doc/pelmora of the build tree as after an install (a plain one too), where F1 and the
# menu's help open the page of the window's language (app/user_guide.cpp), offline.
set(PELMORA_GUIDE_PAGES)
foreach(guide IN ITEMS "en|user-guide.md" "ja|user-guide.ja.md")
  string(REPLACE "|" ";" guide "${guide}")
  list(GET guide 0 language)
  list(GET guide 1 source)
  set(page ${PELMORA_DOC_DIR}/user-guide.${language}.html)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PELMORA_DOC_DIR}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/guide_to_html.py
            ${CMAKE_SOURCE_DIR}/docs/${source} ${language} ${page}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/${source} ${CMAKE_SOURCE_DIR}/tools/guide_to_html.py
    COMMENT "The user's guide in HTML, ${language}" VERBATIM)
  list(APPEND PELMORA_GUIDE_PAGES ${page})
endforeach()
set(PELMORA_GUIDE_PICTURES)
foreach(picture IN ITEMS screenshot.png screenshot-en.png no-camera.png webcam_screenshot.png
                         menu.png effects.png live.png fullscreen-countdown.png)
  configure_file(${CMAKE_SOURCE_DIR}/docs/${picture} ${PELMORA_DOC_DIR}/${picture} COPYONLY)
  list(APPEND PELMORA_GUIDE_PICTURES ${PELMORA_DOC_DIR}/${picture})
endforeach()
add_custom_target(pelmora_user_guide ALL DEPENDS ${PELMORA_GUIDE_PAGES})
# The window's tests open the guide from the build tree.
add_dependencies(pelmora_window pelmora_user_guide)
install(FILES ${PELMORA_GUIDE_PAGES} ${PELMORA_GUIDE_PICTURES} ${CMAKE_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelmora)

# The package's version carries the Debian revision of resources/debian/changelog's newest entry.
file(STRINGS ${PELMORA_RESOURCES}/debian/changelog PELMORA_CHANGELOG_TOP LIMIT_COUNT 1)
string(REGEX MATCH "\\(([^)]*)-([0-9]+)\\)" _ "${PELMORA_CHANGELOG_TOP}")
set(PELMORA_CHANGELOG_VERSION "${CMAKE_MATCH_1}")
set(PELMORA_DEBIAN_REVISION "${CMAKE_MATCH_2}")
if(NOT PELMORA_CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "resources/debian/changelog's newest entry is for "
                      "\"${PELMORA_CHANGELOG_VERSION}\", not for version ${PROJECT_VERSION}: add one")
endif()

set(CPACK_PACKAGE_NAME pelmora)
set(CPACK_PACKAGE_VENDOR "Pelmora developers")
set(CPACK_PACKAGE_CONTACT "Pelmora developers <pelmora@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "webcam photo booth that draws stamps around faces")
set(CPACK_PACKAGE_DESCRIPTION
  "Pelmora shows the live webcam picture, finds the faces in it with a face\n\
detector of its own, draws a decorative stamp around each face and saves the\n\
picture shown as a JPEG photo. A burst takes four photos and a strip of them,\n\
and a clip records what the preview shows, with the microphone's sound, as\n\
WebM. A careful face search finds smaller faces and stamps only those a second\n\
detector confirms. The window speaks Japanese, English, Simplified Chinese,\n\
Korean, German, French or Spanish.\n\
.\n\
A picture or video file can stand in for a webcam, and pelmora-detect runs the\n\
face detector on pictures from the command line.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The folders cpack makes while it installs into its staging tree take the builder's umask unless
# told otherwise (a umask of 002 leaves them group-writable, which lintian warns of): the package's
# folders are 0755 whoever builds it. Its files have fixed modes already.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# One package of everything a plain install holds, and the Debian-only files besides.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/" "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
# cpack dates the package's files by SOURCE_DATE_EPOCH; the release's date when none is set.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackReleaseDate.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${PELMORA_RELEASE_EPOCH})
endif()
")
# The package's members take their modes from the builder's umask; they are made 0644 once it is
# made, so that any builder makes the same bytes.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/CPackMemberModes.cmake)
file(WRITE ${CPACK_POST_BUILD_SCRIPTS} "foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES [[\\.deb$]])
    execute_process(COMMAND \"${Python3_EXECUTABLE}\" \"${CMAKE_SOURCE_DIR}/tools/deb_member_modes.py\"
                            \"\${package}\" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PELMORA_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/pelmora/pelmora)
# The libraries linked in are found by dpkg-shlibdeps; what is loaded at run time is named here:
# GStreamer's conversion, camera (V4L2) and JPEG plug-ins, the clips' encoders and muxer (vp8enc,
# webmmux and the microphone's pulsesrc in the "good" set, opusenc in the "base" set), and a
# Japanese font for the captions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-ipafont-gothic | fonts-noto-cjk")
# Video files as cameras (MPEG-4, H.264) need the decoders of libav; the folder button opens the
# photo folder through xdg-open outside GNOME and KDE; on a Wayland desktop Qt's Wayland plug-in
# gives the window its application id (without it the window runs through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-libav, xdg-utils, qt6-wayland")
# A clip's sound comes from the desktop's default microphone, which GStreamer's device monitor finds
# through a PulseAudio-compatible sound server (pulsesrc): PipeWire's or PulseAudio itself, for a
# machine that runs neither.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pipewire-pulse | pulseaudio")
include(CPack)
