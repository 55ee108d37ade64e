/*
 * Combines a processor check made once with an atomic flag that starts from the environment and
 * can be changed at run time.
 */
#include "vector_code.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<bool>& Allowed() {
  static std::atomic<bool> allowed = [] {
    const char* portable = std::getenv("PELMORA_PORTABLE_CODE");
    return portable == nullptr || std::strcmp(portable, "1") != 0;
  }();
  return allowed;
}

}  // namespace

bool VectorCodeInUse() {
#if defined(__x86_64__)
  static const bool supported = __builtin_cpu_supports("avx2");
  return supported && Allowed().load(std::memory_order_relaxed);
#else
  return false;
#endif
}

// The first call still reads the environment, then overwrites it.
void AllowVectorCode(bool Allow) { Allowed().store(Allow, std::memory_order_relaxed); }
