/*
 * Turns stored inches and feet into display text and typed metric text back into inches. Metric
 * output goes through number(), which trims the digits before any decimal comma is put in.
 */
#include "features/layout/domain/shop_units.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

QString ShopUnits::number(double value, int decimals) const
{
    QString text = QString::number(value, 'f', decimals);
    // Only text with a point is trimmed, so 100 at zero decimals keeps its zeros.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // At one decimal -0.04 becomes "-0.0", which trimming leaves as "-0".
    if (text == u"-0"_s)
        text = u"0"_s;
    return decimalComma ? text.replace(u'.', u',') : text;
}

QString ShopUnits::metricLength(double inches, bool longForm) const
{
    return longForm ? number(inches * 0.0254, 2) + u" m"_s : number(inches * 2.54, 1) + u" cm"_s;
}

bool ShopUnits::cutsToNothing(double inches) const
{
    // 1/64 in gives 0.5 in an imperial shop and rounds up to 1, so it is kept; in metric it is
    // 0.397 mm and rounds to 0.
    return std::round(inches * (metric ? 25.4 : 32)) <= 0;
}

QString ShopUnits::linear(double feet, const QString &footSymbol) const
{
    if (metric)
        return number(feet * 0.3048, 1) + u" m"_s;
    return QString::number(feet, 'f', 1) + u' ' + footSymbol;
}

std::optional<double> ShopUnits::parseMetric(const QString &text)
{
    static const QRegularExpression pattern(u"^(\\d+(?:[.,]\\d+)?)\\s*(mm|cm|m)?$"_s);
    const auto match = pattern.match(text.trimmed().toLower());
    if (!match.hasMatch())
        return std::nullopt;
    // The value is taken as centimetres unless a unit says otherwise: "1,5 m" becomes 150 cm,
    // about 59.06 in.
    double value = match.captured(1).replace(u',', u'.').toDouble();
    const QString unit = match.captured(2);
    if (unit == u"mm"_s)
        value /= 10;
    else if (unit == u"m"_s)
        value *= 100;
    const double inches = value / 2.54;
    // Rejects zero as well as digit strings too long for a finite double.
    if (!(inches > 0) || !std::isfinite(inches))
        return std::nullopt;
    return inches;
}

} // namespace layout
