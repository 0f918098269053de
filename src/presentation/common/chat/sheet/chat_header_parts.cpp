/*
 * Supplies the texts, icons and pills from which chat headers and strips are put together. The
 * text pieces keep the whole string beside the shown one, so each cut starts from the full text
 * and can be undone when there is more room. Colours that are painted here come from functions
 * called at paint time, while label colours are handed to the `keep...` helpers. The two factory
 * functions return widgets without a parent, so the caller has to place them in a layout or give
 * them one.
 */
#include "presentation/common/chat/sheet/chat_header_parts.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

QColor chatTitleColour()
{
    return ui::theme().colors.onSurface;
}

QColor chatPrimaryColour()
{
    return ui::theme().colors.primary;
}

ChatElidedText::ChatElidedText(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , _full(text)
{
    setTextFormat(Qt::PlainText);
    setToolTip(text);
}

// The width is measured from `_full`, not from the text on show. Otherwise a label that was cut
// once would ask only for its cut width and would not grow back.
QSize ChatElidedText::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    return { fontMetrics().horizontalAdvance(_full) + contentsMargins().left()
            + contentsMargins().right(),
        hint.height() };
}

// A `QLabel` without wrapping asks for its whole text as its minimum, which would keep a layout
// from narrowing it. Three ellipses are enough here: with an ellipsis of 10 pixels the label can
// shrink to 30.
QSize ChatElidedText::minimumSizeHint() const
{
    return { fontMetrics().horizontalAdvance(u"…"_s) * 3, QLabel::minimumSizeHint().height() };
}

void ChatElidedText::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Setting the text during a resize does not set off a chain of layouts, since both size hints
    // give the same widths whatever text is shown.
    setText(fontMetrics().elidedText(_full, Qt::ElideRight, contentsRect().width()));
}

QLabel *chatHeaderText(
    const QString &text, const ui::TextStyle &style, QColor (*colour)(), const QString &name)
{
    auto *label = new ChatElidedText(text);
    label->setFont(ui::theme().font(style));
    label->setObjectName(name);
    keepTextColor(label, colour);
    return label;
}

QLabel *chatHeaderIcon(const QString &icon, int size, const QColor &accent)
{
    auto *label = new QLabel;
    keepAccentIcon(label, icon, size, accent);
    return label;
}

ChatPill::ChatPill(const QString &icon, const QString &text, const QColor &accent,
    const ui::TextStyle &style, ThemeColour fill, ThemeColour border, int radius, QWidget *parent)
    : QWidget(parent)
    , _fill(std::move(fill))
    , _border(std::move(border))
    , _radius(radius)
    , _text(styledLabel(text, style))
    , _full(text)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(
        theme.spacing.sm, theme.spacing.xxs, theme.spacing.sm, theme.spacing.xxs);
    row->setSpacing(theme.spacing.xs);
    // Without an icon no label is added, so no gap is left before the text. The icon is one pixel
    // larger than the text size: 12 for a size of 11.
    if (!icon.isEmpty())
        row->addWidget(chatHeaderIcon(icon, int(style.size) + 1, accent));
    _text->setTextFormat(Qt::PlainText);
    keepAccentText(_text, accent);
    row->addWidget(_text);
    // The pill may be narrower than its hint but does not stretch beyond it, and its height is
    // fixed.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

// Each call cuts `_full` anew, so a wider limit after a narrow one brings text back.
void ChatPill::elideAt(int width)
{
    _text->setText(_text->fontMetrics().elidedText(_full, Qt::ElideRight, width));
}

// An empty function turns the pill back into a plain patch with the normal arrow.
void ChatPill::setOnTap(std::function<void()> onTap)
{
    _onTap = std::move(onTap);
    setCursor(_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ChatPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen one pixel wide is centred on its path. Moving the box in by half a pixel, from 0–40 to
    // 0.5–39.5, keeps the whole hairline inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(_border ? QPen(_border(), 1) : Qt::NoPen);
    painter.setBrush(_fill ? _fill() : Qt::transparent);
    painter.drawRoundedRect(box, _radius, _radius);
    if (_onTap && _hovered) {
        // The touch response of a pill that does something.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(ui::theme().colors.onSurface, 0.08));
        painter.drawRoundedRect(box, _radius, _radius);
    }
}

void ChatPill::mouseReleaseEvent(QMouseEvent *event)
{
    // The action runs on release, and only when the pointer is still over the pill, so a press can
    // be called off by dragging away.
    if (_onTap && rect().contains(event->position().toPoint()))
        _onTap();
    QWidget::mouseReleaseEvent(event);
}

void ChatPill::enterEvent(QEnterEvent *event)
{
    // Hovering is noted even for a pill without an action; `paintEvent` checks for both. An action
    // set while the pointer is already over the pill thus gets its tint at the next paint.
    _hovered = true;
    update();
    QWidget::enterEvent(event);
}

void ChatPill::leaveEvent(QEvent *event)
{
    _hovered = false;
    update();
    QWidget::leaveEvent(event);
}
