// The careful search against the frame processing's search and the peer (OpenCV's cascade
// detector as a black box, on the same cascade and the same 320-wide copy: scale 1.2, three
// neighbours, 48 x 48 at least) on a labelled set of camera frames: the photos of data/ at
// several sizes and places of a 1280 x 720 frame, the same frames as a poor camera or an old film
// gives them (dark, flat, soft, blocky, grainy), and group pictures of several people in one
// frame. Every face of the photos was marked by eye, with whether a frontal search should find it
// (data/SOURCES.md names the photos).
//
//   pelmora_careful_bench [--threads N] [--no-usual] [--width W] [--scale-factor F]
//                         [--min-scale S] [--move-rate R] [--drop-stages N] [--no-confirm]
//                         [--confirm-scale-factor F] [--confirm-move-rate R]
//                         [--own-support N] [--steps-only] [--large-min-scale S]
//                         [--large-move-rate R] [--frames DIR] [--list]
//
// prints, for each search, the frontal faces found of those marked, the false faces (a face whose
// centre lies in no marked face, or a second face on one already found) and the time per frame,
// also as a part of the peer's time in the same run (the fastest of three passes over the set),
// then the frontal faces the peer finds that the careful search misses, and the peer's false
// faces that the careful search has at the same place.
// The options change the careful search's settings, to try others (--steps-only: its windows
// only at whole steps, none flush with the right and bottom edges; --large-min-scale 0: no large
// look); --frames saves the frames
// with the marked faces outlined (green, yellow when not frontal) and the faces found (blue: the
// frame processing's search, red: careful, magenta: the peer); --list prints each frame's counts.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "imaging/careful_search.h"
#include "imaging/face_search.h"
#include "pelmora/haar.h"

namespace {

constexpr int FrameWidth = 1280, FrameHeight = 720;

struct TMark {
  QRect Box;            // from the hairline to the chin, cheek to cheek
  bool Frontal = true;  // whether a frontal search should find it
};

struct TPhoto {
  const char* File;
  std::vector<TMark> Faces;  // in the photo's own pixels
  QImage Picture;
};

// Marked by eye on the photos as data/ has them.
std::vector<TPhoto> Photos() {
  return {
      {"astronaut.png", {{QRect(QPoint(175, 65), QPoint(275, 185))}}, {}},
      {"grace_hopper_512x512.jpg", {{QRect(QPoint(160, 120), QPoint(370, 320))}}, {}},
      // A man looking into a camera on a tripod, his face turned three quarters away.
      {"camera.png", {{QRect(QPoint(178, 95), QPoint(258, 198)), false}}, {}},
      {"coffee.png", {}, {}},
      {"chelsea.png", {}, {}},  // a cat: no face to stamp
  };
}

struct TLabelledFrame {
  std::string Name;
  QImage Image;
  std::vector<TMark> Faces;  // in frame pixels
};

QImage Backdrop() {
  QImage frame(FrameWidth, FrameHeight, QImage::Format_BGR888);
  frame.fill(QColor(110, 115, 120));
  return frame;
}

// Photo number Index drawn into Place of Frame, mirrored when asked; its faces join Marks.
void Place(QImage& Frame, const TPhoto& Photo, const QRect& Place, bool Mirrored,
           std::vector<TMark>& Marks) {
  QPainter painter(&Frame);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(Place, Mirrored ? Photo.Picture.mirrored(true, false) : Photo.Picture);
  const double sx = static_cast<double>(Place.width()) / Photo.Picture.width();
  const double sy = static_cast<double>(Place.height()) / Photo.Picture.height();
  for (const TMark& mark : Photo.Faces) {
    const int left = Mirrored ? Photo.Picture.width() - 1 - mark.Box.right() : mark.Box.left();
    Marks.push_back(
        {QRect(Place.left() + static_cast<int>(left * sx),
               Place.top() + static_cast<int>(mark.Box.top() * sy),
               static_cast<int>(mark.Box.width() * sx), static_cast<int>(mark.Box.height() * sy)),
         mark.Frontal});
  }
}

QRect PhotoPlace(const TPhoto& Photo, int Left, int Top, int Height) {
  return {Left, Top, Photo.Picture.width() * Height / Photo.Picture.height(), Height};
}

// What a poor camera or an old film does to a frame.
QImage Spoilt(const QImage& Frame, int Kind) {
  QImage out = Frame.copy();
  switch (Kind) {
    case 0:  // dark
    case 1:  // flat
      for (int y = 0; y < out.height(); ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < out.width() * 3; ++x)
          row[x] = static_cast<uchar>(Kind == 0 ? row[x] * 45 / 100 : 90 + row[x] * 40 / 100);
      }
      return out;
    case 2:  // soft: a quarter of the size and back
      return out
          .scaled(out.width() / 4, out.height() / 4, Qt::IgnoreAspectRatio,
                  Qt::SmoothTransformation)
          .scaled(out.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_BGR888);
    case 3: {  // blocky: a JPEG of low quality
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      out.save(&buffer, "JPEG", 15);
      return QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_BGR888);
    }
    default: {  // grainy
      QRandomGenerator random(7);
      for (int y = 0; y < out.height(); ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < out.width() * 3; ++x)
          row[x] = static_cast<uchar>(std::clamp(row[x] + random.bounded(-40, 41), 0, 255));
      }
      return out;
    }
  }
}

