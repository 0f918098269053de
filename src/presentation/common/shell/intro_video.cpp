/*
 * Plays a video file through a playback object made by the media module and passes its callbacks
 * on as signals. initialize() must come before play(), which does nothing without a playback. A
 * frame is stored before frameChanged() goes out, so a slot that calls currentFrame() gets the new
 * one.
 */
#include "presentation/common/shell/intro_video.h"

#include "core/utils/media_module.h"
#include "presentation/common/shell/video_playback.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Null when the module does not provide the function; initialize() reports that as failed().
std::unique_ptr<VideoPlayback> systemVideoPlayback()
{
    const auto make = mediaModuleFunction<MakeVideoPlayback>("torvanel_make_video_playback");
    return std::unique_ptr<VideoPlayback>(make ? make() : nullptr);
}

} // namespace

MediaIntroVideo::MediaIntroVideo(QString filePath, QObject *parent)
    : IntroVideo(parent)
    , _filePath(std::move(filePath))
{ }

MediaIntroVideo::~MediaIntroVideo() = default;

void MediaIntroVideo::initialize()
{
    if (!QFileInfo(_filePath).isFile()) {
        emit failed(u"no video at "_s + _filePath);
        return;
    }
    _playback = systemVideoPlayback();
    const VideoPlayback::Events events {
        .ready = [this] { emit ready(); },
        .failed = [this](const QString &description) { emit failed(description); },
        .frameChanged =
            [this](const QImage &frame) {
                _frame = frame;
                emit frameChanged();
            },
    };
    if (!_playback || !_playback->load(_filePath, events)) {
        _playback.reset();
        emit failed(u"video playback is not available"_s);
    }
}

void MediaIntroVideo::play()
{
    if (_playback)
        _playback->play();
}
