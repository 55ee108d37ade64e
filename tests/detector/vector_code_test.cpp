// The switch between the detector's vector variants and its portable code.
#include "detector/vector_code.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "test_pictures.h"

namespace {

TEST(VectorCode, TheEnvironmentAndTheCallSwitchTheVectorsOff) {
  const char* portable = std::getenv("PELMORA_PORTABLE_CODE");
  // Only the exact value "1" is checked; the null test must come first, since strcmp needs a
  // string.
  if (portable != nullptr && std::strcmp(portable, "1") == 0) {
    EXPECT_FALSE(VectorCodeInUse());
  }
  {
    const TVectorCodeSetting setting(false);
    EXPECT_FALSE(VectorCodeInUse());
  }
#if defined(__x86_64__)
  const TVectorCodeSetting setting(true);
  // Allowing is not forcing: without AVX2 the result stays false, while with it the call outranks
  // even PELMORA_PORTABLE_CODE=1.
  EXPECT_EQ(VectorCodeInUse(), __builtin_cpu_supports("avx2") != 0);
#endif
}

}  // namespace
