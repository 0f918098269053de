#pragma once

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class AppClock;
class ClockTimer;
class QGraphicsOpacityEffect;
class QLabel;
class QVariantAnimation;

/// A card that slides down from the top of the window, stays for its display time and slides
/// away. A tap runs the tap action instead of the dismiss action; the close button, an upward
/// swipe and the end of the display time run the dismiss action once the card has left.
class SlideDownBanner : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QWidget *leading = nullptr;
        QString title;
        QString message;
        std::function<void()> onTap;
        std::function<void()> onDismiss;
        QColor borderColor; // invalid: the outline-variant colour at 50 %
        std::chrono::milliseconds displayTime { 8000 };
    };

    static constexpr std::chrono::milliseconds kSlideTime { 300 };

    SlideDownBanner(Options options, QWidget *window, std::shared_ptr<const AppClock> clock = {});

    /// Shows other content in place, without restarting the display time or the entry.
    void setContent(const QString &title, const QString &message, const QColor &borderColor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void dismiss();
    void handleTap();
    void slideAway(std::function<void()> then);
    void place(qreal shown);
    void fitMessage();

    Options _options;
    QLabel *_title;
    QLabel *_message;
    ClockTimer *_timer;
    QVariantAnimation *_slide;
    QGraphicsOpacityEffect *_fade;
    QPointF _pressAt;
    QPointF _lastDragAt;
    bool _dragged = false;
};
