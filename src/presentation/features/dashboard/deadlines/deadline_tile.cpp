/*
 * Lays out one clickable row from a ready-made badge, and knows nothing of projects or quotes. The
 * icon and the pill share the badge's colour, passed through readableAccent for the foreground,
 * and the click is handed to the callback given at construction.
 */
#include "presentation/features/dashboard/deadlines/deadline_tile.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/deadlines/deadline_rules.h"
#include "presentation/features/dashboard/parts/dashboard_tile_parts.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DeadlineTile::DeadlineTile(const DeadlineBadge &badge, QWidget *leading, const QStringList &lines,
    std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _onTap(std::move(onTap))
{
    setObjectName(u"deadlineTile"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    row->setSpacing(theme.spacing.md);
    row->addWidget(new IconView(badge.icon, 20, readableAccent(badge.color)), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    // The leading widget is optional. It gets this tile as parent once the column joins the row
    // below, as do the line labels.
    if (leading)
        column->addWidget(leading, 0, Qt::AlignLeft);
    for (qsizetype i = 0; i < lines.size(); ++i)
        column->addWidget(dashboardTileLine(lines.at(i), i == 0));
    row->addLayout(column, 1);
    // The colour is copied because the pill keeps these functions, while the badge is only a
    // reference.
    const QColor color = badge.color;
    auto *chip = new PillLabel(
        [color] { return ui::withAlpha(color, 0.12); }, [color] { return readableAccent(color); });
    chip->setObjectName(u"deadlineBadge"_s);
    chip->setText(badge.text);
    row->addWidget(chip, 0, Qt::AlignVCenter);
}

void DeadlineTile::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the tile before release doesn't count as a click. The callback
    // is called unchecked, so it must not be empty.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _onTap();
    QWidget::mouseReleaseEvent(event);
}
