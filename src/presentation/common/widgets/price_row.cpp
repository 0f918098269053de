#include "presentation/common/widgets/price_row.h"

#include "presentation/common/widgets/icon_view.h"
#include "presentation/common/widgets/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

PriceRow::PriceRow(PriceRowOptions options, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    const QColor labelColor = theme.colors.onSurface;
    if (!options.icon.isEmpty())
        row->addWidget(new IconView(options.icon, 18, ui::withAlpha(labelColor, 0.70)));
    auto *label = new QLabel(options.label);
    label->setObjectName(u"priceLabel"_s);
    label->setTextFormat(Qt::PlainText);
    label->setFont(options.labelFont
            ? *options.labelFont
            : theme.font(theme.text.bodyMedium.withWeight(options.isTotal ? 600 : 400)));
    row->addWidget(label, 1);
    if (options.value.isEmpty())
        return;
    auto *value = new QLabel(options.value);
    value->setObjectName(u"priceValue"_s);
    value->setTextFormat(Qt::PlainText);
    value->setFont(options.valueFont
            ? *options.valueFont
            : theme.font(theme.text.bodyMedium.withWeight(options.isTotal ? 700 : 500)));
    if (options.valueColor.isValid())
        setTextColor(value, options.valueColor);
    else if (options.isTotal)
        setTextColor(value, theme.colors.primary);
    row->addWidget(value);
}
