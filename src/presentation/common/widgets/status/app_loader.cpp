/*
 * Drives an endless animation whose value is kept as the progress and handed to the mark painter
 * at every repaint. The second widget stacks that mark in a column and adds a wrapped text line
 * under it when a message is given.
 */
#include "presentation/common/widgets/status/app_loader.h"

#include "core/theme/tv_colors.h"
#include "presentation/common/widgets/images/torvanel_mark_painter.h"

#include "ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

// Length of one pass in milliseconds; with the default linear easing, 400 ms into a pass gives a
// progress of 0.25.
constexpr int kCycleMs = 1600;

} // namespace

LottieLoader::LottieLoader(int size, QWidget *parent)
    : QWidget(parent)
    , _animation(new QVariantAnimation(this))
{
    setObjectName(u"lottieLoader"_s);
    setFixedSize(size, size);
    setAccessibleName(u"Loading"_s);
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    _animation->setDuration(kCycleMs);
    _animation->setLoopCount(-1);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const qreal next = value.toReal();
        // An unchanged value, such as the 0.0 at the very start, asks for no repaint.
        if (next == _progress)
            return;
        _progress = next;
        update();
    });
    _animation->start();
}

void LottieLoader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Looked up at every paint, so the running animation picks up a new theme with its next frame.
    const QColor color = TvColors::of(ui::theme())[u"drawing"];
    TorvanelMarkPainter(_progress, color).paint(painter, size());
}

AppLoader::AppLoader(int size, const QString &message, QWidget *parent)
    : QWidget(parent)
    , _mark(new LottieLoader(size))
{
    setObjectName(u"appLoader"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.lg);
    layout->addWidget(_mark, 0, Qt::AlignHCenter);
    // With an empty message the label pointer stays null and the layout holds the mark alone.
    if (message.isEmpty())
        return;
    const ui::Theme &t = ui::theme();
    _message = new QLabel(message);
    _message->setObjectName(u"appLoaderMessage"_s);
    _message->setAlignment(Qt::AlignHCenter);
    _message->setWordWrap(true);
    _message->setFont(t.font(t.text.bodyMedium));
    _message->setStyleSheet(u"color: %1;"_s.arg(t.colors.onSurfaceVariant.name()));
    layout->addWidget(_message);
}
