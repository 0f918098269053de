/*
 * Describes the JSON bodies the calendar's routes accept: activities, crew steps, reminders,
 * tasks, routes, templates and a company's own activity kinds. Small helpers build the fields that
 * recur, and each public function assembles its shape once, in a function-local static, and
 * returns a reference to it. Shapes state presence, type, length and choice field by field; ties
 * between fields and the reading of most dates are left to the handlers. Since shapes are shared
 * and built once, a changed helper reaches every body that uses it.
 */
#include "backend/calendar/calendar_bodies.h"

#include "backend/calendar/activity_type_keys.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace backend {

namespace {

using Field = FieldShape;

// A day as yyyy-MM-dd, or a moment as an ISO date-time; the handlers check which.
Field dayOrMoment()
{
    // The length leaves room for a moment with its offset, such as "2025-03-04T09:15:30+01:00" at
    // 25 characters.
    return Field::text(32);
}

// A time of day as HH:mm, seconds perhaps.
Field timeText()
{
    // Eight characters fit "09:15:30" exactly. Only the length is bounded here, so a handler still
    // has to parse the time.
    return Field::text(8);
}

Field people()
{
    // The cap is on the number of ids; whether each one names a member is not something the shape
    // can tell.
    return Field::arrayOf(Field::reference(), 100);
}

// Long enough for a week away from the shop, in minutes.
Field minutes()
{
    return Field::integer(0, 100'000);
}

Field activityStatus()
{
    // The activity body takes its statuses from this list, so a new status has to be added here
    // before a client can send it.
    return Field::choice({ "not_started", "auto_schedule", "scheduled", "confirmed", "in_progress",
        "completed", "cancelled", "unassigned" });
}

// A signature drawn on the device, as a data URL of its picture.
Field drawnSignature()
{
    // Base64 spends four characters on three bytes, so this length holds a picture of roughly 1.5
    // MB.
    return Field::text(2'000'000);
}

// Where the crew's device was, taken offline too.
std::vector<BodyField> position()
{
    // Each coordinate is optional by itself, so one can arrive without the other and the handler
    // has to expect that.
    return { optional("latitude", latitudeField().orNull()),
        optional("longitude", longitudeField().orNull()) };
}

// When the crew made a step, as an ISO date-time with its offset: a step made offline is sent
// later. The handler reads and bounds it.
BodyField stepMade()
{
    // Forty characters are enough for a moment with milliseconds and offset:
    // "2025-03-04T09:15:30.123+01:00" takes 29.
    return optional("occurred_at", Field::text(40).orNull());
}

// The device's clock as it sent the step, from which its skew is read.
BodyField stepSent()
{
    return optional("sent_at", Field::text(40).orNull());
}

// What a route's crew sets on its route, from where it leaves.
std::vector<BodyField> routeSettings()
{
    // Nothing here is required, which lets the same fields serve both a new route and a change
    // that sends just one of them.
    return { optional("name", Field::text(255).orNull()),
        optional("notes", Field::text(2000).orNull()),
        optional("return_to_start", Field::boolean()),
        optional("start_address", Field::text(255).orNull()),
        optional("start_latitude", latitudeField().orNull()),
        optional("start_longitude", longitudeField().orNull()) };
}

} // namespace

// Bounds in degrees, shared by every body that carries a latitude, so activities, crew positions
// and route starts accept the same range.
Field latitudeField()
{
    return Field::number(-90, 90);
}

// The counterpart of `latitudeField`, with the wider range of degrees that longitudes run through.
Field longitudeField()
{
    return Field::number(-180, 180);
}

// No top-level field is required, so a body with a single field fits the shape, and whatever a new
// activity must have is for the handler to check. The entries of `linked_activities` are stricter:
// each needs its own type and day.
const BodyShape &activityBody()
{
    // The activities booked with this one, on their own days; they share its project.
    static const BodyShape linked {
        required("type", Field::text(64).filled()),
        required("scheduled_date", Field::day()),
        optional("scheduled_time", timeText().orNull()),
        optional("duration_minutes", minutes().orNull()),
        optional("participant_ids", people()),
        optional("notes", Field::text(20000).orNull()),
        optional("sync_to_google", Field::boolean()),
    };
    // Built after `linked`, which it takes as the shape of its list entries. Most fields accept
    // null as well as being left out, so a handler can tell clearing a value from not mentioning
    // it.
    static const BodyShape shape {
        optional("type", Field::text(64)),
        optional("title", Field::text(255).orNull()),
        optional("status", activityStatus()),
        optional("project_id", Field::reference().orNull()),
        optional("phase_id", Field::reference().orNull()),
        optional("client_id", Field::reference().orNull()),
        optional("area_ids", Field::arrayOf(Field::text(64), 100)),
        optional("scheduled_date", Field::dated(32).orNull()),
        optional("scheduled_time", timeText().orNull()),
        optional("end_time", timeText().orNull()),
        optional("duration_minutes", minutes().orNull()),
        optional("assigned_to", Field::reference().orNull()),
        optional("participant_ids", people()),
        optional("address", Field::text(255).orNull()),
        optional("address_line_2", Field::text(255).orNull()),
        optional("city", Field::text(255).orNull()),
        optional("state", Field::text(255).orNull()),
        optional("zip_code", Field::text(32).orNull()),
        optional("latitude", latitudeField().orNull()),
        optional("longitude", longitudeField().orNull()),
        optional("notes", Field::text(20000).orNull()),
        optional("color", Field::text(32).orNull()),
        optional("confirmed_at", dayOrMoment().orNull()),
        optional("rolled_from_date", dayOrMoment().orNull()),
        optional("excluded_from_auto_route", Field::boolean()),
        optional("sync_to_google", Field::boolean()),
        optional("change_reason", Field::text(2000).orNull()),
        optional("force_schedule", Field::boolean()),
        optional("linked_activities", Field::arrayOf(Field::object(linked), 10).orNull()),
    };
    return shape;
}

const BodyShape &internalNoteBody()
{
    // `body` is optional in the shape, so the handler has to be ready for a note without text.
    static const BodyShape shape = BodyShape { optional("body", Field::text(20000)),
        optional("written_at", Field::text(40).orNull()), stepSent() }
                                       .orForm();
    return shape;
}

const BodyShape &activityNotesBody()
{
    // The two notes are separate optional fields, so either can be sent without touching the
    // other.
    static const BodyShape shape {
        optional("notes", Field::text(20000).orNull()),
        optional("internal_notes", Field::text(20000).orNull()),
    };
    return shape;
}

const BodyShape &crewStepBody()
{
    // Both moments are optional, so an empty object is a valid step.
    static const BodyShape shape { stepMade(), stepSent() };
    return shape;
}

const BodyShape &checkInBody()
{
    // `joined` puts the position fields and the step's moments into one flat body, so the
    // coordinates sit beside `occurred_at` and not in an object of their own.
    static const BodyShape shape = joined(position(), { stepMade(), stepSent() });
    return shape;
}

const BodyShape &checkOutBody()
{
    // The check-in's fields, with `skip_sign_off` added.
    static const BodyShape shape = joined(
        position(), { stepMade(), stepSent(), optional("skip_sign_off", Field::boolean()) });
    return shape;
}

const BodyShape &completionBody()
{
    // Takes everything a check-out takes, and adds `force`, a follow-up task and a project stage.
    // A field added to the check-out body has to be added here separately, since the two only
    // share the helpers.
    static const BodyShape shape = joined(position(),
        { stepMade(), stepSent(), optional("force", Field::boolean()),
            optional("skip_sign_off", Field::boolean()),
            optional("follow_up_task_id", Field::reference().orNull()),
            optional("project_stage", Field::text(64).orNull()) });
    return shape;
}

const BodyShape &stopStepBody()
{
    // The same fields as `crewStepBody` but a separate object, so an addition to one does not
    // reach the other.
    static const BodyShape shape { stepMade(), stepSent() };
    return shape;
}

const BodyShape &stopCompletionBody()
{
    // Unlike an activity's completion, a stop's carries no position and no `force`.
    static const BodyShape shape { stepMade(), stepSent(),
        optional("skip_sign_off", Field::boolean()) };
    return shape;
}

const BodyShape &stopSkipBody()
{
    // The reason may be missing or null, so a skip without an explanation fits the shape.
    static const BodyShape shape { stepMade(), stepSent(),
        optional("reason", Field::text(2000).orNull()) };
    return shape;
}

const BodyShape &signatureBody()
{
    // Both fields are required and neither is marked as nullable, so a signature has to come with
    // the name of its signer.
    static const BodyShape shape {
        required("signature", drawnSignature()),
        required("customer_name", Field::text(255)),
    };
    return shape;
}

const BodyShape &rescheduleBody()
{
    // The day's length is that of yyyy-MM-dd, so a date-time does not fit. Being plain text, it
    // still has to be parsed by the handler.
    static const BodyShape shape {
        required("scheduled_date", Field::text(10)),
        optional("scheduled_time", timeText().orNull()),
        optional("change_reason", Field::text(2000).orNull()),
        optional("force_schedule", Field::boolean()),
    };
    return shape;
}

const BodyShape &cascadeBody()
{
    // `mode` is required, so the caller has to choose between the two ways of moving the later
    // work and no default is assumed. `include_confirmed_ids` has no cap on its length, unlike
    // most lists here.
    static const BodyShape shape {
        required("scheduled_date", Field::text(10)),
        required("mode", Field::choice({ "preserve_gaps", "recompute_workflow" })),
        optional("scheduled_time", timeText().orNull()),
        optional("dry_run", Field::boolean()),
        optional("include_confirmed_ids", Field::arrayOf(Field::reference())),
        optional("change_reason", Field::text(2000).orNull()),
    };
    return shape;
}

const BodyShape &batchRescheduleBody()
{
    // One activity's move. Each names its own day, so a single batch can spread activities over
    // several dates.
    static const BodyShape move {
        required("id", Field::reference()),
        required("scheduled_date", Field::dated(32)),
        optional("scheduled_time", timeText().orNull()),
        optional("assigned_to", Field::reference().orNull()),
    };
    // At least one move is needed, so an empty batch is refused. `force_schedule` and
    // `change_reason` stand outside the moves and are given once for the whole batch.
    static const BodyShape shape {
        required("updates", Field::arrayOf(Field::object(move)).atLeast(1)),
        optional("force_schedule", Field::boolean()),
        optional("change_reason", Field::text(2000).orNull()),
    };
    return shape;
}

const BodyShape &checklistItemBody()
{
    // Only the title is required. `phase` may be null, so an item need not belong to any of the
    // three phases.
    static const BodyShape shape {
        required("title", Field::text(255)),
        optional("phase", Field::choice({ "before", "during", "after" }).orNull()),
        optional("is_required", Field::boolean()),
        optional("requires_photo", Field::boolean()),
        optional("requires_note", Field::boolean()),
        stepMade(),
        stepSent(),
    };
    return shape;
}

const BodyShape &checklistTickBody()
{
    // All fields are optional, so an item can be ticked with an empty object. Whether an item
    // demands a note is held by the item, not by this shape.
    static const BodyShape shape {
        optional("note", Field::text(2000).orNull()),
        stepMade(),
        stepSent(),
    };
    return shape;
}

const BodyShape &signOffSignatureBody()
{
    // The shape does not tie `rejection_reason` to `acceptance_type`: a rejection without a reason
    // and an acceptance with one both fit.
    static const BodyShape shape {
        required("acceptance_type", Field::choice({ "accepted", "rejected" })),
        required("name", Field::text(255)),
        required("signature", drawnSignature()),
        optional("rejection_reason", Field::text(2000).orNull()),
        optional("satisfaction_confirmed", Field::boolean()),
    };
    return shape;
}

const BodyShape &taskBody()
{
    // A picture attached to a task, described by its urls and name; the file's bytes are not part
    // of this body. `size` is bounded only by what a signed 64-bit integer can hold.
    static const BodyShape photo {
        optional("id", Field::reference()),
        optional("url", Field::text(2000)),
        optional("thumb_url", Field::text(2000).orNull()),
        optional("name", Field::text(255).orNull()),
        optional("size", Field::integer(0, INT64_MAX).orNull()),
    };
    // Where a task came from: the activity whose follow-up it is.
    static const BodyShape origin {
        optional("activity_id", Field::reference()),
        optional("activity_type", Field::text(64).orNull()),
        optional("activity_title", Field::text(255).orNull()),
    };
    // Serves new tasks and changes alike, so nothing is required and `status` lists "cancelled"
    // although a change leaves it out; `ruledBy` puts that exception in words. An assignee can
    // come singly in `assigned_to` or as a list in `assigned_to_ids`, and the shape allows both at
    // once.
    static const BodyShape shape {
        optional("title", Field::text(255)),
        optional("description", Field::text(20000).orNull()),
        optional("priority", Field::choice({ "low", "medium", "high", "urgent" })),
        optional("status",
            Field::choice(
                { "pending", "in_progress", "completed", "snoozed", "dismissed", "cancelled" })
                .ruledBy("a change of a task leaves out cancelled")),
        optional("due_date", dayOrMoment().orNull()),
        optional("snoozed_until", dayOrMoment().orNull()),
        optional("project_id", Field::reference().orNull()),
        optional("assigned_to", Field::reference().orNull()),
        optional("assigned_to_ids", people()),
        optional("source_type", Field::text(64).orNull()),
        optional("source_action", Field::text(64).orNull()),
        optional("metadata", Field::object(origin).orNull()),
        optional("photos", Field::arrayOf(Field::object(photo), 20)),
    };
    return shape;
}

const BodyShape &taskCommentBody()
{
    // Mentions travel as ids beside the text, so the people meant need not be picked out of the
    // comment's words.
    static const BodyShape shape {
        required("body", Field::text(10000)),
        optional("mentioned_user_ids", people()),
    };
    return shape;
}

const BodyShape &reminderRecordBody()
{
    // `remind_time` has room for HH:mm and no seconds: "09:15" is exactly 5 characters. `channels`
    // is capped at 3, as many as there are choices, so a new channel needs the cap raised as well.
    static const BodyShape shape {
        optional("title", Field::text(255)),
        optional("message", Field::text(2000).orNull()),
        optional("type", Field::text(64)),
        optional("status", Field::choice({ "pending", "sent", "cancelled" })),
        optional("due_date", dayOrMoment().orNull()),
        optional("remind_date", Field::text(10).orNull()),
        optional("remind_time", Field::text(5).orNull()),
        optional("is_completed", Field::boolean()),
        optional("channels", Field::arrayOf(Field::choice({ "push", "email", "in_app" }), 3)),
    };
    return shape;
}

const BodyShape &reminderChangesBody()
{
    // In contrast to `reminderRecordBody`, everything but the time is required, so a change sends
    // the whole reminder and not just the fields that differ.
    static const BodyShape shape {
        required("title", Field::text(255)),
        required("message", Field::text(2000)),
        required("remind_date", Field::text(10)),
        optional("remind_time", Field::text(5).orNull()),
        required("channels", Field::arrayOf(Field::choice({ "push", "email", "in_app" }), 3)),
    };
    return shape;
}

const BodyShape &newRouteBody()
{
    // The day is the one thing a new route cannot do without; the crew and the settings can follow
    // later.
    static const BodyShape shape = joined(routeSettings(),
        { required("route_date", Field::day()),
            optional("assigned_to", Field::reference().orNull()),
            optional("crew_user_ids", people()), optional("auto_populate", Field::boolean()) });
    return shape;
}

const BodyShape &routeChangesBody()
{
    // `assigned_to` may be left out but, unlike in a new route, is not marked as nullable, so a
    // change can hand the route to someone else but not leave it without an assignee. `route_date`
    // is not among the fields.
    static const BodyShape shape
        = joined(routeSettings(), { optional("assigned_to", Field::reference()) });
    return shape;
}

const BodyShape &scheduleTemplateBody()
{
    // A step's `offset_days` counts from the first step: with that on 3 March, an offset of 2
    // lands on 5 March, and the cap of 3650 is ten years of 365 days. A duration runs up to 10080
    // minutes, which is 7 days of 1440. Items are capped at 200.
    static const BodyShape shape {
        optional("name", Field::shortText()),
        optional("description", Field::text(2000).orNull()),
        optional("is_active", Field::boolean()),
        optional("sort_order", Field::integer(0, 1000000)),
        optional("items",
            Field::arrayOf(
                Field::object({
                    // A step as the template holds it, kept by its id.
                    optional("id", Field::shortText()),
                    required("activity_type",
                        Field::text(64).naming("a built-in activity type or one of the company's")),
                    // Days after the first step's day, which is day 0.
                    optional("offset_days", Field::integer(0, 3650)),
                    optional("start_time", Field::timeOfDay().orNull()),
                    optional("duration_minutes", Field::integer(1, 10080).orNull()),
                    optional("participant_ids", Field::arrayOf(Field::reference(), 200)),
                    optional("notes", Field::text(2000).orNull()),
                    optional("sync_to_google", Field::boolean()),
                    optional("sort_order", Field::integer(0, 1000000)),
                }),
                200)),
    };
    return shape;
}

namespace {

// A kind of activity of the company's; its key is the stand-in's to make.
std::vector<BodyField> activityTypeFields()
{
    // `name` is left out because the two shapes below differ on it. `counts_as` takes both its
    // choices and its cap from the built-in keys, 13 at present, so a key added there needs no
    // change here. `icon_name` follows the icon list in the same way.
    return {
        optional("color_hex", Field::colour().orNull()),
        optional("icon_name", Field::choice(activityIconNames()).orNull()),
        optional("default_duration_minutes", Field::integer(1, 100000)),
        optional("tracks_time", Field::boolean()),
        optional("requires_travel", Field::boolean()),
        optional("default_assignee_id", Field::reference().orNull()),
        optional("counts_as",
            Field::arrayOf(Field::choice(builtInActivityTypes()), builtInActivityTypes().size())),
        optional("sort_order", Field::integer(0, 1000000)),
        optional("is_active", Field::boolean()),
    };
}

} // namespace

const BodyShape &newCompanyActivityTypeBody()
{
    // A new kind needs a filled name; everything else may be left for later.
    static const BodyShape shape
        = joined({ required("name", Field::filledText()) }, activityTypeFields());
    return shape;
}

const BodyShape &companyActivityTypeChangesBody()
{
    // The name may be left out of a change, but when it is sent it still has to be filled, so a
    // kind cannot lose its name this way.
    static const BodyShape shape
        = joined({ optional("name", Field::filledText()) }, activityTypeFields());
    return shape;
}

const BodyShape &signOffStateBody()
{
    // Every field is optional and none is tied to another, so a body that says "accepted" in
    // `status` and false in `is_accepted` fits the shape. Keeping them in agreement falls to the
    // handler.
    static const BodyShape shape {
        optional("status", Field::choice({ "draft", "sent", "viewed", "accepted", "rejected" })),
        optional("acceptance_type", Field::choice({ "accepted", "rejected" }).orNull()),
        optional("rejection_reason", Field::text(2000).orNull()),
        optional("satisfaction_confirmed", Field::boolean()),
        optional("is_signed", Field::boolean()),
        optional("is_accepted", Field::boolean()),
    };
    return shape;
}

} // namespace backend
