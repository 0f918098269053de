/*
 * Gives route and stop statuses their fixed theme colours and turns an activity's stored colour
 * text into a QColor. Each function ends in a grey, so a caller gets a usable colour whatever
 * comes in.
 */
#include "presentation/features/scheduling/widgets/route_status_colors.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QColor dailyRouteStatusColor(DailyRouteStatus status)
{
    switch (status) {
    case DailyRouteStatus::Draft:
        return argb(fixedcolors::kGrey500);
    case DailyRouteStatus::Scheduled:
        return argb(fixedcolors::kBlue500);
    case DailyRouteStatus::InProgress:
        return argb(fixedcolors::kUmber);
    case DailyRouteStatus::Completed:
        return argb(fixedcolors::kForest);
    case DailyRouteStatus::Cancelled:
        return argb(fixedcolors::kBrick);
    }
    // Reached only by a value outside the cases above, such as a number cast to the enum.
    return argb(fixedcolors::kGrey500);
}

QColor routeStopStatusColor(RouteStopStatus status)
{
    switch (status) {
    case RouteStopStatus::Pending:
        return argb(fixedcolors::kGrey500);
    case RouteStopStatus::EnRoute:
        return argb(fixedcolors::kBlue500);
    case RouteStopStatus::Arrived:
        return argb(fixedcolors::kCyan500);
    case RouteStopStatus::InProgress:
        return argb(fixedcolors::kOrange500);
    case RouteStopStatus::Completed:
        return argb(fixedcolors::kGreen500);
    case RouteStopStatus::Skipped:
        return argb(fixedcolors::kRed500);
    }
    return argb(fixedcolors::kGrey500);
}

QColor routeActivityColor(const std::optional<QString> &color)
{
    // The check is stricter than QColor::fromString(), which also reads names, short forms and
    // alpha: "#1A2B3C" passes, while "red", "#FFF" and "#801A2B3C" turn grey. Being static, the
    // pattern is built once.
    static const QRegularExpression sixHexDigits(u"^#[0-9A-Fa-f]{6}$"_s);
    if (!color || !sixHexDigits.match(*color).hasMatch())
        return argb(fixedcolors::kGrey600);
    return QColor::fromString(*color);
}
