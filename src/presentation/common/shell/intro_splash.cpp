/*
 * Covers the application's widget with a layer that shows a video, then fades the layer away. The
 * first show creates the player, whenOnScreen() waits until the first frame is no longer held
 * back, start() arms the time limit and loads the video, finish() starts the fade, and endFade()
 * deletes layer and player. A failure and the time limit both lead to finish(), so a video that
 * plays without error stays until the limit. The flags keep a second show or a late signal from
 * repeating a stage.
 */
#include "presentation/common/shell/intro_splash.h"

#include "presentation/common/shell/intro_video.h"

#include <QCoreApplication>
#include <QDir>
#include <QEasingCurve>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

class IntroLayer : public QWidget {
public:
    IntroLayer(QColor background, QWidget *parent)
        : QWidget(parent)
        , _background(std::move(background))
    {
        setObjectName(u"intro-splash"_s);
        setFocusPolicy(Qt::NoFocus);
    }

    void setOpacity(qreal opacity)
    {
        _opacity = opacity;
        update();
    }
    [[nodiscard]] qreal opacity() const { return _opacity; }

    void setFrame(QImage frame)
    {
        _frame = std::move(frame);
        update();
    }

    // A square in the middle of the layer. In a window narrower than the box the left edge goes
    // negative and both sides are cut evenly: at a width of 300 it is (300 - 360) / 2 = -30.
    [[nodiscard]] QRect videoBox() const
    {
        const int side = IntroSplash::kVideoSide;
        return { (width() - side) / 2, (height() - side) / 2, side, side };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(_opacity);
        painter.fillRect(rect(), _background);
        if (_frame.isNull())
            return;
        const QRect box = videoBox();
        // The whole frame fits into the box undistorted: 1600 by 800 becomes 360 by 180, with
        // background above and below.
        QRect target(QPoint(), _frame.size().scaled(box.size(), Qt::KeepAspectRatio));
        target.moveCenter(box.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, _frame);
    }

private:
    QColor _background;
    qreal _opacity = 1.0;
    QImage _frame;
};

QEasingCurve easeOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.0, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

IntroVideo *mediaVideo(const QString &filePath, QObject *parent)
{
    return new MediaIntroVideo(filePath, parent);
}

} // namespace

IntroSplash::IntroSplash(QWidget *child, Settings settings, QWidget *parent)
    : QWidget(parent)
    , _settings(std::move(settings))
    , _child(child)
{
    setObjectName(u"introSplashHost"_s);
    // It sits above the application's own language settings.
    setLayoutDirection(Qt::LeftToRight);
    _child->setParent(this);
    if (!_settings.createVideo)
        _settings.createVideo = mediaVideo;
    // Without a layer the application shows at once, and _done makes showEvent() return before it
    // creates a player.
    if (_settings.reduceAnimations) {
        _done = true;
        return;
    }
    _layer = new IntroLayer(_settings.backgroundColor, this);
    _layer->raise();
}

IntroSplash::~IntroSplash() = default;

void IntroSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_begun || _done)
        return;
    _begun = true;
    const QString filePath
        = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(_settings.videoAsset);
    _controller = _settings.createVideo(filePath, this);
    // Connected before initialize(), because a player may report a failure from within that call.
    connect(_controller, &IntroVideo::failed, this, &IntroSplash::finish);
    connect(_controller, &IntroVideo::frameChanged, this, [this] {
        if (_layer && _controller)
            static_cast<IntroLayer *>(_layer)->setFrame(_controller->currentFrame());
    });
    whenOnScreen();
}

void IntroSplash::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _child->setGeometry(rect());
    if (_layer)
        _layer->setGeometry(rect());
}

// Asks again every 50 ms while the first frame is held back. The time limit starts only in
// start(), so this wait takes nothing from the video's five seconds.
void IntroSplash::whenOnScreen()
{
    if (_settings.firstFrameHeldBack && _settings.firstFrameHeldBack()) {
        if (!_onScreenTimer) {
            _onScreenTimer = new QTimer(this);
            _onScreenTimer->setObjectName(u"introOnScreenTimer"_s);
            _onScreenTimer->setSingleShot(true);
            _onScreenTimer->setInterval(kOnScreenRecheckMs);
            connect(_onScreenTimer, &QTimer::timeout, this, &IntroSplash::whenOnScreen);
        }
        _onScreenTimer->start();
        return;
    }
    start();
}

void IntroSplash::start()
{
    if (_done)
        return;
    // Covers a player that never answers. It runs before initialize() so that a failure inside
    // that call finds the timer and stops it.
    _fallbackTimer = new QTimer(this);
    _fallbackTimer->setObjectName(u"introFallbackTimer"_s);
    _fallbackTimer->setSingleShot(true);
    connect(_fallbackTimer, &QTimer::timeout, this, &IntroSplash::finish);
    _fallbackTimer->start(kLimitMs);
    connect(_controller, &IntroVideo::ready, this, [this] {
        if (_controller && !_fadingOut && !_done)
            _controller->play();
    });
    _controller->initialize();
}

void IntroSplash::finish()
{
    // The first caller wins; a second fade would bring the layer back to full opacity.
    if (_fadingOut || _done)
        return;
    if (_fallbackTimer)
        _fallbackTimer->stop();
    _fadingOut = true;
    _fade = new QVariantAnimation(this);
    _fade->setObjectName(u"introFade"_s);
    _fade->setStartValue(1.0);
    _fade->setEndValue(0.0);
    _fade->setDuration(kFadeMs);
    _fade->setEasingCurve(easeOut());
    connect(_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (_layer)
            static_cast<IntroLayer *>(_layer)->setOpacity(value.toReal());
    });
    connect(_fade, &QVariantAnimation::finished, this, &IntroSplash::endFade);
    _fade->start();
}

void IntroSplash::endFade()
{
    if (!_fadingOut)
        return;
    _done = true;
    // The player is deleted here and not in finish(), which may be running inside the player's own
    // failed() signal. _layer is a plain pointer and must be cleared by hand for the checks
    // elsewhere; _controller is a QPointer and clears itself.
    delete _layer;
    _layer = nullptr;
    delete _controller;
}