std::vector<TLabelledFrame> LabelledSet(const std::vector<TPhoto>& Photos) {
  std::vector<TLabelledFrame> set;
  // Each photo near and far from the camera, in the middle and at either side.
  for (const TPhoto& photo : Photos) {
    for (int height : {200, 300, 420, 560, 720}) {
      const int width = photo.Picture.width() * height / photo.Picture.height();
      for (int left : {40, (FrameWidth - width) / 2, FrameWidth - width - 40}) {
        TLabelledFrame frame{
            std::string(photo.File) + " " + std::to_string(height) + " at " + std::to_string(left),
            Backdrop(),
            {}};
        Place(frame.Image, photo, PhotoPlace(photo, left, (FrameHeight - height) / 2, height),
              left > FrameWidth / 2, frame.Faces);
        set.push_back(std::move(frame));
      }
    }
  }
  // The same photos as a poor camera or an old film gives them.
  static const char* const spoilt[] = {"dark", "flat", "soft", "blocky", "grainy"};
  for (const TPhoto& photo : Photos) {
    for (int height : {360, 600}) {
      const int width = photo.Picture.width() * height / photo.Picture.height();
      TLabelledFrame frame{{}, Backdrop(), {}};
      Place(frame.Image, photo,
            PhotoPlace(photo, (FrameWidth - width) / 2, (FrameHeight - height) / 2, height), false,
            frame.Faces);
      for (int kind = 0; kind < 5; ++kind)
        set.push_back({std::string(photo.File) + " " + std::to_string(height) + " " + spoilt[kind],
                       Spoilt(frame.Image, kind), frame.Faces});
    }
  }
  // Groups: rows of people side by side, the photos taking turns, every second one mirrored.
  struct TRow {
    int Count, Height, Top;
  };
  const std::vector<std::vector<TRow>> groups = {
      {{4, 300, 200}},
      {{5, 240, 240}},
      {{3, 340, 10}, {4, 340, 370}},
      {{5, 250, 60}, {5, 250, 400}},
  };
  const size_t people[] = {0, 1, 2, 1, 0};
  int turn = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    TLabelledFrame frame{"group " + std::to_string(g + 1), Backdrop(), {}};
    for (const TRow& row : groups[g]) {
      const int gap = (FrameWidth - row.Count * row.Height) / (row.Count + 1);
      for (int i = 0; i < row.Count; ++i, ++turn) {
        const TPhoto& photo = Photos[people[turn % 5]];
        Place(frame.Image, photo,
              PhotoPlace(photo, gap + i * (row.Height + gap), row.Top, row.Height), turn % 2 == 1,
              frame.Faces);
      }
    }
    set.push_back(std::move(frame));
    for (int kind : {0, 3}) {
      TLabelledFrame spoiltGroup = set.back();
      spoiltGroup.Name += std::string(" ") + spoilt[kind];
      spoiltGroup.Image = Spoilt(spoiltGroup.Image, kind);
      set.push_back(std::move(spoiltGroup));
    }
  }
  return set;
}

