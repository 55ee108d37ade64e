// The booth's tests run with an event loop of their own, as the booth does in the program: the
// cameras' reports, the search worker's results and the saver's answers come through it.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// In the thread-sanitizer build: Qt is not built for it, so what Qt's own threads do among
// themselves (its global thread pool) is not checked, while every access of this program's code
// still is. Set here because ctest's discovery of these tests cannot carry a list of variables.
extern "C" const char* __tsan_default_options() {
  return "ignore_noninstrumented_modules=1:suppressions=" PELMORA_TSAN_SUPPRESSIONS;
}

// In the address-sanitizer build: the clips' tests run GStreamer, whose one-time tables the leak
// suppressions name by function, so every allocation's stack is unwound in full, as for the
// other test programs (tests/CMakeLists.txt).
extern "C" const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0:malloc_context_size=40";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0:suppressions=" PELMORA_LSAN_SUPPRESSIONS;
}

int main(int argc, char* argv[]) {
  // GLib's allocations through malloc, so that the leak checks see them.
  qputenv("G_SLICE", "always-malloc");
  // The tests' photos and choices go to a home of their own.
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  qunsetenv("XDG_CONFIG_HOME");
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
