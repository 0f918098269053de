/*
 * Draws a microphone whose size follows an endlessly looping animation. Each animation value goes
 * to follow(), which turns it into `_scale` and asks for a repaint, and paintEvent draws the icon
 * centred at that scale.
 */
#include "presentation/common/chat/input/pulsing_mic.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QEasingCurve>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

using namespace Qt::StringLiterals;

PulsingMic::PulsingMic(QWidget *parent)
    : QWidget(parent)
    , _pulse(new QVariantAnimation(this))
{
    setObjectName(u"chatInputRecordingMic"_s);
    // The widget takes the largest size from the start, 20 * 1.3 = 26, so the pulse neither clips
    // the icon nor moves its neighbours.
    const int side = int(std::ceil(kIconSize * kLargest));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The phase runs 0 to 2 and over again: up to the largest size on the first half, back down
    // on the second.
    _pulse->setStartValue(0.0);
    _pulse->setEndValue(2.0);
    _pulse->setDuration(2 * kHalfBeatMs);
    _pulse->setLoopCount(-1);
    connect(_pulse, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &phase) { follow(phase.toReal()); });
}

void PulsingMic::start()
{
    _pulse->start();
}

void PulsingMic::stop()
{
    _pulse->stop();
    // Stopping leaves the animation at its last value; phase 0 brings the scale back to 1.
    follow(0);
}

void PulsingMic::follow(qreal phase)
{
    // Phases 0.5 and 1.5 both give 0.5 here, which eases to 0.5 and makes the scale 1.15.
    const qreal way = phase <= 1 ? phase : 2 - phase;
    _scale = 1 + (kLargest - 1) * QEasingCurve(QEasingCurve::InOutSine).valueForProgress(way);
    update();
}

void PulsingMic::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal side = kIconSize * _scale;
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    ui::paintIcon(painter, box, u"mic"_s, readableAccent(ui::theme().colors.error));
}
