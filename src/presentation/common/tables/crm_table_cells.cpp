/*
 * Makes the small widgets that tables are built from: cell texts, column headings and cells that
 * hold several parts in a row.
 */
#include "presentation/common/tables/crm_table_cells.h"

#include "presentation/common/audit/elided_line.h"
#include "presentation/common/tables/table_cell_text.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

QLabel *tableCellText(const QString &text, bool semiBold)
{
    auto *label = new TableCellText(text);
    // Ignored makes the layout disregard the text's own width, so a long value cannot widen its
    // column.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (semiBold) {
        QFont font = label->font();
        font.setWeight(QFont::DemiBold);
        label->setFont(font);
    }
    return label;
}

QLabel *tableHeaderText(const QString &text, Qt::Alignment alignment)
{
    // A heading wider than its column is cut at its end, never at its start, and is whole in
    // its tooltip.
    auto *label = new ElidedLine(text);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    // Callers give only the horizontal side; AlignRight becomes right and vertically centred.
    label->setAlignment(alignment | Qt::AlignVCenter);
    keepMutedText(label);
    return label;
}

QWidget *tableCellRow(const QList<QWidget *> &parts, int stretchAt)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    // With three parts and stretchAt 1 the factors are 0, 1, 0, so the middle part takes the spare
    // width.
    for (qsizetype i = 0; i < parts.size(); ++i)
        row->addWidget(parts.at(i), i == stretchAt ? 1 : 0);
    // Without this the spare width would be shared among the parts, pulling them apart.
    if (stretchAt < 0)
        row->addStretch(1);
    return cell;
}
