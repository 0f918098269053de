/*
 * Builds the JSON that a company's settings hold before anything is saved. settingsDefaults
 * matches a section name to one builder in the unnamed namespace, while the other three functions
 * choose by country or measuring system and are called on their own. The shop section built here
 * therefore carries capacity and shifts but no cutting stock, which cuttingStockDefaults supplies.
 * No state is kept between calls: each one builds a new value that the caller may change or merge
 * into freely.
 */
#include "backend/company/settings_defaults.h"

#include <initializer_list>
#include <utility>

namespace backend {

namespace {

// A day that is switched off still carries a start and an end, so Saturday reads 08:00 to 12:00
// with `enabled` false and has hours ready once it is switched on.
Json hours(const char *start, const char *end, bool enabled)
{
    return Json { { "start", start }, { "end", end }, { "enabled", enabled } };
}

Json calendar()
{
    // Copied into Monday to Friday below, so the five days start equal but are separate values
    // afterwards.
    const Json workday = hours("08:00", "17:00", true);
    // Nested braces turn into an object when every element is a pair that starts with a text.
    // Empty lists are spelled Json::array() because bare braces would not give an array, and a
    // client would then read another type than the one it later saves.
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
    // The empty members differ in kind on purpose: stages and category order are lists, while
    // templates and the stages, icons, colours and styles are maps filled by key. Swapping array()
    // and object() would change the type a reader meets before the first save.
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
    // One list serves the three activity types and the deadline reminders. Each gets its own copy,
    // so a later change to one type's channels leaves the others alone.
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
    // The flag for the whole checklist and the list of single items are separate members; neither
    // is worked out from the other here.
    return Json { { "setup_checklist_dismissed", false },
        { "setup_checklist_dismissed_items", Json::array() },
        { "feature_interests", Json::array() } };
}

// One automatic transition: on or off, the stage it moves from (any when none) and its target.
Json rule(bool enabled, const char *from, const char *to)
{
    // Json(from) would build a text from the pointer, which must not be null, so a missing stage
    // becomes a JSON null instead. rule(false, nullptr, "template") thus gives `from_slug` null
    // and `to_slug` "template".
    return Json { { "enabled", enabled }, { "from_slug", from ? Json(from) : Json() },
        { "to_slug", to }, { "require_confirmation", false } };
}

// The transitions a company runs until it stores its own, in the workflow designer's order.
// No approval asked; owners and admins approve when it is, told by push and e-mail.
Json quoteWorkflow()
{
    // A brace list of two plain texts becomes an array, not an object, since its elements are not
    // pairs themselves. The two amounts are null rather than 0, which keeps "no limit set" apart
    // from a limit of zero.
    return Json { { "approval_required", false }, { "approver_roles", { "owner", "admin" } },
        { "min_amount_for_approval", nullptr }, { "notify_channels", { "push", "email" } },
        { "auto_approve_below", nullptr }, { "auto_create_order_on_acceptance", false } };
}

// Turns a table of events into an object keyed by event name. The enabled rules lead from lead
// through design and quoted to approved, and from layout through production and installation to
// invoice. No enabled rule leaves approved or template, so the step from approved to layout is not
// automatic under these defaults.
Json crmWorkflow()
{
    Json transitions = Json::object();
    // Event names must be unique in this table: the loop assigns by key, so a second entry for the
    // same event would silently replace the first.
    for (const auto &[event, definition] : std::initializer_list<std::pair<const char *, Json>> {
             { "quote_created", rule(true, "lead", "design") },
             { "drawing_created", rule(true, "lead", "design") },
             { "quote_sent", rule(true, "design", "quoted") },
             { "quote_accepted_internally", rule(true, "quoted", "approved") },
             { "quote_accepted_by_client", rule(true, "quoted", "approved") },
             { "quote_rejected", rule(true, "quoted", "design") },
             { "contract_signed", rule(true, "quoted", "approved") },
             { "contract_sent", rule(false, nullptr, "template") },
             { "deposit_paid", rule(false, "approved", "template") },
             { "order_created", rule(false, "approved", "template") },
             { "fabrication_scheduled", rule(true, "layout", "production") },
             { "template_completed", rule(false, "template", "layout") },
             { "fabrication_completed", rule(false, "production", "installation") },
             { "installation_scheduled", rule(true, "production", "installation") },
             { "installation_completed", rule(true, "installation", "invoice") },
             { "invoice_created", rule(false, "installation", "invoice") },
             { "invoice_paid", rule(false, "invoice", "completed") },
             { "template_scheduled", rule(false, "approved", "template") },
             { "measurement_scheduled", rule(false, "approved", "template") },
             { "measurement_completed", rule(false, "template", "layout") },
             { "layout_scheduled", rule(false, "template", "layout") },
             { "layout_completed", rule(false, "layout", "production") },
             { "delivery_scheduled", rule(false, "production", "installation") },
             { "delivery_completed", rule(false, "installation", "invoice") },
             { "inspection_completed", rule(false, "installation", "invoice") },
             { "repair_scheduled", rule(false, "completed", "installation") },
             { "repair_completed", rule(false, "installation", "completed") },
             { "all_activities_completed", rule(false, nullptr, "completed") },
         })
        transitions[event] = definition;
    // The finished table is moved in to spare a copy of all its rules; `transitions` must not be
    // read after this.
    return Json { { "automatic_transitions", std::move(transitions) },
        { "restrict_salesperson_pm_roles", false }, { "account_first_projects", false },
        { "hide_project_values", false } };
}

} // namespace

// The comparison is exact, so the code must come in upper case: "US" measures in inches, "us" does
// not. An empty country counts as inches here, though quotePdfDefaults gives it no Letter paper.
bool measuresInInches(std::string_view country)
{
    return country.empty() || country == "US" || country == "CA" || country == "LR"
        || country == "MM";
}

// Anything but the exact word "metric" gets the imperial boards, an empty or unknown system
// included. Both results have the same members, all in inches, so readers need no second set of
// names.
Json cuttingStockDefaults(std::string_view system)
{
    if (system != "metric")
        return Json { { "system", "imperial" }, { "sheetLengthIn", 96 }, { "sheetWidthIn", 48 },
            { "kerfIn", 0.125 }, { "carcassIn", 0.75 }, { "drawerIn", 0.5 }, { "backIn", 0.25 } };
    // Lengths are divided by the exact 25.4 and not rounded: 2750 mm becomes about 108.2677 in,
    // and 18 mm about 0.7087 in. Multiplying by 25.4 again gives back the board's size in
    // millimetres, which early rounding would spoil.
    const auto mm = [](double millimetres) { return millimetres / 25.4; };
    return Json { { "system", "metric" }, { "sheetLengthIn", mm(2750) },
        { "sheetWidthIn", mm(1850) }, { "kerfIn", mm(3) }, { "carcassIn", mm(18) },
        { "drawerIn", mm(15) }, { "backIn", mm(6) } };
}

Json quotePdfDefaults(std::string_view country)
{
    if (country == "US" || country == "CA")
        return Json { { "page_format", "letter" } };
    // A JSON null, not an empty object, so a caller must check for it before reading
    // `page_format`.
    return nullptr;
}

// Names are compared whole, with their "settings/" prefix: "calendar" alone finds nothing. A new
// section with defaults needs its own branch here, otherwise it reads as null.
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
    if (section == "settings/crm-workflow")
        return crmWorkflow();
    if (section == "settings/quote-workflow")
        return quoteWorkflow();
    return nullptr;
}

} // namespace backend
