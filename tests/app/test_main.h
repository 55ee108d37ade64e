// The start of every window test program: the offscreen platform, and a home folder and a
// runtime folder of its own, so that tests neither touch the user's files nor need a display.
#pragma once

#include <QApplication>

#include <QTemporaryDir>
#include <QTest>
#include "gstreamer_leak_check.h"

// Runs one test class inside an environment prepared beforehand, and returns the exit status. The
// order matters: the environment variables are set before QApplication is constructed, because Qt
// picks its platform plugin there, and the XDG variables are unset so that lookups fall back to
// paths under the temporary HOME. The runtime folder is open to its owner alone, as the XDG rules
// demand of it. A QT_QPA_PLATFORM that is already set wins, so a run can still be watched on a
// real display. The inner block destroys the test object before the leak check receives the
// status, while the application and both folders still exist.
#define PELMORA_TEST_MAIN(TestClass)                                                               \
  int main(int argc, char* argv[]) {                                                               \
    QTemporaryDir Home;                                                                            \
    QTemporaryDir Runtime;                                                                         \
    QFile::setPermissions(                                                                         \
        Runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); \
    qputenv("HOME", Home.path().toLocal8Bit());                                                    \
    qputenv("XDG_RUNTIME_DIR", Runtime.path().toLocal8Bit());                                      \
    qunsetenv("XDG_PICTURES_DIR");                                                                 \
    qunsetenv("XDG_CONFIG_HOME");                                                                  \
    qunsetenv("XDG_DATA_HOME");                                                                    \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");   \
    QApplication Application(argc, argv);                                                          \
    int status = 0;                                                                                \
    {                                                                                              \
      TestClass Test;                                                                              \
      status = QTest::qExec(&Test, argc, argv);                                                    \
    }                                                                                              \
    return GstreamerLeakCheck::AtExit(status);                                                     \
  }
