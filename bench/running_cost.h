// The running window's cost with a 30 fps motion-JPEG webcam, measured by pelmora_camera_bench.
#pragma once

#include <string>

// How the window runs while it is measured: the plain booth (a picture and a search on each
// tick), the live preview (every frame shown), the live preview recording a clip, or the live
// preview with the sepia effect (to set beside the live preview without one).
enum class TRunningMode { Plain, Live, Recording, LiveSepia };

struct TRunningCost {
  // Percentage of one core that the window's process used; negative when it could not be measured
  // (no display, or the camera program failed).
  double Percent = -1;
  // Pictures the preview showed a second.
  double ShownPerSecond = 0;
};

// The mode's word on pelmora_camera_bench's command line, and its name in a table.
std::string RunningModeName(TRunningMode Mode);

// Runs pelmora_camera_bench for Seconds in Mode with a Width x Height camera on the display this
// program was given.
TRunningCost MeasureRunningCost(int Width, int Height, TRunningMode Mode, int Seconds);
