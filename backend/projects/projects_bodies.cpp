/*
 * Builds the descriptions of the JSON bodies that the writes on projects, phases, estimates, punch
 * items, stages and contracts take. Each public function fills a function-local static on its
 * first call and returns a reference to that one object, so later calls cost nothing and the
 * reference stays valid until the program ends. The language makes that first build happen once
 * even when several threads arrive together. The small helpers at the top keep repeated kinds of
 * field alike, and moveOptions() feeds both bodies that can move a project between stages. No
 * request is read here: a shape only states names, kinds, bounds and which fields must be present.
 */
#include "backend/projects/projects_bodies.h"

#include "backend/calendar/calendar_bodies.h"

#include <cstdint>
#include <vector>

namespace backend {

namespace {

using Field = FieldShape;

// A moment or a day as ISO text; the record keeps it as given.
Field moment()
{
    // Null is accepted beside the text, so a body can empty a date such as deadline by naming it
    // with null, which differs from leaving it out.
    return Field::moment().orNull();
}

// A whole number from zero up, with the top of a signed 64-bit integer as its only ceiling: 0
// fits, -1 does not. Null is not accepted; a field that may be null needs orNull() added where it
// is used.
Field count()
{
    return Field::integer(0, INT64_MAX);
}

// A length of the job in centimetres.
Field centimetres()
{
    // The ceiling of 1'000'000 cm is 10 km. Zero is within the range, and null stands for a length
    // not given.
    return Field::number(0, 1'000'000).orNull();
}

// A list of references in which the list itself may not be null. The stage's allowed_transitions
// adds orNull() to it, while project_type_ids and participant_ids take it as it is.
Field ids()
{
    return Field::arrayOf(Field::reference());
}

// A project of no client or account writes its empty id.
Field idOrEmpty()
{
    // The same field as the Field::reference().orNull() written out for facility_id and others. A
    // change made here reaches only the client, account and quote ids that call this helper.
    return Field::reference().orNull();
}

// What the server adds to a project on reading, written back by the application with the
// record: it is replaced on the next read.
Field shownRecord()
{
    // A document names no inner fields, so the nested record's own contents are not described
    // here. Null covers a project that has no such record, for instance one without a salesperson.
    return Field::document().orNull();
}

// The list counterpart of shownRecord(). It takes no null: a project without phases sends an empty
// list or leaves the field out.
Field shownRecords()
{
    return Field::arrayOf(Field::document());
}

// The options of a stage move: which of the target stage's actions to skip, and what to do
// in their place.
std::vector<BodyField> moveOptions()
{
    // Static, so the nested shape lives as long as the two outer shapes built from it and is made
    // once although this function runs for each of them. days_from_now runs on both sides of zero,
    // 3650 being ten times 365, whereas bump_days starts at zero.
    static const BodyShape planned {
        optional("title", Field::text(255)),
        optional("activity_type", Field::text(64)),
        optional("days_from_now", Field::integer(-3650, 3650)),
        optional("scheduled_date", Field::text(32).orNull()),
        optional("time", Field::text(8).orNull()),
        optional("initial_status", Field::text(64)),
        optional("bump_enabled", Field::boolean()),
        optional("bump_check_time", Field::text(8).orNull()),
        optional("bump_days", Field::integer(0, 365)),
        optional("assigned_to", Field::reference().orNull()),
        optional("participant_ids", ids()),
    };
    // Filled anew on each call and returned by value, which is why the callers may move the fields
    // out of it.
    std::vector<BodyField> fields;
    // Every skip flag is an optional boolean, so a new one needs only its name in this list and
    // then appears in the stage move and the reorder alike.
    for (const char *skip : { "skip_client_notification", "skip_notify_team",
             "skip_auto_scheduling", "skip_review_request", "skip_update_field",
             "skip_send_contract", "skip_create_task", "skip_request_deposit" })
        fields.push_back(optional(skip, Field::boolean()));
    // At most 50 overrides. ruledBy() is handed words, not a check: what the shape itself puts on
    // scheduled_date is text of up to 32 characters or null, so the date format has to be tested
    // where the body is used.
    fields.push_back(optional("activity_overrides",
        Field::arrayOf(Field::object(planned), 50)
            .ruledBy("each scheduled date empty or a date written as YYYY-MM-DD")));
    // Per action, the people to tell in place of the stage's own.
    fields.push_back(optional("recipient_overrides", Field::document().orNull()));
    // Actions of the kind a stage keeps, run once for this move.
    fields.push_back(optional("additional_actions",
        Field::arrayOf(Field::document(), 20)
            .ruledBy("each an action of a kind a stage keeps, held to the stage's own checks")));
    return fields;
}

} // namespace

// One shape serves both making and changing a project, so every field is optional and a body of a
// single field, such as only a title, fits it. Anything a new project must have cannot be
// expressed here. Fields without orNull(), such as status, priority and the counts, are to be left
// out rather than sent as null.
const BodyShape &projectBody()
{
    // The bounds differ by use: titles are short texts, the description and internal notes go up
    // to 20000 characters, and days_until_deadline spans both signs, 100'000 days being about 273
    // years. Values worked out on reading, such as is_overdue or quotes_count, are listed so that
    // a record read and sent back whole still fits.
    static const BodyShape shape {
        optional("code", Field::text(64).orNull()),
        optional("client_id", idOrEmpty()),
        optional("pricing_tier_id", Field::reference().orNull()),
        optional("surcharge_override", Field::boolean().orNull()),
        optional("project_types", shownRecords()),
        optional("project_type_ids", ids()),
        optional("title", Field::shortText().orNull()),
        optional("custom_title", Field::shortText().orNull()),
        optional("custom_type_name", Field::shortText().orNull()),
        optional("description", Field::text(20000).orNull()),
        optional("internal_notes", Field::text(20000).orNull()),
        optional("length_cm", centimetres()),
        optional("width_cm", centimetres()),
        optional("height_cm", centimetres()),
        optional("thickness_cm", centimetres()),
        optional("measurements", Field::document().orNull()),
        optional("drawing_url", Field::text(2000).orNull()),
        optional("drawing_urls", Field::arrayOf(Field::text(2000))),
        optional("latest_drawing_thumbnail", Field::text(2000).orNull()),
        optional("status",
            Field::choice({ "draft", "active", "on_hold", "completed", "cancelled", "archived" })),
        optional("stage",
            Field::text(64).naming("a stage the project may move to by the board's rules")),
        optional("kanban_stage_id", Field::reference().orNull()),
        optional("kanban_stage", shownRecord()),
        optional("phases", shownRecords()),
        optional("kanban_order", count()),
        optional("stage_label", Field::shortText().orNull()),
        optional("stage_changed_at", moment()),
        optional("days_in_stage", count()),
        optional("pending_tasks_count", count()),
        optional("has_overdue_tasks", Field::boolean()),
        optional("checklist_completion", Field::integer(0, 100).orNull()),
        optional("priority", Field::choice({ "low", "medium", "high", "urgent" })),
        optional("priority_label", Field::shortText().orNull()),
        optional("source", Field::shortText().orNull()),
        optional("estimated_value", Field::money().orNull()),
        optional("total_value", Field::money().orNull()),
        optional("assigned_to", Field::reference().orNull()),
        optional("assigned_user", shownRecord()),
        optional("salesperson_id", Field::reference().orNull()),
        optional("salesperson", shownRecord()),
        optional("tags", Field::arrayOf(Field::text(64), 100)),
        optional("address", Field::shortText().orNull()),
        optional("address_line_2", Field::shortText().orNull()),
        optional("city", Field::shortText().orNull()),
        optional("state", Field::shortText().orNull()),
        optional("zip_code", Field::text(32).orNull()),
        optional("country", Field::text(64).orNull()),
        optional("facility_id", Field::reference().orNull()),
        optional("facility", shownRecord()),
        optional("latitude", latitudeField().orNull()),
        optional("longitude", longitudeField().orNull()),
        optional("place_id", Field::shortText().orNull()),
        optional("formatted_address", Field::text(500).orNull()),
        optional("contact_name", Field::shortText().orNull()),
        optional("contact_phone", Field::text(64).orNull()),
        optional("site_contacts", Field::arrayOf(Field::document(), 50)),
        optional("purchase_order", Field::shortText().orNull()),
        optional("bill_to_type", Field::choice({ "client", "account" })),
        optional("bill_to_account_id", Field::reference().orNull()),
        optional("bill_to_account_name", Field::shortText().orNull()),
        optional("account_id", idOrEmpty()),
        optional("account_name", Field::shortText().orNull()),
        optional("scheduled_measurement_at", moment()),
        optional("scheduled_installation_at", moment()),
        optional("quoted_at", moment()),
        optional("approved_at", moment()),
        optional("production_started_at", moment()),
        optional("installed_at", moment()),
        optional("completed_at", moment()),
        optional("deadline", moment()),
        optional("production_deadline", moment()),
        optional("design_deadline", moment()),
        optional("deadline_notes", Field::text(2000).orNull()),
        optional("days_until_deadline", Field::integer(-100'000, 100'000).orNull()),
        optional("is_overdue", Field::boolean()),
        optional("is_deadline_approaching", Field::boolean()),
        optional("deadline_status", Field::shortText().orNull()),
        optional("deadline_status_label", Field::shortText().orNull()),
        optional("reminder_settings", Field::document().orNull()),
        optional("last_reminder_sent_at", moment()),
        optional("quotes_count", count()),
        optional("drawings_count", count()),
        optional("reserved_pieces_count", count()),
        optional("editing_user_id", Field::reference().orNull()),
        optional("editing_user_name", Field::shortText().orNull()),
        optional("editing_heartbeat_at", moment()),
        optional("is_being_edited", Field::boolean()),
        optional("client", shownRecord()),
        optional("latest_countertop_drawing", shownRecord()),
        optional("scheduled_activities", shownRecords()),
    };
    return shape;
}

// The stage is optional in the shape, so a body holding only move options fits it. The options
// stand at the top level beside stage, not in an object of their own.
const BodyShape &stageMoveBody()
{
    // The list needs a loop to fill, which a braced initializer cannot hold, so a lambda called on
    // the spot builds it within the static's single initialization.
    static const BodyShape shape = [] {
        // Asked for once the project is found: a path of no project is refused as such first.
        std::vector<BodyField> fields { optional("stage",
            Field::text(64).naming(
                "a stage of the company, asked for once the project is found")) };
        // The vector returned by moveOptions() is a temporary that the loop keeps alive until it
        // ends, and nobody else holds it, so moving each field out loses nothing.
        for (BodyField &option : moveOptions())
            fields.push_back(std::move(option));
        // The finished list is handed over by move; `fields` is not used after this.
        return BodyShape(std::move(fields));
    }();
    return shape;
}

// Takes the same options as a stage move, since a reorder may also carry the project into another
// stage. Here the place is what must be given: {"new_order": 0} fits, while a body with only a
// stage does not.
const BodyShape &reorderBody()
{
    static const BodyShape shape = [] {
        // Places start at zero. The stage may be null as well as absent, unlike in
        // stageMoveBody(), where it takes no null.
        std::vector<BodyField> fields { required("new_order", Field::integer(0, INT64_MAX)),
            optional("stage", Field::text(64).orNull().naming("a stage of the company")) };
        for (BodyField &option : moveOptions())
            fields.push_back(std::move(option));
        return BodyShape(std::move(fields));
    }();
    return shape;
}

// Each phase needs a name, and up to 100 phases fit in one body. Area and shape ids are texts of
// up to 64 characters rather than references, so they need not look like the ids of records.
const BodyShape &phaseSplitBody()
{
    // A separate static because the outer shape is built from it; it has to be initialized first,
    // so keep it above.
    static const BodyShape phase {
        required("name", Field::text(255)),
        optional("area_ids", Field::arrayOf(Field::text(64))),
        optional("shape_ids", Field::arrayOf(Field::text(64))),
    };
    static const BodyShape shape {
        required("phases", Field::arrayOf(Field::object(phase), 100)),
        optional("reassign", Field::boolean()),
    };
    return shape;
}

// All fields are optional, so a change names just what it touches. kanban_stage_id takes no null:
// a phase can be given another stage but not left without one, while its deadline and area can be
// emptied.
const BodyShape &phaseBody()
{
    static const BodyShape shape {
        optional("name", Field::text(255)),
        optional("area_ids", Field::arrayOf(Field::text(64))),
        optional("shape_ids", Field::arrayOf(Field::text(64))),
        optional("total_sqft", Field::number(0, 1'000'000).orNull()),
        optional("kanban_stage_id", Field::reference()),
        optional("deadline_at", moment()),
    };
    return shape;
}

// Every answer is optional, so the checklist can be sent in pieces. The yes-or-no answers are
// true, false or absent, never null; the texts, amounts and room_type can be emptied with null.
const BodyShape &checklistBody()
{
    static const BodyShape shape {
        optional("deposit_amount", Field::money().orNull()),
        optional("material_order_reference", Field::shortText().orNull()),
        optional("stock_material", Field::boolean()),
        optional("stock_material_notes", Field::text(2000).orNull()),
        optional("tearout_required", Field::boolean()),
        optional("plumbing_disconnect", Field::boolean()),
        optional("plumbing_reconnect", Field::boolean()),
        optional("room_type",
            Field::choice({ "kitchen", "bathroom", "laundry", "bar", "outdoor", "office", "other" })
                .orNull()),
        optional("material_type", Field::shortText().orNull()),
        optional("material_color", Field::shortText().orNull()),
        optional("sqft", Field::number(0, 1'000'000).orNull()),
        optional("edge_type", Field::shortText().orNull()),
        optional("sink_type", Field::shortText().orNull()),
        optional("sink_model", Field::shortText().orNull()),
        optional("sink_in_stock", Field::boolean()),
        optional("faucet_info", Field::shortText().orNull()),
        optional("notes", Field::text(2000).orNull()),
    };
    return shape;
}

// The body carries the items themselves, up to 200 of them, and not the id of a template. A named
// item without a category fits; a category without a name does not.
const BodyShape &checklistTemplateBody()
{
    static const BodyShape item {
        required("name", Field::text(255)),
        optional("category", Field::shortText().orNull()),
    };
    static const BodyShape shape { required("items", Field::arrayOf(Field::object(item), 200)) };
    return shape;
}

// Only the name must be given. The assignee's id, name and avatar are three independent fields, so
// the shape accepts one without the others and does not tie them together. Up to 50 options of 255
// characters each may be offered.
const BodyShape &customChecklistItemBody()
{
    static const BodyShape shape {
        required("name", Field::text(255)),
        optional("category", Field::shortText().orNull()),
        optional("deadline", moment()),
        optional("assigned_to_id", Field::reference().orNull()),
        optional("assigned_to_name", Field::shortText().orNull()),
        optional("assigned_to_avatar", Field::text(2000).orNull()),
        optional("options", Field::arrayOf(Field::text(255), 50)),
        optional("icon", Field::text(64).orNull()),
        optional("color", Field::text(32).orNull()),
    };
    return shape;
}

// req_key is open text because the valid keys depend on the stage the project is in, which a fixed
// shape cannot know. mode is a closed choice of two values and may also be null or absent.
const BodyShape &requirementSkipBody()
{
    static const BodyShape shape {
        required("req_key", Field::text(64).naming("a requirement of the project's stage")),
        optional("mode", Field::choice({ "completed", "no_scheduling" }).orNull()),
    };
    return shape;
}

// The amount has to be present and not null, for there is no default to fall back on here; the
// description may be missing.
const BodyShape &paymentLinkBody()
{
    static const BodyShape shape {
        required("amount", Field::money()),
        optional("description", Field::text(2000).orNull()),
    };
    return shape;
}

// A line needs only its unit_price: {"unit_price": 50} fits, {"quantity": 2} does not. The lines
// themselves may be left out, since the same shape serves a change that touches, say, only the
// notes. No total is among the fields, only the lines and the tax.
const BodyShape &estimateBody()
{
    static const BodyShape line {
        optional("description", Field::text(2000)),
        optional("quantity", Field::quantity()),
        required("unit_price", Field::money()),
    };
    // text(3) bounds the length of the currency and nothing more: "USD" fits, a four-letter text
    // does not, and whether the three letters name a real currency is not stated here.
    static const BodyShape shape {
        optional("line_items", Field::arrayOf(Field::object(line))),
        optional("tax", Field::money()),
        optional("notes", Field::text(2000).orNull()),
        optional("valid_until", Field::dated(32).orNull()),
        optional("currency", Field::text(3).orNull()),
    };
    return shape;
}

// payment_method is text rather than a choice because a company can add methods of its own. The
// built-in names appear only in the wording given to naming(), so a change to them elsewhere has
// to be repeated in that text.
const BodyShape &estimatePaymentBody()
{
    static const BodyShape shape {
        required("amount", Field::money()),
        required("payment_method",
            Field::text(64).naming(
                "a method every company takes (cash, check, credit_card, bank_transfer, ach, pix, "
                "other) or one of the company's, by its name")),
        required("payment_date", Field::text(32)),
        optional("reference_number", Field::shortText().orNull()),
        optional("export_quickbooks", Field::boolean()),
    };
    return shape;
}

// Takes no status: PunchList::add() sets a new item to open itself. The limit of 2000 on the
// description is also written in PunchList, so the two have to change together.
const BodyShape &punchItemBody()
{
    static const BodyShape shape {
        required("description", Field::text(2000)),
        optional("location", Field::text(2000).orNull()),
        optional("photo_url", Field::text(2000).orNull()),
    };
    return shape;
}

// Adds to the fields of a new item those of its closing: the status and the note and photo of the
// fix. The description may be absent but not null, and the two states match the ones
// PunchList::change() accepts.
const BodyShape &punchItemChangesBody()
{
    static const BodyShape shape {
        optional("description", Field::text(2000)),
        optional("location", Field::text(2000).orNull()),
        optional("photo_url", Field::text(2000).orNull()),
        optional("status", Field::choice({ "open", "done" })),
        optional("fix_note", Field::text(2000).orNull()),
        optional("fix_photo_url", Field::text(2000).orNull()),
    };
    return shape;
}

// One window covers from 1 second to 24 * 3600 = 86400, a full day; 0 and 86401 are both outside.
// started_at holds 10 to 32 characters, 10 being the length of YYYY-MM-DD, so a day alone is long
// enough.
const BodyShape &designTimeBody()
{
    static const BodyShape shape {
        required("seconds", Field::integer(1, 24 * 3600)),
        required("client_session_id", Field::text(255)),
        required("started_at", Field::text(32).atLeast(10)),
        optional("user_id", Field::reference()),
    };
    return shape;
}

// One shape for making and changing a stage, so even the name is optional. For wip_limit and
// allowed_transitions null is a value apart from 0 and the empty list, and code that reads them
// has to keep these apart.
const BodyShape &kanbanStageBody()
{
    // Only the type is needed in each requirement. Requirements have this fixed shape, in contrast
    // to auto_actions, whose settings vary by kind and so pass as open documents.
    static const BodyShape requirement {
        required("type", Field::text(64)),
        optional("key", Field::text(64)),
        optional("label", Field::text(255)),
        optional("action", Field::text(64).orNull()),
        optional("activity_type", Field::text(64).orNull()),
    };
    static const BodyShape shape {
        optional("name", Field::text(100)),
        optional("color_hex", Field::colour()),
        optional("icon_name", Field::text(64)),
        optional("is_default", Field::boolean()),
        optional("is_final", Field::boolean()),
        optional("is_cancelled", Field::boolean()),
        optional("is_active", Field::boolean()),
        optional("is_visible_on_board", Field::boolean()),
        optional("wip_limit", Field::integer(0, 100'000).orNull()),
        optional("stage_role", Field::text(64).orNull()),
        optional("allowed_transitions", ids().orNull()),
        // Each action keeps the settings of its kind, which the stage's editor sets whole.
        optional("auto_actions",
            Field::arrayOf(Field::document(), 50).ruledBy("each action of a known type")),
        optional("requirements", Field::arrayOf(Field::object(requirement), 50)),
        // The server numbers the stages and names them from their names: these are not kept.
        optional("slug", Field::text(64)),
        optional("sort_order", Field::integer(0, 100'000)),
    };
    return shape;
}

// The template can be named by id, by slug or not at all, and the shape does not refuse both at
// once. Only action_type has to be there.
const BodyShape &notificationPreviewBody()
{
    static const BodyShape shape {
        required("action_type", Field::text(64)),
        optional("project_id", Field::reference().orNull()),
        optional("template_id", Field::reference().orNull()),
        optional("template_slug", Field::text(255).orNull()),
    };
    return shape;
}

// Both ids are required and neither may be null, as a contract is made from exactly one project
// and one template.
const BodyShape &contractBody()
{
    static const BodyShape shape {
        required("project_id", Field::reference()),
        required("contract_template_id", Field::reference()),
    };
    return shape;
}

// Carries no project or template id, so a change cannot name another of either. The signing time
// and the signer's name take null and can be cleared; the status and the text cannot be null.
const BodyShape &contractChangesBody()
{
    static const BodyShape shape {
        optional("status",
            Field::choice(
                { "draft", "sent", "viewed", "signed", "rejected", "expired", "voided" })),
        optional("body_html", Field::text(200000)),
        optional("signed_at", moment()),
        optional("signed_by_name", Field::shortText().orNull()),
        optional("has_signed_pdf", Field::boolean()),
    };
    return shape;
}

// filled() applies to the name and body_html: they may be left out of a change, but once given
// they must hold something. The description has no such rule and may be null.
const BodyShape &contractTemplateBody()
{
    static const BodyShape shape {
        optional("name", Field::text(255).filled()),
        optional("slug", Field::text(100)),
        optional("description", Field::text(2000).orNull()),
        optional("body_html", Field::text(200000).filled()),
        optional("is_active", Field::boolean()),
        optional("is_default", Field::boolean()),
    };
    return shape;
}

// sort_order uses count() and so has no practical ceiling, while the sort_order of a kanban stage
// stops at 100'000.
const BodyShape &projectTypeBody()
{
    static const BodyShape shape {
        optional("name", Field::text(255)),
        // The names of the icon and the colour the client draws the type with.
        optional("icon", Field::text(64).orNull()),
        optional("color", Field::text(32).orNull()),
        optional("sort_order", count()),
        optional("is_active", Field::boolean()),
    };
    return shape;
}

// Only the project is required. Client and quote go through idOrEmpty(), so a session for a
// project that has neither can send null for both.
const BodyShape &visualizerSessionBody()
{
    static const BodyShape shape {
        required("project_id", Field::reference()),
        optional("client_id", idOrEmpty()),
        optional("quote_id", idOrEmpty()),
    };
    return shape;
}

} // namespace backend
