#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class IntroVideo;
class QTimer;
class QVariantAnimation;

/// The outermost view: covers the application with the brand colour and a 360 by 360 box for
/// the intro video, then fades away. The application underneath is built and running all along.
class IntroSplash : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLimitMs = 5000;
    static constexpr int kFadeMs = 320;
    static constexpr int kOnScreenRecheckMs = 50;
    static constexpr int kVideoSide = 360;

    struct Settings {
        QColor backgroundColor;
        QString videoAsset; // relative to the program's folder
        bool reduceAnimations = false;
        // True while the first frame is held back; empty: it never is.
        std::function<bool()> firstFrameHeldBack;
        // Makes the player; empty: Qt Multimedia.
        std::function<IntroVideo *(const QString &filePath, QObject *parent)> createVideo;
    };

    IntroSplash(QWidget *child, Settings settings, QWidget *parent = nullptr);
    ~IntroSplash() override;

    [[nodiscard]] bool isFadingOut() const { return _fadingOut; }
    [[nodiscard]] bool isDone() const { return _done; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void whenOnScreen();
    void start();
    void finish();
    void endFade();

    Settings _settings;
    QWidget *_child;
    QWidget *_layer = nullptr;
    QPointer<IntroVideo> _controller;
    QTimer *_fallbackTimer = nullptr;
    QTimer *_onScreenTimer = nullptr;
    QVariantAnimation *_fade = nullptr;
    bool _fadingOut = false;
    bool _done = false;
    bool _begun = false;
};
