// The detector's variants for processors with 256-bit vectors (AVX2), and the switch that keeps
// them out. Both variants give the same results bit for bit; the switch lets the portable code
// run, and be tested, on a processor that has the vectors.
#pragma once

// True when the processor has 256-bit vectors and they are allowed. They are allowed unless the
// environment variable PELMORA_PORTABLE_CODE is set to 1 when the detector first asks, or until
// AllowVectorCode(false).
bool VectorCodeInUse();

// Allows or forbids the vector variants for every later detection; safe to call between
// detections from any thread.
void AllowVectorCode(bool Allowed);
