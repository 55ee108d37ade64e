# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, its POSIX-threads variant (so that
# std::thread and std::mutex work): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/windows-mingw.cmake.
# scripts/windows.sh uses it for the dependencies and for Pelmora's parts without Qt.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PELMORA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PELMORA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PELMORA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${PELMORA_MINGW}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

# The libraries and headers of the target: MinGW's own, and the dependencies built for it
# (CMAKE_PREFIX_PATH); the build machine's only for programs.
set(CMAKE_FIND_ROOT_PATH /usr/${PELMORA_MINGW} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# GCC keeps the stack 16-byte aligned on Win64 but may spill 32-byte AVX values with aligned
# moves; the assembler turns them into unaligned ones, which are as fast on aligned data.
set(CMAKE_C_FLAGS_INIT "-Wa,-muse-unaligned-vector-move")
set(CMAKE_CXX_FLAGS_INIT "-Wa,-muse-unaligned-vector-move")
# The programs carry their C and C++ run-times and the threads library inside: an .exe alone runs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
