/*
 * Builds the row from its options: an optional icon, a label that stretches, and a value label
 * made only once there is an amount. Both the constructor and `setValue` go through `addValue`, so
 * an amount that comes late looks like one given at the start.
 */
#include "presentation/common/widgets/price_row.h"

#include "presentation/common/widgets/icon_view.h"
#include "presentation/common/widgets/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

#include <utility>

using namespace Qt::StringLiterals;

PriceRow::PriceRow(PriceRowOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    // An invalid colour means none was given; the icon still needs one, so it falls back to the
    // theme's.
    const QColor labelColor
        = _options.labelColor.isValid() ? _options.labelColor : theme.colors.onSurface;
    if (!_options.icon.isEmpty())
        row->addWidget(new IconView(_options.icon, 18, ui::withAlpha(labelColor, 0.70)));
    auto *label = new QLabel(_options.label);
    label->setObjectName(u"priceLabel"_s);
    label->setTextFormat(Qt::PlainText);
    label->setFont(_options.labelFont
            ? *_options.labelFont
            : theme.font(theme.text.bodyMedium.withWeight(_options.isTotal ? 600 : 400)));
    if (_options.labelColor.isValid())
        setTextColor(label, labelColor);
    // The stretch gives the label the spare width and pushes the amount to the right edge.
    row->addWidget(label, 1);
    if (!_options.value.isEmpty())
        addValue(_options.value);
}

void PriceRow::setValue(const QString &value)
{
    if (_value)
        _value->setText(value);
    else
        addValue(value);
}

// A row built without an amount has no value label until it is given one.
void PriceRow::addValue(const QString &value)
{
    const ui::Theme &theme = ui::theme();
    _value = new QLabel(value);
    _value->setObjectName(u"priceValue"_s);
    _value->setTextFormat(Qt::PlainText);
    _value->setFont(_options.valueFont
            ? *_options.valueFont
            : theme.font(theme.text.bodyMedium.withWeight(_options.isTotal ? 700 : 500)));
    // A colour from the options wins even on a total; an ordinary amount without one keeps the
    // label's default.
    if (_options.valueColor.isValid())
        setTextColor(_value, _options.valueColor);
    else if (_options.isTotal)
        setTextColor(_value, theme.colors.primary);
    // Appended last, so it lands to the right of the label whenever it is added.
    layout()->addWidget(_value);
}
