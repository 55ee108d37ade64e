// Start-up of the program: from launch to the first camera frame on screen.
#pragma once

#include <vector>

// Launches the program Starts times with the demo camera (a still picture served as a camera) on
// the offscreen platform and returns each launch's milliseconds until the program reported its
// first frame shown; a launch that fails or takes over ten seconds is left out.
std::vector<double> StartupMillis(int Starts);
