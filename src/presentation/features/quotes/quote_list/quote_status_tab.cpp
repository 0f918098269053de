/*
 * Measures and paints a tab by hand: the label, then a rounded pill with the count, then an
 * underline if selected. `sizeHint` and `paintEvent` use the same `labelFont` and spacing
 * constants, so a change to the layout in one has to be made in the other. Count, selection and
 * accent are fixed at construction, so a change needs a new tab.
 */
#include "presentation/features/quotes/quote_list/quote_status_tab.h"

#include "ui/theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kTabPadding = 12;
constexpr int kTabGap = 6;
constexpr int kPillPadding = 6;
constexpr int kUnderline = 2;
constexpr qreal kPillAlpha = 0.15;

} // namespace

QuoteStatusTab::QuoteStatusTab(
    const QString &label, int count, bool selected, const QColor &accent, QWidget *parent)
    : QAbstractButton(parent)
    , _count(count)
    , _selected(selected)
    , _accent(accent)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QColor QuoteStatusTab::accent() const
{
    return _accent.isValid() ? _accent : ui::theme().colors.primary;
}

// The weight depends on the selection, so a selected tab may need more width than the same tab
// unselected.
QFont QuoteStatusTab::labelFont() const
{
    QFont font = ui::theme().font(ui::theme().text.labelLarge);
    font.setWeight(_selected ? QFont::DemiBold : QFont::Normal);
    return font;
}

// With a label 50 wide and a count 14 wide, the pill is 14 + 12 = 26 and the tab 24 + 50 + 6 + 26
// = 106.
QSize QuoteStatusTab::sizeHint() const
{
    const QFontMetrics metrics(labelFont());
    const int pill = metrics.horizontalAdvance(QString::number(_count)) + 2 * kPillPadding;
    return { kTabPadding * 2 + metrics.horizontalAdvance(text()) + kTabGap + pill,
        metrics.height() + 2 * kTabPadding };
}

void QuoteStatusTab::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(labelFont());
    const QFontMetrics metrics(painter.font());
    const QColor labelColor = _selected ? accent() : theme.colors.onSurfaceVariant;
    const int labelWidth = metrics.horizontalAdvance(text());
    const QRect labelRect(kTabPadding, 0, labelWidth, height() - kUnderline);
    painter.setPen(labelColor);
    painter.drawText(labelRect, Qt::AlignVCenter | Qt::AlignLeft, text());

    const QString count = QString::number(_count);
    const int pillWidth = metrics.horizontalAdvance(count) + 2 * kPillPadding;
    const QRect pill(labelRect.right() + kTabGap, (height() - metrics.height()) / 2 - 1, pillWidth,
        metrics.height() + 2);
    QColor pillColor = _selected ? accent() : theme.colors.surfaceContainerHighest;
    // Only the pill's fill is made translucent; the count is drawn over it in the full label
    // colour.
    if (_selected)
        pillColor.setAlphaF(kPillAlpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pillColor);
    painter.drawRoundedRect(pill, pill.height() / 2.0, pill.height() / 2.0);
    painter.setPen(labelColor);
    painter.drawText(pill, Qt::AlignCenter, count);

    if (_selected)
        painter.fillRect(QRect(0, height() - kUnderline, width(), kUnderline), accent());
    if (hasFocus()) {
        painter.setPen(QPen(theme.colors.primary, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The far edges are pulled in further because drawRect draws one pixel beyond the
        // rectangle's width and height.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}
