// Feeds arbitrary bytes to the cascade reader: a load may fail with std::runtime_error, but
// nothing else may happen (no crash, sanitizer report, other exception or runaway allocation).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "detector/cascade_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  try {
    ReadCascadeText(std::string(reinterpret_cast<const char*>(Data), Size), "input");
  } catch (const std::runtime_error&) {
    // A rejected cascade is a correct answer.
  }
  return 0;
}
