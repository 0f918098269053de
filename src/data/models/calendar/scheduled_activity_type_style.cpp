#include "data/models/calendar/scheduled_activity_type_style.h"

using namespace Qt::StringLiterals;

namespace {

struct TypeStyle {
    ScheduledActivityType type;
    quint32 color;
    const char16_t *icon;
};

constexpr TypeStyle kTypeStyles[] {
    { ScheduledActivityType::Template, 0xFF2196F3, u"straighten" },
    { ScheduledActivityType::Fabrication, 0xFF795548, u"precision_manufacturing" },
    { ScheduledActivityType::Layout, 0xFF9C27B0, u"design_services" },
    { ScheduledActivityType::Install, 0xFF4CAF50, u"construction" },
    { ScheduledActivityType::Invoice, 0xFFFF9800, u"receipt_long" },
    { ScheduledActivityType::Repair, 0xFFF44336, u"build" },
    { ScheduledActivityType::Delivery, 0xFF00BCD4, u"local_shipping" },
    { ScheduledActivityType::Appointment, 0xFF3F51B5, u"event" },
    { ScheduledActivityType::Measurement, 0xFF009688, u"square_foot" },
    { ScheduledActivityType::Inspection, 0xFF607D8B, u"fact_check" },
    { ScheduledActivityType::Removal, 0xFF8D6E63, u"inventory_2" },
    { ScheduledActivityType::Pickup, 0xFFFFC107, u"shopping_cart" },
    { ScheduledActivityType::Estimate, 0xFF673AB7, u"request_quote" },
    { ScheduledActivityType::Custom, 0xFF607D8B, u"event" },
};

const TypeStyle &styleOf(ScheduledActivityType type)
{
    for (const TypeStyle &style : kTypeStyles) {
        if (style.type == type)
            return style;
    }
    return kTypeStyles[std::size(kTypeStyles) - 1];
}

} // namespace

quint32 activityTypeColor(ScheduledActivityType type)
{
    return styleOf(type).color;
}

QString activityTypeIcon(ScheduledActivityType type)
{
    return QString::fromUtf16(styleOf(type).icon);
}
