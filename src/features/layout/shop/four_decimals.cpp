/*
 * Rounds the magnitude to whole ten-thousandths and splits that integer, zero-padding the
 * remainder: 1.05 becomes 10500, then 1.0500.
 */
#include "features/layout/shop/four_decimals.h"

#include <cmath>

namespace layout {

QString fourDecimals(double value)
{
    const auto scaled = static_cast<long long>(std::round(std::abs(value) * 10000));
    const QString digits = QString::number(scaled / 10000) + u'.'
        + QString::number(scaled % 10000).rightJustified(4, u'0');
    return std::signbit(value) ? u'-' + digits : digits;
}

} // namespace layout
