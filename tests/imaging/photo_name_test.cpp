/*
 * Checks that a photo's file name is its date and time as zero-padded digits, down to the
 * millisecond, plus .jpg.
 */
#include "imaging/photo_name.h"

#include <gtest/gtest.h>

namespace {

TEST(PhotoName, LocalTimeDigitsOnTheTwentyFourHourClock) {
  const struct {
    QDate Date;
    // Milliseconds pad to three digits: {14, 5, 9, 42} gives 140509042.
    QTime Time;
    const char* Name;
  } cases[] = {
      {{2024, 3, 7}, {14, 5, 9, 42}, "20240307140509042.jpg"},
      {{2024, 3, 7}, {21, 0, 0, 0}, "20240307210000000.jpg"},
      {{2023, 12, 31}, {0, 0, 0, 0}, "20231231000000000.jpg"},
      {{2025, 1, 2}, {9, 59, 59, 999}, "20250102095959999.jpg"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PhotoFileName(QDateTime(c.Date, c.Time)).toStdString(), c.Name);
}

}  // namespace
