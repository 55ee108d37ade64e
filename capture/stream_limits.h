// How long a playing camera may misbehave before it is reported: real time, passed in so that
// tests can use short limits.
#pragma once

#include <chrono>

struct TStreamLimits {
  // A camera that has sent nothing this long (since Play, or since its last frame) is reported
  // instead of leaving a silent or frozen preview; it keeps playing, so frames that come later
  // still show, and clear the report.
  std::chrono::milliseconds Stall{5000};
  // Frames that arrive but none of which can be shown, for this long, are reported as damage.
  std::chrono::milliseconds Damage{3000};
  // A camera pulled out usually fails its stream a moment before the device monitor reports it
  // gone: a stream error waits this long, so that it is reported as the removal it is.
  std::chrono::milliseconds UnplugGrace{1500};
  // How often the stream's health is looked at.
  std::chrono::milliseconds HealthCheck{250};
};
