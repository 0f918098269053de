#pragma once

#include <QImage>
#include <QString>

#include <functional>

/// One video file played through the platform, its answers given to callbacks.
class VideoPlayback {
public:
    struct Events {
        std::function<void()> ready;
        std::function<void(const QString &description)> failed;
        std::function<void(const QImage &frame)> frameChanged;
    };

    virtual ~VideoPlayback() = default;

    /// Starts loading `filePath`; answers through `events` until the playback is destroyed.
    /// False, answering nothing, when the platform has no video playback.
    virtual bool load(const QString &filePath, Events events) = 0;
    virtual void play() = 0;
};

/// The media module's playback (Qt Multimedia), exported as `torvanel_make_video_playback`.
using MakeVideoPlayback = VideoPlayback *();
