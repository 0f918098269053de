/*
 * Lays out a word-wrapped value, with a muted label before it when there is a width for one;
 * everything is set at construction.
 */
#include "presentation/common/widgets/rows/detail_row.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

DetailRow::DetailRow(const QString &label, const QString &value, int labelWidth, QColor valueColor,
    std::optional<int> valueWeight, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, ui::theme().spacing.sm);
    row->setSpacing(0);
    // A width of 0 or less leaves the label out, and the value takes the whole row.
    if (labelWidth > 0) {
        auto *name = new QLabel(label);
        name->setObjectName(u"detailLabel"_s);
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        // A fixed width lines up the values of rows stacked with the same `labelWidth`.
        name->setFixedWidth(labelWidth);
        name->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(name);
        row->addWidget(name, 0, Qt::AlignTop);
    }
    auto *shown = new QLabel(value);
    shown->setObjectName(u"detailValue"_s);
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    // An explicit weight wins; otherwise a coloured value is drawn at 600 and a plain one at 400.
    const int weight = valueWeight ? *valueWeight : (valueColor.isValid() ? 600 : 400);
    shown->setFont(theme.font(theme.text.bodyMedium.withWeight(weight)));
    if (valueColor.isValid())
        setTextColor(shown, valueColor);
    row->addWidget(shown, 1, Qt::AlignTop);
}
