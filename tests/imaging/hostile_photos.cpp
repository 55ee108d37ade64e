// Not a test: writes files named like photos that are not what they claim into a folder, for
// bench/thumbnail_startup.sh (the window's start with them in the photo folder) and for trying
// the window by hand. Usage: hostile_photos FOLDER KIND..., KIND one of
//   claiming   an 87,692-byte progressive JPEG whose header says 16384 x 12288 pixels
//   big-png    a real 16384 x 12288 PNG (plain grey; takes 600 MB and some seconds to make)
//   cut-short  the first 20,000 bytes of a 1600 x 1200 photo
//   empty      0 bytes
// Each is named after a moment of 2026, newest in the order given.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

#include "hostile_pictures.h"

int main(int Count, char** Arguments) {
  QGuiApplication application(Count, Arguments);
  if (Count < 3) {
    std::fprintf(stderr, "usage: hostile_photos FOLDER KIND...\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(Arguments[1]);
  for (int i = 2; i < Count; ++i) {
    const QString kind = QString::fromLocal8Bit(Arguments[i]);
    QByteArray bytes;
    if (kind == QLatin1String("claiming")) {
      bytes = HostilePictures::ProgressiveJpegClaiming(16384, 12288);
    } else if (kind == QLatin1String("big-png")) {
      QImage grey(16384, 12288, QImage::Format_RGB888);
      grey.fill(Qt::gray);
      bytes = HostilePictures::Encode(grey, "png", false, 0);
    } else if (kind == QLatin1String("cut-short")) {
      bytes = HostilePictures::Encode(HostilePictures::Noise(1600, 1200), "jpeg").left(20'000);
    } else if (kind != QLatin1String("empty")) {
      std::fprintf(stderr, "hostile_photos: unknown kind %s\n", Arguments[i]);
      return 2;
    }
    QFile file(folder +
               QStringLiteral("/202612171508%1.jpg").arg(99999 - i, 5, 10, QLatin1Char('0')));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
      std::fprintf(stderr, "hostile_photos: cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
  }
  return 0;
}
