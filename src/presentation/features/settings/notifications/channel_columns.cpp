/*
 * Builds the heading line and the checkbox rows as separate widgets that line up because both use
 * the same column width with no margins or spacing. Callers must pass headings and boxes in the
 * same order and number.
 */
#include "presentation/features/settings/notifications/channel_columns.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/checkbox.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace channelcolumns {

int columnWidth()
{
    return ui::theme().spacing.xxl + ui::theme().spacing.xl;
}

QWidget *legend(const QStringList &headings, bool enabled)
{
    auto *legend = new QWidget;
    auto *layout = new QHBoxLayout(legend);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // Takes the free width that the label takes in row(), which pushes the headings over the
    // boxes.
    layout->addStretch(1);
    for (const QString &heading : headings) {
        auto *label = new QLabel(heading);
        // Keeps a heading that looks like markup from being interpreted as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedWidth(columnWidth());
        label->setFont(ui::theme().font(ui::theme().text.labelMedium));
        keepMutedText(label);
        label->setEnabled(enabled);
        layout->addWidget(label);
    }
    return legend;
}

QWidget *row(QWidget *label, const QList<ui::Checkbox *> &boxes)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(label, 1);
    for (ui::Checkbox *box : boxes) {
        // The fixed width belongs to a cell around the box, so the box keeps its own size and sits
        // centred under its heading.
        auto *cell = new QWidget;
        cell->setFixedWidth(columnWidth());
        auto *centre = new QHBoxLayout(cell);
        centre->setContentsMargins({});
        centre->addWidget(box, 0, Qt::AlignCenter);
        layout->addWidget(cell);
    }
    return row;
}

} // namespace channelcolumns
