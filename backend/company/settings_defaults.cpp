#include "backend/company/settings_defaults.h"

namespace backend {

namespace {

Json hours(const char *start, const char *end, bool enabled)
{
    return Json { { "start", start }, { "end", end }, { "enabled", enabled } };
}

Json calendar()
{
    const Json workday = hours("08:00", "17:00", true);
    return Json { { "work_hours",
                      { { "monday", workday }, { "tuesday", workday }, { "wednesday", workday },
                          { "thursday", workday }, { "friday", workday },
                          { "saturday", hours("08:00", "12:00", false) },
                          { "sunday", hours("08:00", "17:00", false) } } },
        { "time_slot_duration", 30 },
        { "default_durations",
            { { "template", 120 }, { "fabrication", 480 }, { "install", 240 } } },
        { "blocked_days", Json::array() }, { "holidays", Json::array() },
        { "auto_schedule_enabled", true }, { "buffer_time_minutes", 15 },
        { "clock_tolerance_minutes", 10 }, { "require_clock_photo", true },
        { "require_clock_justification", true }, { "require_install_sign_off", true },
        { "require_reschedule_reason", false }, { "stage_prompt_skipped_types", Json::array() },
        { "signature_prompt_types", Json::array() }, { "hide_cancelled_activities", false },
        { "require_time_edit_reason", true }, { "default_view", "week" },
        { "stacked_detail_screens", Json::array() }, { "schedule_step_order", Json::array() },
        { "schedule_final_steps", Json::array() }, { "roll_overdue_types", Json::array() },
        { "hide_time_grid", false } };
}

Json jobWorkflow()
{
    return Json { { "custom_stages", Json::array() },
        { "auto_schedule_rules",
            { { "enabled", false }, { "template_to_fabrication_days", 7 },
                { "fabrication_to_installation_days", 3 } } },
        { "checklist_settings", { { "show_default_items", false } } },
        { "checklist_templates", Json::object() }, { "checklist_category_order", Json::array() },
        { "checklist_category_stages", Json::object() },
        { "checklist_category_icons", Json::object() },
        { "checklist_category_colors", Json::object() },
        { "checklist_item_styles", Json::object() } };
}

// The shop's section is written in the shop's own camel-case words.
Json shop()
{
    return Json {
        { "capacity",
            { { "dailyJobs", 5 }, { "weeklyJobs", 25 }, { "concurrentFabrications", 3 } } },
        { "shifts",
            Json::array({ Json { { "name", "Manhã" }, { "start", "06:00" }, { "end", "14:00" } },
                Json { { "name", "Tarde" }, { "start", "14:00" }, { "end", "22:00" } } }) }
    };
}

Json notifications()
{
    const Json channels = Json::array({ "push", "in_app" });
    const Json onBoth { { "enabled", true }, { "channels", channels } };
    return Json { { "activity_notifications",
                      { { "activity_assigned", onBoth }, { "activity_completed", onBoth },
                          { "stage_changed", onBoth } } },
        { "deadline_reminders",
            { { "enabled", true }, { "channels", channels },
                { "days_before", Json::array({ 7, 3, 1, 0 }) } } },
        { "client_activity_reminders", true },
        { "client_quote_follow_ups", { { "enabled", true }, { "days", Json::array() } } },
        { "client_invoice_reminders", { { "enabled", true }, { "days", Json::array() } } },
        { "payment_received", { { "enabled", false }, { "recipients", Json::array() } } } };
}

Json onboarding()
{
    return Json { { "setup_checklist_dismissed", false },
        { "setup_checklist_dismissed_items", Json::array() },
        { "feature_interests", Json::array() } };
}

} // namespace

Json settingsDefaults(std::string_view section)
{
    if (section == "settings/calendar")
        return calendar();
    if (section == "settings/job-workflow")
        return jobWorkflow();
    if (section == "settings/shop")
        return shop();
    if (section == "settings/kanban-card-styles")
        return Json { { "card_field_styles", Json::object() } };
    if (section == "settings/notifications")
        return notifications();
    if (section == "settings/onboarding")
        return onboarding();
    return nullptr;
}

} // namespace backend
