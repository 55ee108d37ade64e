// The preview's size for a picture format at a zoom position in percent.
#pragma once

#include <QSize>

#include <cstdint>

// (Width × Position) div 100 by (Height × Position) div 100, cut toward zero. A top-down format
// stores a negative height; its preview takes the height's absolute value.
QSize PreviewSize(int32_t Width, int32_t Height, int Position);
