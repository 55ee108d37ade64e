#include "capture/file_camera.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QImageReader>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>

#include <stdexcept>

#include "capture/bgr_picture.h"
#include "capture/media_description.h"

namespace {

std::runtime_error Error(const QString& Text) { return std::runtime_error(Text.toStdString()); }

// How long the format listing waits for a video file to reveal its picture size.
constexpr int VideoProbeMilliseconds = 5000;

}  // namespace

TFileCamera::TFileCamera(QString Path) : Path(std::move(Path)) {}

TFileCamera::~TFileCamera() { Release(); }

QString TFileCamera::FriendlyName() const { return QFileInfo(Path).fileName(); }

bool TFileCamera::IsPicture() const { return QImageReader(Path).canRead(); }

void TFileCamera::RequireBuilt() const {
  if (!Built) throw Error(QStringLiteral("The capture graph is not built."));
}

TMediaTypeList TFileCamera::MediaTypes() {
  RequireBuilt();
  if (!QFileInfo(Path).isFile()) throw Error(QStringLiteral("The file \"%1\" does not exist.").arg(Path));
  const QSize Size = IsPicture() ? QImageReader(Path).size() : Player ? VideoSize() : QSize();
  if (Size.isEmpty()) throw Error(QStringLiteral("The picture size of \"%1\" cannot be read.").arg(Path));
  const TVideoInfo Info{QStringLiteral("RGB24"), QStringLiteral("RGB"), Size.width(), Size.height(), 24};
  return {{VideoInfoDescription(Info), Info.Width, Info.Height, 0}};
}

QSize TFileCamera::VideoSize() {
  // The player tells the size once it has decoded a frame. Pausing prerolls the first frame
  // without starting playback, so Play later starts cleanly at the beginning (playing and
  // seeking back here could leave the pipeline stuck before it played). Clicks and keys wait
  // until the probe is over: a handler run inside it could release this very player.
  QSize Size;
  QEventLoop Wait;
  QTimer::singleShot(VideoProbeMilliseconds, &Wait, &QEventLoop::quit);
  connect(Sink.get(), &QVideoSink::videoFrameChanged, &Wait, [&](const QVideoFrame& Frame) {
    Size = Frame.size();
    if (!Size.isEmpty()) Wait.quit();
  });
  connect(Player.get(), &QMediaPlayer::errorOccurred, &Wait, &QEventLoop::quit);
  Player->pause();
  if (Player->error() == QMediaPlayer::NoError) Wait.exec(QEventLoop::ExcludeUserInputEvents);
  if (Player->error() != QMediaPlayer::NoError) throw Error(Player->errorString());
  return Size;
}

void TFileCamera::Build() {
  Release();
  Built = true;
  // A picture needs no player; a missing file is reported when its formats are asked for.
  if (IsPicture() || !QFileInfo(Path).isFile()) return;
  Sink = std::make_unique<QVideoSink>();
  Player = std::make_unique<QMediaPlayer>();
  Player->setVideoOutput(Sink.get());
  connect(Sink.get(), &QVideoSink::videoFrameChanged, this, &TFileCamera::KeepFrame);
  connect(Player.get(), &QMediaPlayer::errorOccurred, this, &TFileCamera::PlayerError);
  connect(Player.get(), &QMediaPlayer::mediaStatusChanged, this, &TFileCamera::MediaStatusChanged);
  Player->setSource(QUrl::fromLocalFile(QFileInfo(Path).absoluteFilePath()));
}

void TFileCamera::Release() {
  Playing = false;
  Built = false;
  Still = QImage();
  Newest = QVideoFrame();
  if (Player) Player->stop();
  Player.reset();
  Sink.reset();
}

void TFileCamera::SetFormat(const TMediaType&) {
  // A file has one format, its own.
  RequireBuilt();
}

void TFileCamera::Play() {
  RequireBuilt();
  if (Player) {
    Newest = QVideoFrame();
    Player->play();
    if (Player->error() != QMediaPlayer::NoError) throw Error(Player->errorString());
    Playing = true;
    return;
  }
  QImage Picture(Path);
  if (Picture.isNull()) throw Error(QStringLiteral("The picture \"%1\" cannot be read.").arg(Path));
  Still = Picture.convertToFormat(QImage::Format_BGR888);
  Playing = true;
}

void TFileCamera::Stop() {
  Playing = false;
  if (Player) Player->pause();
}

TGraphState TFileCamera::State() const {
  if (!Built) return TGraphState::Uninitialized;
  return Playing ? TGraphState::Playing : TGraphState::Stopped;
}

void TFileCamera::KeepFrame(const QVideoFrame& Frame) {
  if (Playing) Newest = Frame;
}

std::optional<QImage> TFileCamera::NewestFrame() {
  if (!Playing) return std::nullopt;
  if (!Player) return Still;
  return BgrPictureOf(Newest);
}

void TFileCamera::PlayerError() {
  if (!Playing) return;
  Playing = false;
  Newest = QVideoFrame();
  emit Failed(Player->errorString());
}

void TFileCamera::MediaStatusChanged() {
  // The player does not loop by itself: start over at the end.
  if (Playing && Player->mediaStatus() == QMediaPlayer::EndOfMedia) {
    Player->setPosition(0);
    Player->play();
  }
}
