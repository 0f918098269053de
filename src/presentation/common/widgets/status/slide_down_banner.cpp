/*
 * Shows a card at the top of a window, moved and faded by a single progress value. The constructor
 * starts the entry and the display timer; _slide feeds place(), which turns progress into position
 * and opacity. The close button, the timer and a swipe go through dismiss(), a tap through
 * handleTap(), and both end in slideAway(), which runs the same animation backwards. An event
 * filter on the window and on the message label keeps the geometry and the wrapped text in step
 * with resizes.
 */
#include "presentation/common/widgets/status/slide_down_banner.h"

#include "core/utils/time/clock_timer.h"
#include "presentation/common/widgets/labels/text_lines.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSideMargin = 12;
constexpr int kTopMargin = 8;
// Compared with the movement between two successive move events, not with the distance from the
// press, so a slow upward drag does not dismiss.
constexpr qreal kSwipeDismissDelta = -10;
// Compared with the horizontal plus the vertical distance from the press: 3 across and 2 down make
// 5, which is a drag.
constexpr int kTapSlop = 4;

} // namespace

SlideDownBanner::SlideDownBanner(
    Options options, QWidget *window, std::shared_ptr<const AppClock> clock)
    : QWidget(window)
    , _options(std::move(options))
    , _title(new QLabel)
    , _message(new QLabel)
    , _timer(new ClockTimer(std::move(clock), this))
    , _slide(new QVariantAnimation(this))
    , _fade(new QGraphicsOpacityEffect(this))
{
    setObjectName(u"slideDownBanner"_s);
    setAttribute(Qt::WA_NoMousePropagation);
    const ui::Theme &t = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md, ui::theme().spacing.sm,
        ui::theme().spacing.md);
    row->setSpacing(ui::theme().spacing.md);
    if (_options.leading)
        row->addWidget(_options.leading, 0, Qt::AlignVCenter);
    auto *text = new QVBoxLayout;
    text->setSpacing(ui::theme().spacing.xxs);
    QLabel *title = _title;
    title->setObjectName(u"slideDownBannerTitle"_s);
    title->setTextFormat(Qt::PlainText);
    QFont titleFont = t.font(t.text.titleSmall);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    QLabel *message = _message;
    message->setObjectName(u"slideDownBannerMessage"_s);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setFont(t.font(t.text.bodyMedium));
    message->installEventFilter(this);
    keepMutedText(message);
    text->addWidget(title);
    text->addWidget(message);
    // Called after the fonts are set, because the title is elided and the message wrapped with the
    // labels' own fonts.
    setContent(_options.title, _options.message, _options.borderColor);
    row->addLayout(text, 1);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"slideDownBannerClose"_s);
    connect(close, &ui::IconButton::clicked, this, &SlideDownBanner::dismiss);
    row->addWidget(close, 0, Qt::AlignVCenter);

    setGraphicsEffect(_fade);
    _slide->setDuration(int(kSlideTime.count()));
    _slide->setStartValue(0.0);
    _slide->setEndValue(1.0);
    connect(_slide, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { place(value.toReal()); });
    window->installEventFilter(this);
    // Placed at the start of the slide before show(), so the card does not flash up in its final
    // position.
    place(0);
    show();
    raise();
    _slide->start();
    connect(_timer, &ClockTimer::timeout, this, &SlideDownBanner::dismiss);
    // The display time starts together with the entry, so the 300 ms of sliding in count towards
    // it.
    _timer->start(_options.displayTime);
}

void SlideDownBanner::setContent(
    const QString &title, const QString &message, const QColor &borderColor)
{
    _options.title = title;
    _options.message = message;
    _options.borderColor = borderColor;
    // The title is cut at a fixed 600 pixels, whatever the width of the banner; only the message
    // is fitted again on a resize.
    _title->setText(QFontMetrics(_title->font()).elidedText(title, Qt::ElideRight, 600));
    fitMessage();
    update();
}

