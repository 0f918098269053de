/*
 * Turns a length in centimetres into display text, dividing by 2.54 only when inches are wanted.
 */
#include "presentation/features/projects/project_page/project_dimensions.h"

#include "core/utils/json/json_io.h"
#include "core/utils/numbers/decimal_round.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kCentimetresPerInch = 2.54;

} // namespace

QString projectDimensionText(double centimetres, bool metric)
{
    if (metric)
        return jsonio::realText(centimetres) + u" cm"_s;
    // 100 cm gives 39.3700…, shown as "39.37 in".
    return jsonio::realText(roundAsWritten(centimetres / kCentimetresPerInch, 2)) + u" in"_s;
}
