// Draws the sample stamps that ship with Pelmora and writes them as PNG files.
//
//   pelmora-make-stamps FOLDER
//
// Each stamp is square, with the face it decorates in its middle ninth (the stamp is drawn over
// three times the face's width and height), and transparent wherever the camera picture should
// show through.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Paints five square pictures on transparent canvases and saves each as a PNG. main makes the
// folder and calls Write once per stamp; Write prepares a canvas and painter, lets one drawing
// function fill it, then saves the result. The drawing functions share nothing but the helper
// shapes. Within each, a later shape covers an earlier one, so the order of the calls is the
// stacking order. Many coordinates are plain pixel numbers for a canvas of 480, so changing Size
// alone would leave the drawings misplaced.
constexpr int Size = 480;
constexpr double Face = Size / 3.0;  // the face fills (Face, Face)-(2 Face, 2 Face)
constexpr double Centre = Size / 2.0;

// Runs from the notch at the top round the left lobe to the tip, then back up the right side with
// mirrored control points. At is not the middle of the height: with Width 46, h is 41.4, so the
// notch lies 10.35 above At and the tip 26.9 below it.
QPainterPath Heart(QPointF At, double Width) {
  const double w = Width / 2, h = Width * 0.9;
  const QPointF top(At.x(), At.y() - h * 0.25);
  QPainterPath path(top);
  path.cubicTo(At.x() - w * 0.15, At.y() - h * 0.65, At.x() - w * 1.05, At.y() - h * 0.55,
               At.x() - w, At.y() - h * 0.1);
  path.cubicTo(At.x() - w * 0.95, At.y() + h * 0.25, At.x() - w * 0.35, At.y() + h * 0.45, At.x(),
               At.y() + h * 0.65);
  path.cubicTo(At.x() + w * 0.35, At.y() + h * 0.45, At.x() + w * 0.95, At.y() + h * 0.25,
               At.x() + w, At.y() - h * 0.1);
  path.cubicTo(At.x() + w * 1.05, At.y() - h * 0.55, At.x() + w * 0.15, At.y() - h * 0.65, top.x(),
               top.y());
  return path;
}