// `shown` runs from 0 (above the window, clear) to 1 (in place, opaque).
void SlideDownBanner::place(qreal shown)
{
    QWidget *window = parentWidget();
    const int width = window->width() - 2 * kSideMargin;
    // A height of zero or less means that the layout has no height for this width, and the size
    // hint is used instead.
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    const qreal slid = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(shown);
    // For a height of 60, progress 0 gives 8 - 68 = -60, just above the window. Progress 0.5 eases
    // to 0.875 and gives 8 - 8 = 0, and progress 1 gives 8.
    const int top = kTopMargin - int((1 - slid) * (height + kTopMargin));
    setGeometry(kSideMargin, top, width, height);
    _fade->setOpacity(QEasingCurve(QEasingCurve::OutQuad).valueForProgress(shown));
}

void SlideDownBanner::slideAway(std::function<void()> then)
{
    _timer->stop();
    // Drops the finished handler of an earlier call, so the action of the latest call alone runs.
    // This also removes the valueChanged connection, which is why it is made again below.
    _slide->disconnect(this, nullptr);
    connect(_slide, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { place(value.toReal()); });
    connect(_slide, &QVariantAnimation::finished, this, [then = std::move(then)] {
        if (then)
            then();
    });
    // During the entry the running animation turns round where it is, without a jump. Once it has
    // stopped it has to be started, and then runs from its end back to 0.
    _slide->setDirection(QAbstractAnimation::Backward);
    if (_slide->state() != QAbstractAnimation::Running)
        _slide->start();
}

void SlideDownBanner::dismiss()
{
    QPointer<SlideDownBanner> self(this);
    slideAway([self] {
        if (self && self->_options.onDismiss)
            self->_options.onDismiss();
    });
}

void SlideDownBanner::handleTap()
{
    // Stopped before the action, so the display time cannot end and run the dismiss action while
    // onTap is at work.
    _timer->stop();
    // Runs at once, not after the slide as onDismiss does. The banner has to outlive this call
    // because slideAway() follows.
    if (_options.onTap)
        _options.onTap();
    slideAway({});
}

// The message on two lines at most, the rest cut with an ellipsis.
void SlideDownBanner::fitMessage()
{
    // Wraps the full message from _options, not the label's text, which may already be cut; a
    // wider label thus gets its words back. Without a width the text is set whole until the label
    // is resized.
    const int width = _message->contentsRect().width();
    _message->setText(width > 0
            ? wrappedTextLines(_options.message, _message->font(), width, 2).join(u'\n')
            : _options.message);
}

bool SlideDownBanner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _message && event->type() == QEvent::Resize)
        fitMessage();
    // Reuses the current progress, so a window resized during a slide does not make the card jump
    // to its end position.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place(_slide->currentValue().isValid() ? _slide->currentValue().toReal() : 1.0);
    return QWidget::eventFilter(watched, event);
}

void SlideDownBanner::mousePressEvent(QMouseEvent *event)
{
    _pressAt = event->position();
    _lastDragAt = event->position();
    _dragged = false;
}

void SlideDownBanner::mouseMoveEvent(QMouseEvent *event)
{
    const qreal delta = event->position().y() - _lastDragAt.y();
    _lastDragAt = event->position();
    // Stays set until the next press, so dragging away and back to the start does not count as a
    // tap.
    if ((event->position() - _pressAt).manhattanLength() > kTapSlop)
        _dragged = true;
    if (delta < kSwipeDismissDelta)
        dismiss();
}

void SlideDownBanner::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the card cancels the tap.
    if (!_dragged && rect().contains(event->position().toPoint()))
        handleTap();
}

void SlideDownBanner::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = ui::roundedPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16);
    painter.fillPath(path, t.colors.surface);
    const QColor border = _options.borderColor.isValid()
        ? _options.borderColor
        : ui::withAlpha(t.colors.outlineVariant, 0.5);
    painter.setPen(QPen(border, 0.5));
    painter.drawPath(path);
}
