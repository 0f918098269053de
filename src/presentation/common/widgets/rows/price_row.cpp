#include "presentation/common/widgets/rows/price_row.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The label and the amount are one kind of text: a name, the given font or the row's
// default at a weight, and a colour when one is given.
QLabel *priceText(const QString &name, const QString &text, const std::optional<QFont> &font,
    int weight, const QColor &color)
{
    const ui::Theme &theme = ui::theme();
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font ? *font : theme.font(theme.text.bodyMedium.withWeight(weight)));
    if (color.isValid())
        setTextColor(label, color);
    return label;
}

} // namespace

PriceRow::PriceRow(PriceRowOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    row->setSpacing(ui::theme().spacing.sm);
    if (!_options.icon.isEmpty()) {
        const QColor tint
            = _options.labelColor.isValid() ? _options.labelColor : ui::theme().colors.onSurface;
        row->addWidget(new IconView(_options.icon, 18, ui::withAlpha(tint, 0.70)));
    }
    _label = priceText(u"priceLabel"_s, _options.label, _options.labelFont,
        _options.isTotal ? 600 : 400, _options.labelColor);
    row->addWidget(_label, 1);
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

void PriceRow::setLabel(const QString &label)
{
    _label->setText(label);
}

// A row built without an amount has no value label until it is given one.
void PriceRow::addValue(const QString &value)
{
    _value = priceText(u"priceValue"_s, value, _options.valueFont, _options.isTotal ? 700 : 500,
        _options.valueColor);
    // A total without a colour of its own stands in the theme's primary colour, in either theme.
    if (_options.isTotal && !_options.valueColor.isValid())
        keepTextColor(_value, [] { return ui::theme().colors.primary; });
    layout()->addWidget(_value);
}
