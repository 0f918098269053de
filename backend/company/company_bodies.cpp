/*
 * Declares what the bodies for a company's record, settings and connections may hold: the members,
 * the kind and range of each, and which must be there. Small helpers make the recurring pieces,
 * such as weekdays, holidays and stamps, and the body functions put them together. Apart from
 * `quotePdfBody`, which hands on a shape made elsewhere, each of those keeps its shape in a static
 * local: it is built on the first call and shared afterwards, so it must not depend on a request.
 * Rules that need more than the value itself are only worded here; for the company's record
 * `Companies` checks them, as with the time zone and the subdomain.
 */
#include "backend/company/company_bodies.h"

#include "backend/calendar/activity_type_keys.h"
#include "backend/company/quote_pdf_settings_check.h"

namespace backend {

namespace {

using Shape = FieldShape;

// Two lengths for texts: notes, descriptions and web addresses take this one, while whole passages
// such as invoice terms or custom CSS take the longer one below.
constexpr std::size_t kNote = 2000;
constexpr std::size_t kLongText = 20000;
// The first number a kind of document counts from.
constexpr std::int64_t kHighestNumberStart = 999999999;

// The limit is on the number of entries; each entry has the length a plain text is allowed.
FieldShape texts(std::size_t maxItems = 1000)
{
    return Shape::arrayOf(Shape::text(), maxItems);
}

// Counts from 0, for amounts where none is a fair answer. Where 0 would make no sense, as for a
// slot's length, the shapes use an integer from 1 instead.
FieldShape whole(std::int64_t max)
{
    return Shape::integer(0, max);
}

FieldShape colour()
{
    return Shape::colour();
}

// A time of a day's hours: the day ends after it starts, and a break has both its ends within it.
FieldShape hour()
{
    // The rule compares several times of one day, which a single time cannot be tested for. It is
    // therefore only worded here, and `checkWorkHours` is what `Companies` calls for the business
    // hours.
    return Shape::timeOfDay().ruledBy(
        "a day ends after it starts; a break has its start and its end, within the day");
}

FieldShape webhookEvents()
{
    // The events are described and not listed as a choice, so a new event needs no change here.
    return Shape::arrayOf(Shape::text().naming("one of the webhook events"), 100);
}

FieldShape numberStart()
{
    // A start of 0 is refused. Whether a start is still free depends on the documents already
    // numbered, which `Companies::refuseStartsPassedOver` looks at.
    return Shape::integer(1, kHighestNumberStart);
}

// 24 hours of 60 minutes. It bounds both the durations, which begin at 1, and the buffers, which
// may be 0.
constexpr std::int64_t kMinutesInADay = 1440;

// An object of a member for each weekday the client names, "monday" to "sunday".
BodyShape weekdays(const FieldShape &day)
{
    // The day's shape is passed in because business hours and calendar hours name their breaks
    // differently. Every weekday is optional, so a body may carry Monday alone.
    std::vector<BodyField> fields;
    for (const char *name :
        { "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday" })
        fields.push_back(optional(name, day));
    return BodyShape(std::move(fields));
}

// A holiday, and the message that quotes show near it until `active_until`.
std::vector<BodyField> holidayFields()
{
    // Returned as a list of fields and not as a finished shape, because `holidayBody` adds a
    // facility to it while the calendar settings use it as it is.
    return {
        required("date", Shape::day()),
        required("name", Shape::text()),
        optional("custom_message", Shape::text(kNote).orNull()),
        optional("message_color", Shape::colour().orNull()),
        optional("message_text_color", Shape::colour().orNull()),
        optional("active_until", Shape::day().orNull()),
    };
}

// What the client sends back of a stored settings document, which the stand-in keeps itself.
std::vector<BodyField> stamps()
{
    return { optional("created_at", Shape::text(64).orNull()),
        optional("updated_at", Shape::text(64).orNull()) };
}

// The members that a new company and a changed one have in common. None is required, so a change
// can carry a single member. The kinds matter beyond the check: `formValue` uses them to turn a
// form's texts into flags, numbers or lists.
std::vector<BodyField> companyFields()
{
    // The subdomain's pattern is one letter or digit and then 2 to 49 more, each with at most one
    // dash before it. So "abc" and "a-bc" match, while "a-b" has only two letters and "ab--c" has
    // two dashes in a row. The whole group may be absent, which lets an empty text through as no
    // subdomain; the limit of 50 counts the dashes too.
    return {
        optional("trade_name", Shape::text().orNull()),
        optional("ein", Shape::text(64).orNull()),
        optional("tax_id", Shape::text(64).orNull()),
        optional("tax_id_label", Shape::text(64).orNull()),
        optional("tax_kind", Shape::text(64).orNull()),
        optional("phone", Shape::text(64).orNull()),
        optional("whatsapp", Shape::text(64).orNull()),
        optional("email", Shape::text().orNull()),
        optional("website", Shape::text(kNote).orNull()),
        optional("description", Shape::text(kNote).orNull()),
        optional("logo", Shape::text(kNote).naming("a picture the company stored").orNull()),
        optional("address", Shape::text().orNull()),
        optional("address_line_2", Shape::text().orNull()),
        optional("city", Shape::text().orNull()),
        optional("state", Shape::text().orNull()),
        optional("zip_code", Shape::text(32).orNull()),
        optional("country", Shape::text(64).orNull()),
        optional("latitude", Shape::coordinate(90).orNull()),
        optional("longitude", Shape::coordinate(180).orNull()),
        optional("google_place_id", Shape::text().orNull()),
        optional("timezone",
            Shape::text(64).orNull().ruledBy(
                "a zone of the time zone database (\"America/Sao_Paulo\")")),
        optional("locale", Shape::text(16).orNull()),
        optional("business_hours",
            Shape::object(weekdays(Shape::object({
                              required("enabled", Shape::boolean()),
                              optional("start", hour().orNull()),
                              optional("end", hour().orNull()),
                              optional("lunch_start", hour().orNull()),
                              optional("lunch_end", hour().orNull()),
                          })))
                .orNull()),
        optional("default_project_deadline_days", whole(3650).orNull()),
        optional("disabled_modules", texts(100).orNull()),
        optional("subdomain",
            Shape::matching(50, "^([a-z0-9](-?[a-z0-9]){2,49})?$",
                "3 to 50 small letters and digits, dashes between them")
                .naming("a subdomain no other company uses, and no reserved word")
                .orNull()),
        optional("portal_enabled", Shape::boolean()),
        optional("portal_settings", Shape::document().orNull()),
        optional("show_torvanel_badge", Shape::boolean()),
        optional("remove_dashboard_logo", Shape::boolean()),
        optional("wants_consultation_call", Shape::boolean()),
        optional("consultation_language", Shape::text(32)),
        optional("consultation_channel", Shape::text(32)),
        optional("signup_source", Shape::text(kNote).orNull()),
        optional("review_request_enabled", Shape::boolean()),
        optional("review_request_delay_hours", whole(8760)),
        optional("default_markup_percentage", Shape::number(0, 10000)),
        optional("hourly_labor_rate", Shape::money().orNull()),
        optional("installation_rate_per_sqft", Shape::money().orNull()),
        optional("minimum_job_charge", Shape::money().orNull()),
        optional("minimum_fabrication_charge", Shape::money().orNull()),
        optional("default_edge_finish_cost", Shape::money()),
        optional("seam_cost", Shape::money()),
        optional("waste_factor_percentage", Shape::percent()),
        optional("default_waste_margin_percentage", Shape::percent()),
        optional("default_edge_margin_percentage", Shape::percent()),
        optional("volume_discount_threshold", Shape::money().orNull()),
        optional("volume_discount_percentage", Shape::percent().orNull()),
        optional("pricing_settings", Shape::document().orNull()),
        optional("delivery_options", Shape::document().orNull()),
        optional("taxes_enabled", Shape::boolean()),
        optional("tax_name", Shape::text()),
        optional("material_tax_rate", Shape::percent()),
        optional("labor_tax_rate", Shape::percent()),
        optional("installation_tax_rate", Shape::percent()),
        optional("fabrication_tax_rate", Shape::percent()),
        optional("delivery_tax_rate", Shape::percent()),
        optional("other_tax_rate", Shape::percent()),
        optional("quickbooks_tax_code_id", Shape::text().orNull()),
        optional("quote_number_start", numberStart()),
        optional("order_number_start", numberStart()),
        optional("invoice_number_start", numberStart()),
        optional("payment_number_start", numberStart()),
        optional("project_code_prefix", Shape::alphanumeric(16)),
        optional("project_code_start", numberStart()),
        optional("requisition_workflow_required", Shape::boolean()),
        optional("requisition_auto_approve_privileged", Shape::boolean()),
    };
}

// The name and the currency come from the caller, since they are what differs between creating a
// company and changing one.
BodyShape companyShape(BodyField name, BodyField currency)
{
    // A fresh list on each call, so adding to it does not touch the other shape.
    std::vector<BodyField> fields = companyFields();
    fields.insert(fields.begin(), std::move(name));
    fields.push_back(std::move(currency));
    return BodyShape(std::move(fields));
}

// For settings that a client reads, edits and sends back whole: without the stamps among the
// members, its own copy would carry members the shape does not know.
BodyShape withStamps(std::vector<BodyField> fields)
{
    // The temporary list lives until the loop ends, so its fields can be moved out of it.
    for (BodyField &field : stamps())
        fields.push_back(std::move(field));
    return BodyShape(std::move(fields));
}

} // namespace

// Taken as a form as well as JSON, because logo pictures arrive as file parts. Only the name must
// be there.
const BodyShape &newCompanyBody()
{
    // The founder chooses the currency the company prices in.
    static const BodyShape shape
        = companyShape(required("name", Shape::text()), optional("currency", Shape::currency()))
              .orForm();
    return shape;
}

// The name may be left out but, unlike most other texts of the company, not set to null, so a
// company keeps a name. The permission noted on the currency is tested by `Companies::update`
// itself.
const BodyShape &companyChangesBody()
{
    static const BodyShape shape = companyShape(optional("name", Shape::text()),
        optional("currency", Shape::currency().needing("pricing.manage_settings")))
                                       .orForm();
    return shape;
}

// No member takes null here: a setting is either left out or given a real value.
const BodyShape &chatWidgetBody()
{
    static const BodyShape shape {
        optional("enabled", Shape::boolean()),
        optional("position", Shape::choice({ "left", "right" })),
        optional("primary_color", colour()),
        optional("theme", Shape::choice({ "light", "dark", "auto" })),
        optional("welcome_title", Shape::text(100)),
        optional("welcome_message", Shape::text(500)),
        optional("offline_message", Shape::text(500)),
        optional("thanks_message", Shape::text(500)),
        optional("auto_create_lead", Shape::boolean()),
        optional("hide_powered_by", Shape::boolean()),
        optional("assigned_user_ids", Shape::arrayOf(Shape::reference())),
    };
    return shape;
}

// The host may be left out but not sent blank. The port is the TCP range without 0, and the
// encryption choices have none for an open connection.
const BodyShape &mailServerBody()
{
    static const BodyShape shape {
        optional("host", Shape::filledText()),
        optional("port", Shape::integer(1, 65535)),
        optional("encryption", Shape::choice({ "tls", "ssl" })),
        optional("username", Shape::text().orNull()),
        optional("password",
            Shape::text(1024).orNull().ruledBy(
                "typed again when the host or the user name changes")),
        optional("from_email",
            Shape::email(254).orNull().ruledBy("given, unless the saved server has one")),
        optional("from_name", Shape::text().orNull()),
        optional("configured", Shape::boolean()),
    };
    return shape;
}

// The footer's members take null, so each can be emptied, whereas the four colours must be real
// colours whenever they are sent. The social links are a fixed set of four names, each with its
// own web address or null.
const BodyShape &emailTemplateBody()
{
    static const BodyShape shape {
        optional(
            "header_logo_url", Shape::text(kNote).naming("a picture the company stored").orNull()),
        optional("header_logo_size", Shape::integer(20, 120)),
        optional("header_background_color", colour()),
        optional("header_text_color", colour()),
        optional("footer_company_name", Shape::text().orNull()),
        optional("footer_address", Shape::text().orNull()),
        optional("footer_phone", Shape::text(64).orNull()),
        optional("footer_email", Shape::emailOrNone().orNull()),
        optional("footer_website", Shape::webAddress(kNote).orNull()),
        optional("footer_text", Shape::text(kNote).orNull()),
        optional("footer_social_links",
            Shape::object({ optional("facebook", Shape::webAddress(kNote).orNull()),
                              optional("instagram", Shape::webAddress(kNote).orNull()),
                              optional("linkedin", Shape::webAddress(kNote).orNull()),
                              optional("twitter", Shape::webAddress(kNote).orNull()) })
                .orNull()),
        optional("button_background_color", colour()),
        optional("button_text_color", colour()),
        optional("custom_css", Shape::text(kLongText).orNull()),
        optional("send_from_mailbox", Shape::boolean()),
        optional("default_mail_account_id", Shape::text().orNull()),
        optional("force_own_mailbox", Shape::boolean()),
        optional("mail_routing", Shape::document().orNull()),
        optional("reply_to_mode", Shape::choice({ "company", "custom", "sender" })),
        optional("reply_to_email", Shape::emailOrNone().orNull()),
        optional("reply_to_routing", Shape::document().orNull()),
    };
    return shape;
}

const BodyShape &calendarSettingsBody()
{
    // Used for lengths of time that cannot be 0, while buffer and tolerance below start from 0.
    // The variable is made on each call but read only when the static shape is first built.
    const FieldShape minutes = Shape::integer(1, kMinutesInADay);
    // A weekday that is named must have its start, end and flag, and only the break is optional.
    // This is stricter than the company's business hours, where the flag alone is required.
    // `default_durations` is a map of up to 100 names, each to minutes between 1 and 1440.
    static const BodyShape shape {
        optional("facility_id", Shape::reference().orNull()),
        optional("work_hours",
            Shape::object(weekdays(Shape::object({
                required("start", hour()),
                required("end", hour()),
                required("enabled", Shape::boolean()),
                optional("break_start", hour().orNull()),
                optional("break_end", hour().orNull()),
            })))),
        optional("time_slot_duration", minutes),
        optional("default_durations", Shape::object(BodyShape::mapOf(minutes, 100))),
        optional("blocked_days", texts()),
        optional("holidays", Shape::arrayOf(Shape::object(BodyShape(holidayFields())))),
        optional("auto_schedule_enabled", Shape::boolean()),
        optional("buffer_time_minutes", whole(kMinutesInADay)),
        optional("clock_tolerance_minutes", whole(kMinutesInADay)),
        optional("require_clock_photo", Shape::boolean()),
        optional("require_clock_justification", Shape::boolean()),
        optional("require_install_sign_off", Shape::boolean()),
        optional("require_reschedule_reason", Shape::boolean()),
        optional("require_time_edit_reason", Shape::boolean()),
        optional("daily_install_capacity", whole(100000).orNull()),
        optional("max_overlap_columns", Shape::integer(1, 100).orNull()),
        optional("activity_detail_layout", Shape::choice({ "rows", "columns" }).orNull()),
        optional("stage_prompt_skipped_types", texts()),
        optional("signature_prompt_types", texts()),
        optional("hide_cancelled_activities", Shape::boolean()),
        optional("default_view", Shape::choice({ "day", "week", "month" })),
        optional("stacked_detail_screens", texts()),
        optional("schedule_step_order", texts()),
        optional("schedule_final_steps", texts()),
        optional("roll_overdue_types", texts()),
        optional("hide_time_grid", Shape::boolean()),
    };
    return shape;
}

const BodyShape &holidayBody()
{
    // A single holiday sent by itself can name its facility. In the calendar settings the holidays
    // have no such member, as the facility stands once on the document around them.
    static const BodyShape shape
        = joined(holidayFields(), { optional("facility_id", Shape::reference().orNull()) });
    return shape;
}

const BodyShape &activityColorsBody()
{
    // The function is called on the spot and only once, because the members come from a list and
    // cannot be written out in the braces.
    static const BodyShape shape = [] {
        std::vector<BodyField> colours;
        // One optional colour for each built-in type, so a type added to that list is accepted
        // here without further work. Names outside the list are not members.
        for (const std::string &key : builtInActivityTypes())
            colours.push_back(optional(key, Shape::colour()));
        // The colours sit one level down, under "colors", and are not members of the body itself.
        return BodyShape { optional("colors", Shape::object(BodyShape(std::move(colours)))) };
    }();
    return shape;
}

const BodyShape &shopSettingsBody()
{
    // Lengths in inches: a sheet of up to 20 ft, a kerf of up to 1/2 in, a board of up to 4 in.
    const FieldShape length = Shape::number(1, 240);
    // From 1/16 inch (0.0625) upwards, so a thickness of 0 is refused, while the kerf may be 0.
    const FieldShape board = Shape::number(0.0625, 4);
    // The bounds do not change with `system`: a metric board of 18 mm is about 0.709 here. The
    // weekly limit of jobs is seven times the daily one, 7 x 1000. A shift's start and end have
    // room for five characters, as in "07:30".
    static const BodyShape shape {
        optional("capacity",
            Shape::object({ optional("dailyJobs", whole(1000)), optional("weeklyJobs", whole(7000)),
                optional("concurrentFabrications", whole(1000)) })),
        optional("shifts",
            Shape::arrayOf(
                Shape::object({ required("name", Shape::text(64)),
                    required("start", Shape::text(5)), required("end", Shape::text(5)) }),
                24)),
        optional("cuttingStock",
            Shape::object(
                { optional("system", Shape::choice({ "imperial", "metric" })),
                    optional("sheetLengthIn", length), optional("sheetWidthIn", length),
                    optional("kerfIn", Shape::number(0, 0.5)), optional("carcassIn", board),
                    optional("drawerIn", board), optional("backIn", board) })
                .orNull()),
    };
    return shape;
}

// The checklist members are maps whose keys the client chooses, up to 200 each. Templates hold up
// to 500 texts per key, and the styles go one level deeper with the same bounds, 200 keys of up to
// 500 entries.
const BodyShape &jobWorkflowBody()
{
    // For `checklist_category_stages` the shape sees only short texts. That a stage belongs to the
    // company, or was kept from before, is tested by `Companies::requireChecklistStages` before
    // the document is stored.
    static const BodyShape shape {
        optional("custom_stages", Shape::arrayOf(Shape::document(), 200)),
        optional("auto_schedule_rules", Shape::document()),
        optional("checklist_settings", Shape::document()),
        optional("checklist_templates",
            Shape::object(BodyShape::mapOf(Shape::arrayOf(Shape::text(500), 500), 200))),
        optional("checklist_category_order", texts()),
        optional("checklist_category_stages",
            Shape::object(BodyShape::mapOf(
                Shape::text(64).naming("one of the company's stages, or the one kept before"),
                200))),
        optional("checklist_category_icons", Shape::object(BodyShape::mapOf(Shape::text(64), 200))),
        optional(
            "checklist_category_colors", Shape::object(BodyShape::mapOf(Shape::text(16), 200))),
        optional("checklist_item_styles",
            Shape::object(
                BodyShape::mapOf(Shape::object(BodyShape::mapOf(Shape::document(), 500)), 200))),
    };
    return shape;
}

// The same shape describes the `settings` of a document template below, so a member added to it is
// accepted in both places.
const BodyShape &quotePdfBody()
{
    return quotePdfSettingsShape();
}

const BodyShape &quoteWorkflowBody()
{
    // The two amounts take null, so a limit once set can be taken away again; the flags are only
    // on or off.
    static const BodyShape shape {
        optional("approval_required", Shape::boolean()),
        optional("approver_roles", texts(100)),
        optional("min_amount_for_approval", Shape::money().orNull()),
        optional("notify_channels", texts(100)),
        optional("auto_approve_below", Shape::money().orNull()),
        optional("auto_create_order_on_acceptance", Shape::boolean()),
    };
    return shape;
}

// The keys are events and each value is a rule whose members are all optional, so a body may
// switch a rule off without repeating its stages. Slugs are plain texts here; `Companies::handle`
// has `checkTransitionRules` look at them before anything is stored.
const BodyShape &crmWorkflowBody()
{
    static const BodyShape shape {
        // Each event's rule: on or off, the stages it moves between, whether it asks first.
        optional("automatic_transitions",
            Shape::object(BodyShape::mapOf(
                Shape::object(
                    {
                        optional("enabled", Shape::boolean()),
                        optional("from_slug",
                            Shape::text(64).naming("one of the company's stages").orNull()),
                        optional("to_slug",
                            Shape::text(64)
                                .naming("one of the company's stages, or next_scheduled")
                                .orNull()),
                        optional("require_confirmation", Shape::boolean()),
                    })
                    .naming("the rule of an event the company has"),
                100))),
        optional("restrict_salesperson_pm_roles", Shape::boolean()),
        optional("account_first_projects", Shape::boolean()),
        optional("hide_project_values", Shape::boolean()),
    };
    return shape;
}

const BodyShape &invoiceSettingsBody()
{
    // The days run from 0 to 3650, ten years of 365 days. The three default texts take the longer
    // limit and may be null.
    static const BodyShape shape {
        optional("default_notes", Shape::text(kLongText).orNull()),
        optional("default_terms", Shape::text(kLongText).orNull()),
        optional("default_payment_info", Shape::text(kLongText).orNull()),
        optional("default_due_days", whole(3650)),
        optional("auto_attach_project_files", Shape::boolean()),
        optional("tax_allocation_strategy", Shape::choice({ "proportional", "last_invoice" })),
        optional("invoice_display_mode", Shape::choice({ "simple", "gross_with_credit" })),
        optional("defer_invoice_until_completion", Shape::boolean()),
        optional("tax_all_line_items", Shape::boolean()),
        optional("tax_material_line_items", Shape::boolean()),
        optional("edit_paid_invoices", Shape::boolean()),
    };
    return shape;
}

// A list of channels holds at most three entries, as many as there are channels to choose from.
const BodyShape &companyNotificationsBody()
{
    // A type's entry and the deadline reminders: on or off, and the channels a notice takes.
    const auto channels = Shape::arrayOf(Shape::choice({ "push", "email", "in_app" }), 3);
    // Shared by the three activity notices, so a change here reaches all of them.
    const auto entry
        = Shape::object({ optional("enabled", Shape::boolean()), optional("channels", channels) });
    // Days of a client schedule: after a quote was sent; around an invoice's due date.
    const auto schedule = [](std::int64_t first, std::int64_t last) {
        // The range is passed in because the two schedules differ: follow-ups start from 0, as
        // there is nothing to follow before a quote is sent, while -365 to 365 lets an invoice's
        // reminder fall on either side of the due date.
        return Shape::object({ optional("enabled", Shape::boolean()),
            optional("days", Shape::arrayOf(Shape::integer(first, last), 60)) });
    };
    // Payment notices name recipients in place of channels, and the client activity reminders are
    // a bare flag without a schedule.
    static const BodyShape shape {
        optional("activity_notifications",
            Shape::object({ optional("activity_assigned", entry),
                optional("activity_completed", entry), optional("stage_changed", entry) })),
        optional("deadline_reminders",
            Shape::object({ optional("enabled", Shape::boolean()), optional("channels", channels),
                optional("days_before", Shape::arrayOf(Shape::integer(0, 365), 60)) })),
        optional("client_activity_reminders", Shape::boolean()),
        optional("client_quote_follow_ups", schedule(0, 365)),
        optional("client_invoice_reminders", schedule(-365, 365)),
        optional("payment_received",
            Shape::object({
                optional("enabled", Shape::boolean()),
                optional("recipients", texts(100)),
            })),
    };
    return shape;
}

// The stage and the user to notify take null, so either can be unset. The theme is a free text
// here, unlike the chat widget's, which is a choice of three.
const BodyShape &quoteWidgetBody()
{
    static const BodyShape shape {
        optional("theme", Shape::text(32)),
        optional("lang", Shape::text(16)),
        optional("hide_header", Shape::boolean()),
        optional("font_family", Shape::text(64).orNull()),
        optional("kanban_stage_id", Shape::reference().orNull()),
        optional("notify_email_user_id", Shape::reference().orNull()),
        optional("notify_company_enabled", Shape::boolean()),
        optional("notify_client_enabled", Shape::boolean()),
    };
    return shape;
}

// The project's reference takes null while the marks are plain flags, so a mark can be set with no
// project named.
const BodyShape &onboardingBody()
{
    // The marks of the first drawing and the first quote are set as those are saved, and may be
    // set here as well.
    static const BodyShape shape {
        optional("setup_checklist_dismissed", Shape::boolean()),
        optional("setup_checklist_dismissed_items", texts(100)),
        optional("feature_interests", texts(100)),
        optional("has_kitchen_layout", Shape::boolean()),
        optional("kitchen_layout_project_id", Shape::reference().orNull()),
        optional("has_first_quote", Shape::boolean()),
    };
    return shape;
}

const BodyShape &smsSettingsBody()
{
    // The switch and the list are separate members, so texts can be turned off without sending the
    // events again.
    static const BodyShape shape {
        optional("enabled", Shape::boolean()),
        optional("events",
            Shape::arrayOf(Shape::text().naming("one of the text messages' events"), 100)),
    };
    return shape;
}

// Holds what a client gets and sends back whole, hence the ids and stamps among the settings.
const BodyShape &pricingSettingsBody()
{
    // A company's currency reaches these settings by two ways: as a member here, and through the
    // company's own body, from which `Companies` takes it out. The number of installments is at
    // least 1 or null, so 0 is refused.
    static const BodyShape shape = withStamps({
        optional("id", Shape::reference()),
        optional("company_id", Shape::reference()),
        optional("measurement_unit", Shape::text(32)),
        optional("currency", Shape::text(8)),
        optional("currency_symbol", Shape::text(8)),
        optional("default_tax_rate_id", Shape::reference().orNull()),
        optional("tax_inclusive", Shape::boolean()),
        optional("quote_expiration_days", whole(3650)),
        optional("payment_terms", Shape::text(64).orNull()),
        optional("payment_terms_options", Shape::arrayOf(Shape::text(64), 100).orNull()),
        optional("round_prices_to", Shape::money().orNull()),
        optional("round_measurements_to", Shape::money().orNull()),
        optional("auto_apply_pricing_to_all_lists", Shape::boolean()),
        optional("show_line_discounts_in_summary", Shape::boolean()),
        optional("minimum_job_charge", Shape::money().orNull()),
        optional("default_payment_type", Shape::text(64).orNull()),
        optional("default_deposit_required", Shape::boolean()),
        optional("default_deposit_percentage", Shape::percent().orNull()),
        optional("default_installments_count", Shape::integer(1, 120).orNull()),
        optional("default_payment_description", Shape::text(kNote).orNull()),
        optional("default_payment_auto_apply", Shape::boolean()),
        optional("deposit_workflow_mode", Shape::text(32)),
        optional("enforce_deposit_before_order", Shape::boolean()),
        optional("defer_automation_until_deposit", Shape::boolean()),
        optional("prompt_contract_before_order", Shape::boolean()),
    });
    return shape;
}

// The name must be there and not be blank, and so must the percentage, as a rate means nothing
// without either.
const BodyShape &newTaxRateBody()
{
    static const BodyShape shape {
        required("name", Shape::filledText()),
        required("tax_percentage", Shape::percent()),
        optional("state", Shape::letterCode(2).orNull()),
        optional("description", Shape::text(kNote).orNull()),
        optional("is_active", Shape::boolean()),
    };
    return shape;
}

// The members of `newTaxRateBody` with none required. Nothing ties the two lists together, so a
// member added to one has to be added to the other.
const BodyShape &taxRateChangesBody()
{
    static const BodyShape shape {
        optional("name", Shape::filledText()),
        optional("tax_percentage", Shape::percent()),
        optional("state", Shape::letterCode(2).orNull()),
        optional("description", Shape::text(kNote).orNull()),
        optional("is_active", Shape::boolean()),
    };
    return shape;
}

const BodyShape &documentTemplateBody()
{
    // Nothing is required, so a body may carry only a new name or place in the order. The settings
    // follow the quote PDF's shape for invoices as well.
    static const BodyShape shape = withStamps({
        optional("doc_type", Shape::choice({ "quote", "invoice" })),
        optional("name", Shape::text()),
        optional("is_default", Shape::boolean()),
        optional("sort_order", whole(100000)),
        optional("settings", Shape::object(quotePdfSettingsShape())),
    });
    return shape;
}

const BodyShape &apiTokenBody()
{
    // Only the name is required. When a lifetime is given it is at least one day, so a token
    // cannot be asked for with 0 days.
    static const BodyShape shape {
        required("name", Shape::text()),
        optional(
            "permissions", Shape::arrayOf(Shape::text().naming("one of the API's scopes"), 100)),
        optional("expires_in_days", Shape::integer(1, 3650).orNull()),
    };
    return shape;
}

// A new webhook must say where it sends and on which events; neither has a default here.
const BodyShape &webhookBody()
{
    static const BodyShape shape {
        required("name", Shape::text()),
        required("url", Shape::webAddress(kNote).filled()),
        required("events", webhookEvents()),
    };
    return shape;
}

const BodyShape &webhookChangeBody()
{
    // The address may be left out, but when it is sent it must be filled, so a change cannot leave
    // a webhook without one.
    static const BodyShape shape {
        optional("name", Shape::text()),
        optional("url", Shape::webAddress(kNote).filled()),
        optional("events", webhookEvents()),
    };
    return shape;
}

namespace {

// A gateway's credentials by name: texts only, a few of them.
FieldShape gatewayCredentials()
{
    // The names are free and not listed, so the shape does not tell which credentials a given
    // gateway needs.
    return Shape::object(BodyShape::mapOf(Shape::text(kNote), 20));
}

// Shared by the saving and the testing body, so that both take the same two words.
FieldShape gatewayEnvironment()
{
    return Shape::choice({ "sandbox", "production" });
}

} // namespace

// The surcharge rate has its own range in place of the general percentage: 0 and 3 pass, 3.5 is
// refused.
const BodyShape &paymentGatewayBody()
{
    // A card fee program charges at most 3 %.
    static const BodyShape shape {
        optional("credentials", gatewayCredentials()),
        optional("environment", gatewayEnvironment()),
        optional("is_active", Shape::boolean()),
        optional("is_default", Shape::boolean()),
        optional("settings",
            Shape::object({
                optional("ach_enabled", Shape::boolean()),
                optional("surcharge_enabled", Shape::boolean()),
                optional("surcharge_rate", Shape::number(0, 3)),
                optional("surcharge_mode", Shape::choice({ "surcharge", "dual_pricing" })),
            })),
    };
    return shape;
}

// The part of the gateway's body that a test uses, made by the same helpers, so credentials this
// shape accepts are accepted on saving too.
const BodyShape &paymentGatewayTestBody()
{
    static const BodyShape shape {
        optional("credentials", gatewayCredentials()),
        optional("environment", gatewayEnvironment()),
    };
    return shape;
}

const BodyShape &departmentBody()
{
    // The three flags take null beside true and false, so a department can leave the matter open.
    // The clock flags of the same names in the calendar settings have no such third state.
    static const BodyShape shape {
        optional("name", Shape::text()),
        optional("description", Shape::text(kNote).orNull()),
        optional("color", colour()),
        optional("activity_types", texts(100).orNull()),
        optional("member_ids", Shape::arrayOf(Shape::reference()).orNull()),
        optional("role_ids", Shape::arrayOf(Shape::reference()).orNull()),
        optional("require_clock_photo", Shape::boolean().orNull()),
        optional("require_clock_justification", Shape::boolean().orNull()),
        optional("show_in_filters", Shape::boolean().orNull()),
    };
    return shape;
}

// `field_map` is a free document: its inner members are not described here. The stage takes null,
// for a source that names none.
const BodyShape &leadSourceBody()
{
    static const BodyShape shape {
        optional("name", Shape::text()),
        optional("kanban_stage_id", Shape::reference().orNull()),
        optional("field_map", Shape::document()),
        optional("is_active", Shape::boolean()),
    };
    return shape;
}

} // namespace backend
