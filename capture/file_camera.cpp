#include "capture/file_camera.h"

#include <QDir>
#include <QFileInfo>

#include "capture/gst_support.h"
#include "capture/media_description.h"

namespace {

// How long the format listing waits for the file's first picture.
constexpr int FirstPictureMilliseconds = 5000;

}  // namespace

TFileCamera::TFileCamera(QString Path) : Path(std::move(Path)) {}

TFileCamera::~TFileCamera() { Release(); }

QString TFileCamera::FriendlyName() const { return QFileInfo(Path).fileName(); }

QString TFileCamera::Shown() const { return QDir::toNativeSeparators(Path); }

void TFileCamera::RequireBuilt() const {
  if (!Built) throw Failure(QStringLiteral("キャプチャグラフが作られていません。"));
}

void TFileCamera::RequireReadableFile() const {
  const QFileInfo File(Path);
  if (!File.exists()) throw Failure(QStringLiteral("ファイル「%1」がありません。").arg(Shown()));
  if (!File.isFile()) {
    throw Failure(
        QStringLiteral("ファイル「%1」は通常のファイルではありません（FIFO やデバイスなど）。"
                       "カメラとして使えるのは画像か動画のファイルだけです。")
            .arg(Shown()));
  }
  if (!File.isReadable())
    throw Failure(QStringLiteral("ファイル「%1」を読む権限がありません。").arg(Shown()));
  if (File.size() == 0)
    throw Failure(QStringLiteral("ファイル「%1」は空です（0 バイト）。").arg(Shown()));
}

std::unique_ptr<TFramePipeline> TFileCamera::MakePipeline() {
  EnsureGstreamer();
  GstElement* Source = MakeElement("filesrc", "gstreamer1.0-plugins-base");
  g_object_set(Source, "location", QFileInfo(Path).absoluteFilePath().toUtf8().constData(),
               nullptr);
  TPipelineEvents Events;
  Events.Failed = [this](const QString& Reason) { StreamFailed(Reason); };
  Events.Ended = [this] { StreamEnded(); };
  return std::make_unique<TFramePipeline>(Source, nullptr, true, false, std::move(Events));
}

TMediaTypeList TFileCamera::MediaTypes() {
  RequireBuilt();
  RequireReadableFile();
  QSize Size;
  try {
    Size = MakePipeline()->Preroll(FirstPictureMilliseconds);
  } catch (const std::exception& Error) {
    throw Failure(QStringLiteral("ファイル「%1」を読み込めません: %2")
                      .arg(Shown(), QString::fromUtf8(Error.what())));
  }
  // Whatever the file holds, the window receives 24-bit BGR frames of its size.
  const TVideoInfo Info{QStringLiteral("RGB24"), QStringLiteral("RGB"), Size.width(), Size.height(),
                        24};
  return {{VideoInfoDescription(Info), Info.Width, Info.Height, 0}};
}

void TFileCamera::Build() {
  Release();
  Built = true;
}

void TFileCamera::Release() {
  Stop();
  Pipeline.reset();
  Built = false;
}

void TFileCamera::SetFormat(const TMediaType&) {
  // A file has one format, its own.
  RequireBuilt();
}

void TFileCamera::Play() {
  RequireBuilt();
  RequireReadableFile();
  Stop();
  Pipeline = MakePipeline();
  try {
    Pipeline->Play();
  } catch (const std::exception& Error) {
    throw Failure(QStringLiteral("ファイル「%1」を再生できません: %2")
                      .arg(Shown(), QString::fromUtf8(Error.what())));
  }
  SizeAtPlay = QFileInfo(Path).size();
  FramesAtRewind = 0;
  Playing = true;
}

void TFileCamera::Stop() {
  Playing = false;
  if (Pipeline) Pipeline->Stop();
}

TGraphState TFileCamera::State() const {
  if (!Built) return TGraphState::Uninitialized;
  return Playing ? TGraphState::Playing : TGraphState::Stopped;
}

std::optional<QImage> TFileCamera::NewestFrame() {
  if (!Playing || !Pipeline) return std::nullopt;
  return Pipeline->NewestFrame();
}

void TFileCamera::StreamFailed(const QString& Reason) {
  FailWhilePlaying(QStringLiteral("ファイル「%1」を再生できません: %2").arg(Shown(), Reason));
}

void TFileCamera::StreamEnded() {
  if (!Playing) return;
  if (QFileInfo(Path).size() < SizeAtPlay) {
    FailWhilePlaying(
        QStringLiteral(
            "ファイル「%1」が再生中に短くなりました（切り詰められたか書き換えられました）。")
            .arg(Shown()));
    return;
  }
  // A still picture (one frame since the start) stays on show; a video starts over.
  const unsigned Frames = Pipeline->FramesArrived();
  if (Frames - FramesAtRewind <= 1) return;
  FramesAtRewind = Frames;
  Pipeline->Rewind();
}

void TFileCamera::FailWhilePlaying(const QString& Reason) {
  // Errors before Play returns are thrown by Play itself; only later ones are reported, once.
  if (!Playing) return;
  Stop();
  emit Failed(Reason);
}
