#include "capture/file_camera.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <chrono>

#include "capture/gst_support.h"
#include "capture/media_description.h"
#include "capture/owner_thread.h"
#include "imaging/picture_reading.h"

namespace {

// How long the format listing waits for the file's first picture.
constexpr int FirstPictureMilliseconds = 5000;

GstElement* MakeFileSource(const QString& AbsolutePath) {
  EnsureGstreamer();
  GstElement* source = MakeElement("filesrc", "gstreamer1.0-plugins-base");
  g_object_set(source, "location", AbsolutePath.toUtf8().constData(), nullptr);
  return source;
}

}  // namespace

TFileCamera::TFileCamera(QString Path, TStreamLimits Limits)
    : TStreamedDevice(Limits), fPath(std::move(Path)) {}

TFileCamera::~TFileCamera() {
  Release();
  // A search's thread posts to this object when it ends; it ends within the preroll's limit.
  for (std::future<void>& search : fSearchThreads) search.wait();
}

QString TFileCamera::FriendlyName() const { return QFileInfo(fPath).fileName(); }

QString TFileCamera::Shown() const { return QDir::toNativeSeparators(fPath); }

void TFileCamera::RequireUsable() const {
  const QFileInfo file(fPath);
  if (!file.exists()) throw TCaptureError(About(TCaptureFaultKind::FileMissing));
  if (!file.isFile()) throw TCaptureError(About(TCaptureFaultKind::FileNotRegular));
  if (!file.isReadable()) throw TCaptureError(About(TCaptureFaultKind::FileNotReadable));
  if (file.size() == 0) throw TCaptureError(About(TCaptureFaultKind::FileEmpty));
  // A picture too large for memory (a few hundred bytes can claim 30000 x 30000 pixels) is
  // refused before any decoder takes memory for it.
  try {
    RequirePictureWithinLimit(fPath);
  } catch (const std::exception& error) {
    throw TCaptureError(TCaptureFault::Because(
        TCaptureFaultKind::FileCannotRead, Shown(),
        {TCaptureFaultKind::PictureTooLarge, {}, QString::fromUtf8(error.what())}));
  }
}

TFileCamera::TFirstPicture TFileCamera::FindFirstPicture(const QString& AbsolutePath,
                                                         const QString& Shown) {
  try {
    TFramePipeline pipeline(MakeFileSource(AbsolutePath), nullptr, true, false, {});
    return {pipeline.Preroll(FirstPictureMilliseconds), {}};
  } catch (const TCaptureError& error) {
    return {{}, TCaptureFault::Because(TCaptureFaultKind::FileCannotRead, Shown, error.Fault())};
  } catch (const std::exception& error) {
    return {{},
            TCaptureFault::Because(TCaptureFaultKind::FileCannotRead, Shown,
                                   {TCaptureFaultKind::SystemError, {}, error.what()})};
  }
}

QString TFileCamera::FileStamp() const {
  const QFileInfo file(fPath);
  return QString::number(file.size()) + QLatin1Char(':') +
         QString::number(file.lastModified().toMSecsSinceEpoch());
}

void TFileCamera::Prepare() {
  const QString stamp = FileStamp();
  if (fFormatSearch.valid() && stamp == fSearchedStamp) return;
  std::promise<TFirstPicture> answer;
  fFormatSearch = answer.get_future().share();
  // A file that cannot serve (a FIFO would block the reader) is not searched: the answer is why,
  // at once, and the next Build checks again.
  try {
    RequireUsable();
  } catch (const TCaptureError& error) {
    fSearchedStamp.clear();
    answer.set_value({{}, error.Fault()});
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
        PostToOwnerThread(this, [this] { emit FormatsFound(); });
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
  if (found.Failure.IsFault()) throw TCaptureError(found.Failure);
  // Whatever the file holds, the window receives 24-bit BGR frames of its size.
  const TVideoInfo info{QStringLiteral("RGB24"), QStringLiteral("RGB"), found.Size.width(),
                        found.Size.height(), 24};
  return {{VideoInfoDescription(info), info.Width, info.Height, 0}};
}

void TFileCamera::SetFormat(const TMediaType&) {
  // A file has one format, its own.
  RequireBuilt();
}

TStreamSource TFileCamera::MakeSource() {
  TStreamSource source;
  source.Element = Own(MakeFileSource(QFileInfo(fPath).absoluteFilePath()));
  source.Decode = true;
  source.Live = false;
  source.Name = FriendlyName();
  source.Broken = [shown = Shown()](const TCaptureFault& Reason) {
    return TCaptureFault::Because(TCaptureFaultKind::FileCannotPlay, shown, Reason);
  };
  source.AtEnd = [this] { return EndOfFile(); };
  fSizeAtPlay = QFileInfo(fPath).size();
  return source;
}

TCaptureFault TFileCamera::StartFailure(const TCaptureFault& Reason) const {
  return TCaptureFault::Because(TCaptureFaultKind::FileCannotPlay, Shown(), Reason);
}

TCaptureFault TFileCamera::EndOfFile() const {
  if (QFileInfo(fPath).size() < fSizeAtPlay)
    return About(TCaptureFaultKind::FileShrankWhilePlaying);
  return {};
}
