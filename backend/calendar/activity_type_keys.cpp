/*
 * Holds the fixed lists of built-in activity kinds and of icon names, and tells whether a key
 * belongs to the first. Each list is built on its first call and then handed out by const
 * reference, so a caller may keep the reference. The body shapes for a company's own activity
 * kinds draw their choices from both lists.
 */
#include "backend/calendar/activity_type_keys.h"

#include <algorithm>

namespace backend {

const std::vector<std::string> &builtInActivityTypes()
{
    static const std::vector<std::string> keys { "template", "fabrication", "layout", "install",
        "invoice", "repair", "delivery", "appointment", "measurement", "inspection", "removal",
        "pickup", "estimate" };
    return keys;
}

bool isBuiltInActivityType(const std::string &key)
{
    const auto &keys = builtInActivityTypes();
    // The match is exact, case included: "install" is found, while "Install" and an empty key are
    // not.
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

const std::vector<std::string> &activityIconNames()
{
    // A name added or removed here changes the choices of `icon_name` in the body shapes too.
    static const std::vector<std::string> names { "person_add", "people", "person", "contacts",
        "groups", "support_agent", "handshake", "emoji_people", "folder", "assignment", "task_alt",
        "pending_actions", "checklist", "fact_check", "rule", "playlist_add_check", "architecture",
        "design_services", "engineering", "construction", "precision_manufacturing", "handyman",
        "build", "hardware", "home_repair_service", "carpenter", "countertops", "straighten",
        "grid_view", "square_foot", "content_cut", "local_shipping", "inventory", "inventory_2",
        "move_to_inbox", "warehouse", "forklift", "request_quote", "payments", "receipt",
        "receipt_long", "attach_money", "credit_card", "account_balance", "check_circle",
        "done_all", "verified", "thumb_up", "celebration", "star", "emoji_events", "cancel",
        "block", "sentiment_dissatisfied", "report_problem", "error", "do_not_disturb", "schedule",
        "event", "calendar_today", "timer", "update", "history", "alarm", "email", "phone", "chat",
        "notifications", "campaign", "mark_email_read", "send", "settings", "flag", "bookmark",
        "label", "push_pin", "lightbulb", "visibility", "lock", "shopping_cart", "pending" };
    return names;
}

} // namespace backend
