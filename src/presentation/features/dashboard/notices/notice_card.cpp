/*
 * Shows a message with two actions and can have its content replaced in place. The constructor
 * builds the widgets empty and hands over to setContent(), which fills them and recolours the
 * card. Clicks look up their callback in the stored content at that moment, so new content needs
 * no new connections. The width alone decides, on each resize, whether the actions stand beside
 * the message or below it.
 */
#include "presentation/features/dashboard/notices/notice_card.h"

#include "presentation/common/widgets/colors/alert_colors.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNoticeRadius = 12;
constexpr int kNoticeIconSize = 22;

} // namespace

// Two nested rows share one outer layout: the icon with the message, and the widget that holds the
// buttons. Turning the outer layout's direction moves the buttons as one group.
NoticeCard::NoticeCard(NoticeCardContent content, QWidget *parent)
    : QWidget(parent)
    , _icon(new QLabel(this))
    , _message(new QLabel(this))
    , _secondary(new ui::Button(QString(), ui::Button::Variant::Text, this))
    , _primary(new ui::Button(QString(), ui::Button::Variant::Filled, this))
    , _actions(new QWidget(this))
    , _layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    const ui::Theme &theme = ui::theme();
    setCursor(Qt::PointingHandCursor);
    _layout->setContentsMargins(
        theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md);
    _layout->setSpacing(theme.spacing.md);
    auto *text = new QHBoxLayout;
    text->setSpacing(theme.spacing.md);
    text->addWidget(_icon, 0, Qt::AlignTop);
    QFont medium = theme.font(theme.text.bodyMedium);
    medium.setWeight(QFont::Medium);
    _message->setFont(medium);
    _message->setWordWrap(true);
    _message->setObjectName(u"noticeMessage"_s);
    text->addWidget(_message, 1);
    _layout->addLayout(text, 1);
    auto *buttons = new QHBoxLayout(_actions);
    buttons->setContentsMargins({});
    buttons->setSpacing(theme.spacing.sm);
    // Keeps the buttons at the right edge when their row is wider than they are, as it is below
    // the message.
    buttons->addStretch(1);
    _secondary->setObjectName(u"noticeSecondary"_s);
    _primary->setObjectName(u"noticePrimary"_s);
    buttons->addWidget(_secondary);
    buttons->addWidget(_primary);
    _layout->addWidget(_actions);
    connect(_primary, &ui::Button::clicked, this, [this] { _content.onPrimary(); });
    connect(_secondary, &ui::Button::clicked, this, [this] { _content.onSecondary(); });
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { applyColors(); });
    // Must stay after the widgets and layouts are ready, since it writes to them.
    setContent(std::move(content));
}

// Both callbacks must be set, as a click calls them without testing for an empty function.
void NoticeCard::setContent(NoticeCardContent content)
{
    _content = std::move(content);
    _message->setText(_content.message);
    _primary->setText(_content.primaryLabel);
    _secondary->setText(_content.secondaryLabel);
    applyColors();
}

// The icon's colour is fixed in its pixmap, so the pixmap is made anew whenever the tint or the
// theme changes.
void NoticeCard::applyColors()
{
    const AlertColors colors = AlertColors::of(_content.tint);
    _icon->setPixmap(ui::icon(_content.icon, colors.foreground, kNoticeIconSize)
                         .pixmap(kNoticeIconSize, kNoticeIconSize));
    setTextColor(_message, colors.foreground);
    update();
}

void NoticeCard::placeActions(bool beside)
{
    // The flag starts as true to match the layout's initial left-to-right direction; if the two
    // differed, the first call could return here with the wrong layout in place.
    if (beside == _beside)
        return;
    _beside = beside;
    _layout->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void NoticeCard::resizeEvent(QResizeEvent *event)
{
    // The limit is inclusive: 440 puts the actions beside the message, 439 puts them below.
    placeActions(width() >= kActionsBesideWidth);
    QWidget::resizeEvent(event);
}

void NoticeCard::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the card does nothing, so dragging off it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _content.onPrimary();
    QWidget::mouseReleaseEvent(event);
}

void NoticeCard::paintEvent(QPaintEvent *)
{
    const AlertColors colors = AlertColors::of(_content.tint);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.border, 1));
    painter.setBrush(colors.fill);
    // The outline is 1 wide and centred on its path, so the inset of 0.5 keeps its outer half
    // inside the widget.
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kNoticeRadius, kNoticeRadius);
}
