/*
 * Keeps one mutex for the whole process, created on first call.
 */
#include "capture/owner_thread.h"

std::mutex& HandOverLock() {
  static std::mutex lock;
  return lock;
}
