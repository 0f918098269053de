/*
 * Lays out a heading's label with an optional arrow beside it and turns a left-button release into
 * a click signal. It holds the direction it was built with and never flips it, so showing another
 * direction takes a new header.
 */
#include "presentation/features/projects/board/sortable_column_header.h"

#include "presentation/common/widgets/images/icon_view.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

SortableColumnHeader::SortableColumnHeader(
    const QString &label, std::optional<bool> ascending, bool alignRight, QWidget *parent)
    : QWidget(parent)
    , _ascending(ascending)
{
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xxs);
    auto *text = new QLabel(label);
    text->setTextFormat(Qt::PlainText);
    text->setFont(theme.font(theme.text.labelLarge.withWeight(600)));
    // The stretch goes before the label to push it right, or after it to keep it left; the arrow
    // stays next to the label either way.
    if (alignRight)
        row->addStretch(1);
    row->addWidget(text);
    if (ascending) {
        auto *arrow = new IconView(
            *ascending ? u"arrow_upward"_s : u"arrow_downward"_s, 16, theme.colors.primary);
        arrow->setObjectName(u"sortArrow"_s);
        row->addWidget(arrow);
    }
    if (!alignRight)
        row->addStretch(1);
}

void SortableColumnHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // The position is relative to this widget, so a press dragged off the heading and released
    // outside gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