struct TCount {
  int Marked = 0;  // frontal faces marked
  int Found = 0;   // of those
  int Others = 0;  // faces on marked faces that are not frontal
  int False = 0;
  double BestSeconds = 1e300;
};

// Scores Found against Marked into Count; returns which of Marked were found.
std::vector<bool> Score(const std::vector<TRect>& Found, const std::vector<TMark>& Marked,
                        TCount& Count) {
  std::vector<bool> taken(Marked.size(), false);
  for (const TMark& mark : Marked) Count.Marked += mark.Frontal ? 1 : 0;
  for (const TRect& face : Found) {
    const QPoint centre((face.Left + face.Right) / 2, (face.Top + face.Bottom) / 2);
    bool matched = false;
    for (size_t i = 0; i < Marked.size(); ++i) {
      if (!taken[i] && Marked[i].Box.contains(centre)) {
        taken[i] = matched = true;
        ++(Marked[i].Frontal ? Count.Found : Count.Others);
        break;
      }
    }
    if (!matched) ++Count.False;
  }
  return taken;
}

// Whether one of Faces has its centre in Face, or holds Face's centre.
bool AtTheSamePlace(const TRect& Face, const std::vector<TRect>& Faces) {
  const auto holds = [](const TRect& Outer, const TRect& Inner) {
    const int x = (Inner.Left + Inner.Right) / 2, y = (Inner.Top + Inner.Bottom) / 2;
    return Outer.Left <= x && x < Outer.Right && Outer.Top <= y && y < Outer.Bottom;
  };
  return std::any_of(Faces.begin(), Faces.end(),
                     [&](const TRect& other) { return holds(Face, other) || holds(other, Face); });
}

struct TSearch {
  const char* Name;
  std::function<std::vector<TRect>(const QImage&)> Find;
  TCount Count;
  std::vector<std::vector<TRect>> Faces;  // of each frame, in the last pass
};

// The careful search against the peer, frame by frame: the frontal faces the peer finds and the
// careful search does not, and the peer's false faces the careful search has too.
void CompareWithPeer(const TSearch& Careful, const TSearch& Peer,
                     const std::vector<TLabelledFrame>& Set) {
  int peerFound = 0, missed = 0, peerFalse = 0, shared = 0;
  std::string missedNames, sharedNames;
  for (size_t f = 0; f < Set.size(); ++f) {
    TCount count;
    const std::vector<bool> byPeer = Score(Peer.Faces[f], Set[f].Faces, count);
    const std::vector<bool> byCareful = Score(Careful.Faces[f], Set[f].Faces, count);
    for (size_t i = 0; i < Set[f].Faces.size(); ++i) {
      if (!Set[f].Faces[i].Frontal || !byPeer[i]) continue;
      ++peerFound;
      if (!byCareful[i]) {
        ++missed;
        missedNames += "\n  " + Set[f].Name;
      }
    }
    for (const TRect& face : Peer.Faces[f]) {
      const QPoint centre((face.Left + face.Right) / 2, (face.Top + face.Bottom) / 2);
      if (std::any_of(Set[f].Faces.begin(), Set[f].Faces.end(),
                      [&](const TMark& mark) { return mark.Box.contains(centre); }))
        continue;
      ++peerFalse;
      if (AtTheSamePlace(face, Careful.Faces[f])) {
        ++shared;
        sharedNames += "\n  " + Set[f].Name;
      }
    }
  }
  std::printf("careful misses %d of the peer's %d frontal faces found%s\n", missed, peerFound,
              missedNames.c_str());
  std::printf("careful has %d of the peer's %d faces outside every marked face too%s\n", shared,
              peerFalse, sharedNames.c_str());
}

std::string Option(int Argc, char** Argv, const char* Name, const char* Default) {
  // The last one given counts.
  for (int i = Argc - 2; i >= 1; --i)
    if (std::strcmp(Argv[i], Name) == 0) return Argv[i + 1];
  return Default;
}

