// The running window's cost with a 30 fps motion-JPEG webcam, measured by pelmora_camera_bench.
#pragma once

// Runs pelmora_camera_bench for Seconds with a Width x Height camera on the display this program
// was given and returns the percentage of one core that its process used; a negative number when
// it could not be measured (no display, or the camera program failed).
double RunningCostPercent(int Width, int Height, int Seconds);
