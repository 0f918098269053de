#pragma once

#include <QImage>
#include <QObject>

#include <memory>

class VideoPlayback;

/// The intro's video player: loads one video, plays it and hands out its frames.
class IntroVideo : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Loads the video; answers with ready() or failed().
    virtual void initialize() = 0;
    virtual void play() = 0;
    /// The frame to show now; null before the first one.
    [[nodiscard]] virtual QImage currentFrame() const = 0;

signals:
    void ready();
    /// Loading failed or playback reported an error.
    void failed(const QString &description);
    void frameChanged();
};

/// Plays a video file through Qt Multimedia, in the media module, loaded when a video is there to
/// play. A missing file, a missing module or a platform without video playback fails at once.
class MediaIntroVideo final : public IntroVideo {
    Q_OBJECT

public:
    MediaIntroVideo(QString filePath, QObject *parent = nullptr);
    ~MediaIntroVideo() override;

    void initialize() override;
    void play() override;
    [[nodiscard]] QImage currentFrame() const override { return _frame; }

private:
    QString _filePath;
    std::unique_ptr<VideoPlayback> _playback;
    QImage _frame;
};