bool Flag(int Argc, char** Argv, const char* Name) {
  for (int i = 1; i < Argc; ++i)
    if (std::strcmp(Argv[i], Name) == 0) return true;
  return false;
}

}  // namespace

int main(int Argc, char** Argv) {
  const int threads = std::atoi(Option(Argc, Argv, "--threads", "2").c_str());
  TCarefulSettings settings;
  const auto number = [&](const char* Name, double Default) {
    return std::atof(Option(Argc, Argv, Name, std::to_string(Default).c_str()).c_str());
  };
  settings.Usual = !Flag(Argc, Argv, "--no-usual");
  settings.Width = static_cast<int32_t>(number("--width", settings.Width));
  settings.ScaleFactor = number("--scale-factor", settings.ScaleFactor);
  settings.MinScale = number("--min-scale", settings.MinScale);
  settings.WindowMoveRate = number("--move-rate", settings.WindowMoveRate);
  settings.DroppedStages = static_cast<int32_t>(number("--drop-stages", settings.DroppedStages));
  settings.Confirm = !Flag(Argc, Argv, "--no-confirm");
  settings.ConfirmScaleFactor = number("--confirm-scale-factor", settings.ConfirmScaleFactor);
  settings.ConfirmMoveRate = number("--confirm-move-rate", settings.ConfirmMoveRate);
  settings.OwnSupport = static_cast<int32_t>(number("--own-support", settings.OwnSupport));
  if (Flag(Argc, Argv, "--steps-only")) settings.Placement = TWindowPlacement::Steps;
  settings.LargeMinScale = number("--large-min-scale", settings.LargeMinScale);
  settings.LargeMoveRate = number("--large-move-rate", settings.LargeMoveRate);
  const std::string framesFolder = Option(Argc, Argv, "--frames", "");

  std::vector<TPhoto> photos = Photos();
  for (TPhoto& photo : photos) {
    photo.Picture = QImage(QStringLiteral(PELMORA_DATA_DIR "/") + QLatin1String(photo.File))
                        .convertToFormat(QImage::Format_BGR888);
    if (photo.Picture.isNull()) {
      std::fprintf(stderr, "cannot read %s/%s\n", PELMORA_DATA_DIR, photo.File);
      return 1;
    }
  }
  const std::vector<TLabelledFrame> set = LabelledSet(photos);

  // The careful search has detectors of its own, as the program has one search at a time: a
  // detector keeps what it prepared for the last call's settings and picture size.
  THaar haar(PELMORA_CASCADE_FILE);
  THaar carefulHaar(PELMORA_CASCADE_FILE);
  TCarefulSearch careful(carefulHaar, PELMORA_CONFIRM_CASCADE_FILE, settings);
  haar.SetThreadCount(threads);
  carefulHaar.SetThreadCount(threads);
  careful.SetThreadCount(threads);
  cv::CascadeClassifier peer(PELMORA_CASCADE_FILE);
  cv::setNumThreads(threads);

  std::vector<TSearch> searches = {
      {"specified", [&](const QImage& frame) { return FindFacesInFrame(frame, haar); }, {}, {}},
      {"careful", [&](const QImage& frame) { return careful.Find(frame, carefulHaar); }, {}, {}},
      {"peer",
       [&](const QImage& frame) {
         const TWorkCopy work = MakeWorkCopy(frame);
         const cv::Mat bgr(work.Image.height(), work.Image.width(), CV_8UC3,
                           const_cast<uchar*>(work.Image.constBits()),
                           static_cast<size_t>(work.Image.bytesPerLine()));
         cv::Mat grey;
         cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
         std::vector<cv::Rect> found;
         peer.detectMultiScale(grey, found, 1.2, 3, 0, cv::Size(48, 48));
         std::vector<TRect> faces;
         for (const cv::Rect& r : found)
           faces.push_back(ScaleToFrame({r.x, r.y, r.x + r.width, r.y + r.height}, work.Factor));
         return faces;
       },
       {},
       {}},
  };

  // Three passes, the searches taking turns frame by frame; the fastest pass stands for each.
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<double> seconds(searches.size(), 0.0);
    for (TSearch& search : searches) search.Faces.clear();
    for (const TLabelledFrame& frame : set) {
      for (size_t s = 0; s < searches.size(); ++s) {
        const auto start = std::chrono::steady_clock::now();
        searches[s].Faces.push_back(searches[s].Find(frame.Image));
        seconds[s] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
    }
    for (size_t s = 0; s < searches.size(); ++s)
      searches[s].Count.BestSeconds = std::min(searches[s].Count.BestSeconds, seconds[s]);
  }
  for (TSearch& search : searches)
    for (size_t f = 0; f < set.size(); ++f) Score(search.Faces[f], set[f].Faces, search.Count);

  if (Flag(Argc, Argv, "--list")) {
    for (size_t f = 0; f < set.size(); ++f) {
      std::printf("%3zu %-40s", f, set[f].Name.c_str());
      for (TSearch& search : searches) {
        TCount one;
        Score(search.Faces[f], set[f].Faces, one);
        std::printf("  %s %d/%d false %d", search.Name, one.Found, one.Marked, one.False);
      }
      std::printf("\n");
    }
  }
  if (!framesFolder.empty()) {
    QDir().mkpath(QString::fromStdString(framesFolder));
    for (size_t f = 0; f < set.size(); ++f) {
      QImage picture = set[f].Image.convertToFormat(QImage::Format_RGB32);
      QPainter painter(&picture);
      for (const TMark& mark : set[f].Faces) {
        painter.setPen(QPen(mark.Frontal ? Qt::green : Qt::yellow, 2));
        painter.drawRect(mark.Box);
      }
      const QColor colours[] = {Qt::blue, Qt::red, Qt::magenta};
      for (size_t s = 0; s < searches.size(); ++s) {
        painter.setPen(QPen(colours[s], 1 + static_cast<int>(s)));
        for (const TRect& face : searches[s].Faces[f])
          painter.drawRect(
              QRect(QPoint(face.Left, face.Top), QPoint(face.Right - 1, face.Bottom - 1)));
      }
      painter.end();
      picture.save(QString::fromStdString(framesFolder + "/" + std::to_string(f) + ".png"));
    }
  }

  std::printf("%zu frames of %d x %d, %d frontal faces marked; %d thread%s\n", set.size(),
              FrameWidth, FrameHeight, searches[0].Count.Marked, threads, threads == 1 ? "" : "s");
  std::string confirmation = settings.Confirm ? "confirmed" : "not confirmed";
  if (settings.Confirm && settings.OwnSupport > 0)
    confirmation +=
        ", a usual face of " + std::to_string(settings.OwnSupport) + " hits or more without it";
  std::printf(
      "careful: %sa copy %d wide, scale factor %.3g, first scale %.3g, step %.3g, %d stages "
      "left out; %s\n",
      settings.Usual ? "the usual search and " : "", settings.Width, settings.ScaleFactor,
      settings.MinScale, settings.WindowMoveRate, settings.DroppedStages, confirmation.c_str());
  std::string large = "no large look";
  if (settings.Usual && settings.LargeMinScale > 0) {
    char text[96];
    std::snprintf(text, sizeof text, "a large look from scale %.3g, step %.3g",
                  settings.LargeMinScale, settings.LargeMoveRate);
    large = text;
  }
  std::printf("careful: %s; windows %s\n", large.c_str(),
              settings.Placement == TWindowPlacement::FlushEdges
                  ? "also flush with the right and bottom edges"
                  : "at whole steps only");
  std::printf("%-12s %9s %7s %10s %12s %9s\n", "search", "found", "false", "side faces",
              "ms a frame", "x peer");
  const double peerSeconds = searches.back().Count.BestSeconds;
  for (const TSearch& search : searches)
    std::printf("%-12s %5d/%-3d %7d %10d %12.3f %9.2f\n", search.Name, search.Count.Found,
                search.Count.Marked, search.Count.False, search.Count.Others,
                1000.0 * search.Count.BestSeconds / static_cast<double>(set.size()),
                search.Count.BestSeconds / peerSeconds);
  CompareWithPeer(searches[1], searches[2], set);
  return 0;
}
