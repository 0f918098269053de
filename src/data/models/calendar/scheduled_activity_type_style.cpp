/*
 * Gives each activity type its display colour and icon name from one constant table. Both public
 * functions go through the same search, so a type's colour and icon come from the same row.
 */
#include "data/models/calendar/scheduled_activity_type_style.h"

using namespace Qt::StringLiterals;

namespace {

struct TypeStyle {
    ScheduledActivityType type;
    quint32 color;
    // Points to a literal that lives as long as the program, which lets the table be a
    // compile-time constant without building any QString.
    const char16_t *icon;
};

// Rows are found by type, not by position, except that Custom has to stay last because styleOf
// falls back to the last row.
constexpr TypeStyle kTypeStyles[] {
    { ScheduledActivityType::Template, 0xFF22C55E, u"straighten" },
    { ScheduledActivityType::Fabrication, 0xFFEAB308, u"precision_manufacturing" },
    { ScheduledActivityType::Layout, 0xFF7C3AED, u"dashboard" },
    { ScheduledActivityType::Install, 0xFF3B82F6, u"home_repair_service" },
    { ScheduledActivityType::Invoice, 0xFF8B5CF6, u"receipt_long" },
    { ScheduledActivityType::Repair, 0xFFF97316, u"build" },
    { ScheduledActivityType::Delivery, 0xFF06B6D4, u"local_shipping" },
    { ScheduledActivityType::Appointment, 0xFFEC4899, u"event" },
    { ScheduledActivityType::Measurement, 0xFF14B8A6, u"square_foot" },
    { ScheduledActivityType::Inspection, 0xFF6366F1, u"fact_check" },
    { ScheduledActivityType::Removal, 0xFF6D4C41, u"delete_sweep" },
    { ScheduledActivityType::Pickup, 0xFF9C27B0, u"store" },
    { ScheduledActivityType::Estimate, 0xFFFFA000, u"request_quote" },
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
    // Reads up to the literal's terminating zero and makes a new string on each call.
    return QString::fromUtf16(styleOf(type).icon);
}