// Joins 2 * Points corners, alternating between Radius and 0.45 of it. Since y grows downwards,
// the -90 makes the first tip point straight up when TurnDegrees is 0. Five points give a corner
// every 36 degrees, four give one every 45.
QPainterPath Star(QPointF At, double Radius, double TurnDegrees = 0, int Points = 5) {
  QPainterPath path;
  for (int i = 0; i < 2 * Points; ++i) {
    const double r = i % 2 == 0 ? Radius : Radius * 0.45;
    const double angle = qDegreesToRadians(TurnDegrees - 90 + i * 180.0 / Points);
    const QPointF p(At.x() + r * std::cos(angle), At.y() + r * std::sin(angle));
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

// A sticker-like shape: a white rim, then the fill, then a thin darker outline.
void Sticker(QPainter& P, const QPainterPath& Shape, const QBrush& Fill, const QColor& Line) {
  // A pen is centred on the outline, so 3.5 pixels of this stroke fall outside the shape. The fill
  // then covers the inner half and the last stroke takes 1 pixel outside, which leaves a rim of
  // 2.5 pixels. Another order would bury the rim or the outline.
  P.strokePath(Shape, QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  P.fillPath(Shape, Fill);
  P.strokePath(Shape, QPen(Line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Sparkle(QPainter& P, QPointF At, double Radius, const QColor& Colour) {
  P.fillPath(Star(At, Radius, 0, 4), Colour);
}

// Cat ears on the head, whiskers and blushing cheeks.
void CatEars(QPainter& P) {
  const QColor fur(214, 140, 82), furLine(120, 70, 40), inner(247, 170, 190);
  for (int side : {-1, 1}) {
    // Mirrors an offset about the middle line: x(10) is 230 for side -1 and 250 for side 1.
    // Everything drawn in the loop with x therefore comes out symmetrical.
    const auto x = [side](double Offset) { return Centre + side * Offset; };
    QPainterPath ear;
    ear.moveTo(x(10), 132);
    ear.cubicTo(x(30), 80, x(58), 42, x(84), 18);
    ear.quadTo(x(91), 12, x(95), 21);
    ear.cubicTo(x(108), 60, x(116), 100, x(106), 144);
    ear.closeSubpath();
    // The gradient is in canvas coordinates, not relative to the ear, so its ends repeat the
    // heights of the tip and the base. Moving the ear means moving these too.
    QLinearGradient furShade(0, 18, 0, 144);
    furShade.setColorAt(0, fur.lighter(115));
    furShade.setColorAt(1, fur);
    Sticker(P, ear, furShade, furLine);

    QPainterPath innerEar;
    innerEar.moveTo(x(32), 124);
    innerEar.cubicTo(x(46), 88, x(64), 62, x(84), 44);
    innerEar.cubicTo(x(95), 78, x(98), 104, x(92), 130);
    innerEar.closeSubpath();
    P.fillPath(innerEar, inner);

    // Blush on the cheek, half transparent so the skin shows through.
    QRadialGradient blush(QPointF(x(52), 282), 26);
    blush.setColorAt(0, QColor(255, 120, 150, 130));
    blush.setColorAt(1, QColor(255, 120, 150, 0));
    // drawEllipse uses the painter's own pen and brush, unlike the fillPath and strokePath calls,
    // which bring theirs. Without NoPen the blush would get an outline.
    P.setPen(Qt::NoPen);
    P.setBrush(blush);
    P.drawEllipse(QPointF(x(52), 282), 30, 22);

    // Whiskers reaching out past the cheeks.
    const QPen whisker(QColor(70, 50, 40, 230), 4, Qt::SolidLine, Qt::RoundCap);
    // The starts are 14 pixels apart and the ends 24, so the whiskers fan out: the top one rises
    // from 262 to 244, the bottom one drops from 290 to 292.
    for (int i = 0; i < 3; ++i) {
      QPainterPath line(QPointF(x(78), 262 + i * 14));
      line.quadTo(QPointF(x(112), 254 + i * 16), QPointF(x(150), 244 + i * 24));
      // Twice as wide as the whisker drawn over it, so 2 pixels of white stay visible on either
      // side and keep it readable on a dark picture.
      P.strokePath(line, QPen(QColor(255, 255, 255, 200), 8, Qt::SolidLine, Qt::RoundCap));
      P.strokePath(line, whisker);
    }
  }
  // A small pink nose.
  QPainterPath nose;
  nose.moveTo(Centre - 11, 248);
  nose.quadTo(Centre, 243, Centre + 11, 248);
  nose.quadTo(Centre + 4, 262, Centre, 263);
  nose.quadTo(Centre - 4, 262, Centre - 11, 248);
  Sticker(P, nose, QColor(240, 120, 150), QColor(150, 60, 80));
}

// A wreath of flowers and leaves around the top of the head.
void FlowerWreath(QPainter& P) {
  const QColor petals[] = {QColor(255, 170, 200), QColor(255, 255, 255), QColor(200, 170, 255),
                           QColor(255, 215, 120), QColor(255, 140, 170)};
  const int flowers = 11;
  // A point on an ellipse around (240, 190), with Grow widening both radii. As y grows downwards,
  // 180 to 360 degrees is the upper half: 270 gives (240, 78), the top of the wreath.
  const auto onArc = [](double Degrees, double Grow = 0) {
    const double a = qDegreesToRadians(Degrees);
    return QPointF(Centre + (132 + Grow) * std::cos(a), 190 + (112 + Grow) * std::sin(a));
  };
  // Leaves first, so the flowers sit on them.
  for (int i = 0; i < 2 * flowers - 1; ++i) {
    // 21 leaves run from 189 to 351 degrees in steps of 8.1, half the flowers' step of 16.2. Even
    // leaves thus share a flower's angle and are pushed outwards; odd ones lie between two flowers
    // and are pushed inwards.
    const double degrees = 180 + 9 + i * 162.0 / (2 * flowers - 2);
    const QPointF at = onArc(degrees, i % 2 == 0 ? 18 : -18);
    P.save();
    // Moving before rotating turns the leaf about its own middle, since its path is drawn around
    // the origin. The surrounding save and restore keep these transforms from piling up on the
    // next leaf.
    P.translate(at);
    P.rotate(degrees + (i % 2 == 0 ? 40 : -40));
    QPainterPath leaf;
    leaf.moveTo(-24, 0);
    leaf.quadTo(0, -15, 24, 0);
    leaf.quadTo(0, 15, -24, 0);
    Sticker(P, leaf, QColor(110, 180, 90), QColor(50, 110, 50));
    P.restore();
  }
  for (int i = 0; i < flowers; ++i) {
    const double degrees = 180 + 9 + i * 162.0 / (flowers - 1);
    const QPointF at = onArc(degrees);
    const double radius = i % 2 == 0 ? 30 : 24;
    QPainterPath flower;
    for (int k = 0; k < 5; ++k) {
      // Five circles 72 degrees apart, the first pointing away from the wreath's centre. They
      // reach 0.55 + 0.52 = 1.07 times radius, so a flower of radius 30 extends about 32 pixels.
      const double a = qDegreesToRadians(degrees + k * 72.0);
      flower.addEllipse(at + QPointF(std::cos(a), std::sin(a)) * radius * 0.55, radius * 0.52,
                        radius * 0.52);
    }
    flower = flower.simplified();
    const QColor petal = petals[i % 5];
    Sticker(P, flower, petal, petal.darker(150));
    Sticker(
        P,
        [&] {
          QPainterPath middle;
          middle.addEllipse(at, radius * 0.3, radius * 0.3);
          return middle;
        }(),
        QColor(255, 200, 60), QColor(200, 130, 30));
  }
}

// A ring of hearts around the face.
void HeartFrame(QPainter& P) {
  const QColor colours[] = {QColor(240, 60, 100), QColor(255, 130, 170), QColor(255, 90, 130)};
  const int hearts = 16;
  for (int i = 0; i < hearts; ++i) {
    // Starts at the top and goes round in steps of 22.5 degrees. The even number of hearts lets
    // large and small ones alternate without two large ones meeting where the ring closes.
    const double degrees = -90 + i * 360.0 / hearts;
    const double a = qDegreesToRadians(degrees);
    const QPointF at(Centre + 150 * std::cos(a), Centre + 8 + 165 * std::sin(a));
    const double width = i % 2 == 0 ? 46 : 32;
    P.save();
    P.translate(at);
    // Tilts by -15, 0 or 15 degrees. The colour follows i % 3 as well, so each colour has its own
    // tilt, while the size follows i % 2; the combination repeats after six hearts.
    P.rotate((i % 3 - 1) * 15);
    const QColor colour = colours[i % 3];
    // Relative to the heart, because the painter has already been moved there; the bright spot
    // lies to its upper left and tilts with it.
    QRadialGradient shine(QPointF(-width * 0.2, -width * 0.25), width * 0.8);
    shine.setColorAt(0, colour.lighter(130));
    shine.setColorAt(1, colour);
    Sticker(P, Heart({0, 0}, width), shine, colour.darker(160));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(255, 255, 255, 190));
    P.drawEllipse(QPointF(-width * 0.22, -width * 0.2), width * 0.1, width * 0.07);
    P.restore();
  }
  for (int i = 0; i < hearts; ++i) {
    // The half step places each sparkle between two hearts, on a slightly larger ellipse.
    const double a = qDegreesToRadians(-90 + (i + 0.5) * 360.0 / hearts);
    Sparkle(P, QPointF(Centre + 178 * std::cos(a), Centre + 8 + 192 * std::sin(a)), 8,
            QColor(255, 240, 250, 220));
  }
}

// Stars circling above the head, on a faint trail.
void StarOrbit(QPainter& P) {
  const QPointF centre(Centre, 96);
  const double rx = 165, ry = 48;
  P.setBrush(Qt::NoBrush);
  P.setPen(QPen(QColor(255, 245, 170, 200), 6, Qt::DotLine, Qt::RoundCap));
  P.drawEllipse(centre, rx, ry);
  const QColor colours[] = {QColor(255, 210, 40), QColor(255, 140, 190), QColor(110, 200, 255),
                            QColor(255, 210, 40), QColor(160, 230, 120), QColor(255, 170, 60)};
  // Far stars first (top of the ellipse), near ones last and larger.
  std::vector<double> angles;
  for (int i = 0; i < 6; ++i) angles.push_back(-90 + 15 + i * 60.0);
  // A smaller sine is higher on the canvas and counts as farther away. The angles -75, -15, 45,
  // 105, 165, 225 become -75, 225, -15, 165, 45, 105.
  std::sort(angles.begin(), angles.end(), [](double A, double B) {
    return std::sin(qDegreesToRadians(A)) < std::sin(qDegreesToRadians(B));
  });
  for (size_t i = 0; i < angles.size(); ++i) {
    const double a = qDegreesToRadians(angles[i]);
    const QPointF at(centre.x() + rx * std::cos(a), centre.y() + ry * std::sin(a));
    // Ranges from about 16 for the star at -75 degrees to about 34 for the one at 105. The colour
    // below goes by the sorted position, not by the place on the orbit.
    const double radius = 25 + 9 * std::sin(a);
    const QColor colour = colours[i % 6];
    QRadialGradient glow(at, radius * 1.2);
    glow.setColorAt(0, colour.lighter(140));
    glow.setColorAt(1, colour);
    Sticker(P, Star(at, radius, angles[i] / 3), glow, colour.darker(170));
  }
  Sparkle(P, {Centre - 40, 36}, 10, QColor(255, 255, 220, 230));
  Sparkle(P, {Centre + 95, 44}, 7, QColor(255, 255, 220, 230));
  Sparkle(P, {Centre - 150, 150}, 8, QColor(255, 255, 220, 230));
  Sparkle(P, {Centre + 160, 145}, 9, QColor(255, 255, 220, 230));
}

// A golden tiara with jewels, resting on the head.
void Tiara(QPainter& P) {
  QPainterPath crown;
  const double left = Centre - 104, right = Centre + 104, base = 148;
  crown.moveTo(left, base);
  crown.lineTo(left - 6, 84);
  const double peaks[] = {84, 54, 22, 54, 84};
  const double valleys[] = {104, 92, 92, 104};
  for (int i = 0; i < 4; ++i) {
    // The span of 220 pixels is cut into four arcs of 55, which puts the tips at 130, 185, 240,
    // 295 and 350.
    const double x0 = left - 6 + i * (right - left + 12) / 4;
    const double x1 = x0 + (right - left + 12) / 4;
    // The valley is a control point that pulls the curve without being reached: the first arc,
    // between peaks 84 and 54 with control 108, passes its midpoint at 88.5.
    crown.quadTo((x0 + x1) / 2, valleys[i] + 4, x1, peaks[i + 1]);
  }
  crown.lineTo(right, base);
  crown.quadTo(Centre, base - 16, left, base);
  crown.closeSubpath();
  QLinearGradient gold(0, 30, 0, base);
  gold.setColorAt(0, QColor(255, 236, 140));
  gold.setColorAt(0.6, QColor(240, 190, 60));
  gold.setColorAt(1, QColor(200, 140, 30));
  Sticker(P, crown, gold, QColor(150, 100, 20));

  // The band across the bottom.
  QPainterPath band;
  band.moveTo(left, base);
  // The same curve as the crown's lower edge, so the two coincide; the upper edge repeats it 14
  // pixels higher. At the middle the curve rises 8 pixels, half of the control point's 16.
  band.quadTo(Centre, base - 16, right, base);
  band.lineTo(right, base - 14);
  band.quadTo(Centre, base - 30, left, base - 14);
  band.closeSubpath();
  P.fillPath(band, QColor(255, 245, 200, 200));

  // Pearls on the tips, jewels in the middle.
  const double tipsX[] = {left - 6, Centre - 53, Centre, Centre + 53, right + 6};
  for (int i = 0; i < 5; ++i) {
    QPainterPath pearl;
    // With its centre 6 above the peak and a radius of 8, the pearl overlaps the tip by 2 pixels
    // and looks attached.
    pearl.addEllipse(QPointF(tipsX[i], peaks[i] - 6), 8, 8);
    Sticker(P, pearl, QColor(255, 250, 245), QColor(170, 150, 140));
  }
  const struct {
    double X, Y, R;
    QColor Colour;
  } jewels[] = {{Centre, 96, 15, QColor(230, 40, 80)},
                {Centre - 48, 112, 10, QColor(60, 120, 230)},
                {Centre + 48, 112, 10, QColor(60, 120, 230)},
                {Centre - 84, 124, 7, QColor(40, 180, 120)},
                {Centre + 84, 124, 7, QColor(40, 180, 120)}};
  for (const auto& j : jewels) {
    QPainterPath gem;
    gem.moveTo(j.X, j.Y - j.R * 1.2);
    gem.lineTo(j.X + j.R, j.Y);
    gem.lineTo(j.X, j.Y + j.R * 1.2);
    gem.lineTo(j.X - j.R, j.Y);
    gem.closeSubpath();
    QRadialGradient shine(QPointF(j.X - j.R * 0.3, j.Y - j.R * 0.4), j.R * 1.4);
    shine.setColorAt(0, j.Colour.lighter(170));
    shine.setColorAt(1, j.Colour);
    P.fillPath(gem, shine);
    P.strokePath(gem, QPen(j.Colour.darker(170), 1.5));
  }
  Sparkle(P, {Centre + 22, 52}, 9, QColor(255, 255, 255, 240));
  Sparkle(P, {Centre - 70, 72}, 6, QColor(255, 255, 255, 220));
}

// Returns false after a message on stderr if the file can't be saved; on success the path goes to
// stdout.
bool Write(const QString& Folder, const QString& Name, const std::function<void(QPainter&)>& Draw) {
  QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so without this the unpainted parts would show
  // whatever was there.
  image.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the image is saved, so that all drawing is finished
    // by then.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter);
  }
  const QString path = QDir(Folder).filePath(Name);
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "pelmora-make-stamps: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

// Returns 0 when all stamps were written, 1 when the folder or a stamp failed, and 2 for a wrong
// number of arguments.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pelmora-make-stamps FOLDER\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "pelmora-make-stamps: cannot create %s\n", argv[1]);
    return 1;
  }
  // The names sort (without regard to case) in the order the list shows them; the cat ears come
  // first.
  bool ok = Write(folder, QString::fromUtf8("ねこみみ.png"), CatEars);
  // Write stands before ok so that it runs even after an earlier stamp failed; with ok first, &&
  // would skip it.
  ok = Write(folder, QString::fromUtf8("はなかんむり.png"), FlowerWreath) && ok;
  ok = Write(folder, QString::fromUtf8("はーと.png"), HeartFrame) && ok;
  ok = Write(folder, QString::fromUtf8("ほし.png"), StarOrbit) && ok;
  ok = Write(folder, QString::fromUtf8("ティアラ.png"), Tiara) && ok;
  return ok ? 0 : 1;
}
