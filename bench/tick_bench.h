// The frame timer's work on one camera frame, at camera sizes from 640 x 480 to 5000 x 5000.
#pragma once

#include <string>
#include <vector>

// Registers one benchmark per frame size, named "Tick/<width>x<height>", and returns the names.
std::vector<std::string> RegisterTickBenchmarks();
