# The Windows package of pelmora-detect: a ZIP (cpack -G ZIP in the Windows build folder) that
# installs by unpacking: bin\pelmora-detect.exe, the cascade in share\pelmora, the licence texts
# of everything inside and a short README. scripts/windows.sh makes it and runs the unpacked
# program under Wine.
set(PELMORA_WINDOWS_DEPS "" CACHE PATH "The dependencies built for Windows (their licences/)")
install(FILES ${CMAKE_SOURCE_DIR}/resources/windows/README.txt DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION licences/pelmora)
if(PELMORA_WINDOWS_DEPS)
  install(DIRECTORY ${PELMORA_WINDOWS_DEPS}/licences/ DESTINATION licences)
endif()
# The run-times linked into the program: GCC's (libstdc++, libgcc) and MinGW-w64's.
foreach(package IN ITEMS gcc-mingw-w64-base mingw-w64-common mingw-w64-x86-64-dev libz-mingw-w64)
  if(EXISTS /usr/share/doc/${package}/copyright)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licences/${package})
  endif()
endforeach()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME pelmora-detect)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_PACKAGE_FILE_NAME pelmora-detect-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
