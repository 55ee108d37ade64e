// How many stamps the stray-stamp option takes away, right and wrong: the window's face search
// (a copy 320 pixels wide) on camera-sized frames made of the sample photos of data/, whose faces
// were marked by hand, with the option off and asking for 2 and 3 hits a face.
//
//   pelmora_stray_bench    prints one line per setting: faces found of those marked, and false
//                          faces (a face whose centre lies in no marked face)
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

#include "imaging/face_search.h"
#include "pelmora/haar.h"

namespace {

constexpr int FrameWidth = 1280, FrameHeight = 720;

struct TPhoto {
  const char* File;
  std::vector<QRect> Faces;  // marked by hand, in the photo's own pixels
};

// The photos, each face marked around the eyes, nose and mouth, from the hairline to the chin.
const std::vector<TPhoto> Photos = {
    {"astronaut.png", {QRect(QPoint(175, 65), QPoint(275, 185))}},
    {"grace_hopper_512x512.jpg", {QRect(QPoint(160, 120), QPoint(370, 320))}},
    {"coffee.png", {}},
    {"chelsea.png", {}},  // a cat: no face to stamp
};

struct TCount {
  int Marked = 0;
  int Found = 0;
  int False = 0;
};

// Photo drawn Height pixels high with its left edge at Left, on a grey camera frame; Marked gets
// its faces in frame pixels.
QImage Frame(const QImage& Photo, const std::vector<QRect>& Faces, int Height, int Left,
             std::vector<QRect>& Marked) {
  QImage frame(FrameWidth, FrameHeight, QImage::Format_BGR888);
  frame.fill(QColor(110, 115, 120));
  const double scale = static_cast<double>(Height) / Photo.height();
  const QRect place(Left, (FrameHeight - Height) / 2, static_cast<int>(Photo.width() * scale),
                    Height);
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(place, Photo);
  for (const QRect& face : Faces)
    Marked.push_back(QRect(place.left() + static_cast<int>(face.left() * scale),
                           place.top() + static_cast<int>(face.top() * scale),
                           static_cast<int>(face.width() * scale),
                           static_cast<int>(face.height() * scale)));
  return frame;
}

void Score(const std::vector<TRect>& Found, const std::vector<QRect>& Marked, TCount& Count) {
  Count.Marked += static_cast<int>(Marked.size());
  std::vector<bool> taken(Marked.size(), false);
  for (const TRect& face : Found) {
    const QPoint centre((face.Left + face.Right) / 2, (face.Top + face.Bottom) / 2);
    bool matched = false;
    for (size_t i = 0; i < Marked.size(); ++i) {
      if (!taken[i] && Marked[i].contains(centre)) {
        taken[i] = matched = true;
        ++Count.Found;
        break;
      }
    }
    if (!matched) ++Count.False;
  }
}

}  // namespace

int main() {
  THaar haar(PELMORA_CASCADE_FILE);
  const int settings[] = {0, 2, 3};
  TCount counts[3];
  int frames = 0;
  for (const TPhoto& photo : Photos) {
    const QImage picture(QStringLiteral(PELMORA_DATA_DIR "/") + QLatin1String(photo.File));
    if (picture.isNull()) {
      std::fprintf(stderr, "cannot read %s\n", photo.File);
      return 1;
    }
    // Near and far from the camera, in the middle and at either side.
    for (int height : {300, 420, 540, 660}) {
      const int width = picture.width() * height / picture.height();
      for (int left : {40, (FrameWidth - width) / 2, FrameWidth - width - 40}) {
        std::vector<QRect> marked;
        const QImage frame = Frame(picture, photo.Faces, height, left, marked);
        ++frames;
        for (int i = 0; i < 3; ++i)
          Score(FindFacesInFrame(frame, haar, settings[i]), marked, counts[i]);
      }
    }
  }
  std::printf("%d frames of %d x %d, %d faces marked\n", frames, FrameWidth, FrameHeight,
              counts[0].Marked);
  std::printf("%-28s %8s %8s\n", "setting", "found", "false");
  for (int i = 0; i < 3; ++i) {
    const QByteArray name =
        settings[i] == 0 ? QByteArray("off (every face)")
                         : QByteArray("at least ") + QByteArray::number(settings[i]) + " hits";
    std::printf("%-28s %4d/%-3d %8d\n", name.constData(), counts[i].Found, counts[i].Marked,
                counts[i].False);
  }
  return 0;
}
