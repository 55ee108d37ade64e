#include "capture/file_camera.h"
#include "capture/capture_messages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <chrono>

#include "capture/gst_support.h"
#include "capture/media_description.h"
#include "imaging/picture_reading.h"

namespace {

// How long the format listing waits for the file's first picture.
constexpr int FirstPictureMilliseconds = 5000;

}  // namespace

TFileCamera::TFileCamera(QString Path) : fPath(std::move(Path)) {}

TFileCamera::~TFileCamera() {
  Release();
  // A search's thread posts to this object when it ends; it ends within the preroll's limit.
  for (std::future<void>& search : fSearchThreads) search.wait();
}

QString TFileCamera::FriendlyName() const { return QFileInfo(fPath).fileName(); }

QString TFileCamera::Shown() const { return QDir::toNativeSeparators(fPath); }

void TFileCamera::RequireBuilt() const {
  if (!fBuilt) throw Failure(CaptureText::GraphNotBuilt());
}

void TFileCamera::RequireReadableFile() const {
  const QFileInfo file(fPath);
  if (!file.exists()) throw Failure(CaptureText::FileMissing(Shown()));
  if (!file.isFile()) {
    throw Failure(CaptureText::FileNotRegular(Shown()));
  }
  if (!file.isReadable()) throw Failure(CaptureText::FileNotReadable(Shown()));
  if (file.size() == 0) throw Failure(CaptureText::FileEmpty(Shown()));
  // A picture too large for memory (a few hundred bytes can claim 30000 x 30000 pixels) is
  // refused before any decoder takes memory for it.
  try {
    RequirePictureWithinLimit(fPath);
  } catch (const std::exception& error) {
    throw Failure(CaptureText::FileCannotRead(Shown(), QString::fromUtf8(error.what())));
  }
}

namespace {

GstElement* MakeFileSource(const QString& AbsolutePath) {
  EnsureGstreamer();
  GstElement* source = MakeElement("filesrc", "gstreamer1.0-plugins-base");
  g_object_set(source, "location", AbsolutePath.toUtf8().constData(), nullptr);
  return source;
}

}  // namespace

std::unique_ptr<TFramePipeline> TFileCamera::MakePipeline() {
  TPipelineEvents events;
  events.Failed = [this](const QString& Reason) { StreamFailed(Reason); };
  events.Ended = [this] { StreamEnded(); };
  events.Arrived = [this] { NoteFrameArrived(); };
  return std::make_unique<TFramePipeline>(MakeFileSource(QFileInfo(fPath).absoluteFilePath()),
                                          nullptr, true, false, std::move(events));
}

TFileCamera::TFirstPicture TFileCamera::FindFirstPicture(const QString& AbsolutePath,
                                                         const QString& Shown) {
  try {
    TFramePipeline pipeline(MakeFileSource(AbsolutePath), nullptr, true, false, {});
    return {pipeline.Preroll(FirstPictureMilliseconds), {}};
  } catch (const std::exception& error) {
    return {{}, CaptureText::FileCannotRead(Shown, QString::fromUtf8(error.what()))};
  }
}

QString TFileCamera::FileStamp() const {
  const QFileInfo file(fPath);
  return QString::number(file.size()) + QLatin1Char(':') +
         QString::number(file.lastModified().toMSecsSinceEpoch());
}

void TFileCamera::StartFormatSearch() {
  const QString stamp = FileStamp();
  if (fFormatSearch.valid() && stamp == fSearchedStamp) return;
  std::promise<TFirstPicture> answer;
  fFormatSearch = answer.get_future().share();
  // A file that cannot serve (a FIFO would block the reader) is not searched: the answer is why,
  // at once, and the next Build checks again.
  try {
    RequireReadableFile();
  } catch (const std::exception& error) {
    fSearchedStamp.clear();
    answer.set_value({{}, QString::fromUtf8(error.what())});
    return;
  }
  fSearchedStamp = stamp;
  // The answer is set before FormatsFound is sent, so that FormatsReady holds when it arrives.
  // A search of the file as it was before is left to run out, not waited for.
  std::erase_if(fSearchThreads, [](const std::future<void>& Search) {
    return Search.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  fSearchThreads.push_back(
      std::async(std::launch::async, [this, path = QFileInfo(fPath).absoluteFilePath(),
                                      shown = Shown(), answer = std::move(answer)]() mutable {
        answer.set_value(FindFirstPicture(path, shown));
        QMetaObject::invokeMethod(
            this, [this] { emit FormatsFound(); }, Qt::QueuedConnection);
      }));
}

bool TFileCamera::FormatsReady() const {
  return !fFormatSearch.valid() ||
         fFormatSearch.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TMediaTypeList TFileCamera::MediaTypes() {
  RequireBuilt();
  // Build has set the search going, or answered why the file cannot serve.
  const TFirstPicture found = fFormatSearch.get();
  if (!found.Failure.isEmpty()) throw Failure(found.Failure);
  // Whatever the file holds, the window receives 24-bit BGR frames of its size.
  const TVideoInfo info{QStringLiteral("RGB24"), QStringLiteral("RGB"), found.Size.width(),
                        found.Size.height(), 24};
  return {{VideoInfoDescription(info), info.Width, info.Height, 0}};
}

void TFileCamera::Build() {
  Release();
  fBuilt = true;
  StartFormatSearch();
}

void TFileCamera::Release() {
  Stop();
  fPipeline.reset();
  fBuilt = false;
}

void TFileCamera::SetFormat(const TMediaType&) {
  // A file has one format, its own.
  RequireBuilt();
}

void TFileCamera::Play() {
  RequireBuilt();
  RequireReadableFile();
  Stop();
  fPipeline = MakePipeline();
  try {
    fPipeline->Play();
  } catch (const std::exception& error) {
    throw Failure(CaptureText::FileCannotPlay(Shown(), QString::fromUtf8(error.what())));
  }
  fSizeAtPlay = QFileInfo(fPath).size();
  fFramesAtRewind = 0;
  fPlaying = true;
}

void TFileCamera::Stop() {
  fPlaying = false;
  if (fPipeline) fPipeline->Stop();
}

TGraphState TFileCamera::State() const {
  if (!fBuilt) return TGraphState::Uninitialized;
  return fPlaying ? TGraphState::Playing : TGraphState::Stopped;
}

std::optional<QImage> TFileCamera::NewestFrame() {
  if (!fPlaying || !fPipeline) return std::nullopt;
  return fPipeline->NewestFrame();
}

void TFileCamera::StreamFailed(const QString& Reason) {
  FailWhilePlaying(CaptureText::FileCannotPlay(Shown(), Reason));
}

void TFileCamera::StreamEnded() {
  if (!fPlaying) return;
  if (QFileInfo(fPath).size() < fSizeAtPlay) {
    FailWhilePlaying(CaptureText::FileShrankWhilePlaying(Shown()));
    return;
  }
  // A still picture (one frame since the start) stays on show; a video starts over.
  const unsigned frames = fPipeline->FramesArrived();
  if (frames - fFramesAtRewind <= 1) return;
  fFramesAtRewind = frames;
  fPipeline->Rewind();
}

void TFileCamera::FailWhilePlaying(const QString& Reason) {
  // Errors before Play returns are thrown by Play itself; only later ones are reported, once.
  if (!fPlaying) return;
  Stop();
  emit Failed(Reason);
}
