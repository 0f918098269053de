/*
 * Describes the JSON bodies that the layout, its sharing, the material prices and the countertop
 * sheet accept. Each function builds its shape once, on the first call, and returns a reference to
 * that same object from then on, so callers may keep the reference but share one constant shape.
 */
#include "backend/layout/layout_bodies.h"

#include <cstdint>

namespace backend {

const BodyShape &layoutBody()
{
    using Field = FieldShape;
    // Built before `shape`, which takes it in as the form of each entry in `notes`. A note needs
    // its `id`; its text and its placement may be left out.
    static const BodyShape note {
        required("id", Field::text(64)),
        optional("placement_id", Field::text(64).orNull()),
        optional("text", Field::text(2000)),
    };
    // No field is required, so a body with just `walls` fits. Only the fields marked `orNull()`
    // accept null, so an empty list of walls has to be sent as `[]`.
    static const BodyShape shape {
        optional("version", Field::integer(0, INT64_MAX)),
        optional("walls", Field::arrayOf(Field::document())),
        optional("placements", Field::arrayOf(Field::document(), 5000)),
        optional("runs", Field::arrayOf(Field::document())),
        optional("notes", Field::arrayOf(Field::object(note))),
        optional("line_id", Field::text(64).orNull()),
        optional("door_color_hex", Field::text(32).orNull()),
        optional("wall_color_hex", Field::text(32).orNull()),
        optional("moldings", Field::document().orNull()),
        optional("countertop", Field::document().orNull()),
    };
    return shape;
}

const BodyShape &layoutShareBody()
{
    // The range alone would let 45 days through; the narrower choice is stated in the rule's text.
    static const BodyShape shape {
        required("scene", FieldShape::document()),
        optional("expires_in_days", FieldShape::integer(0, 3650).ruledBy("30, 90 or 365")),
        optional("new_link", FieldShape::boolean()),
    };
    return shape;
}

const BodyShape &layoutShareSendBody()
{
    static const BodyShape shape {
        required("channel", FieldShape::choice({ "email", "sms" })),
        required("url", FieldShape::text(2000)),
    };
    return shape;
}

const BodyShape &layoutShareAnswerBody()
{
    // An empty body fits this shape, so code that reads the answer must expect `response` to be
    // missing.
    static const BodyShape shape {
        optional("response", FieldShape::choice({ "approved", "changes" })),
        optional("name", FieldShape::text(200).orNull()),
        optional("note", FieldShape::text(2000).orNull()),
    };
    return shape;
}

const BodyShape &materialPricesBody()
{
    // The dialog keeps prices under keys an older or newer build may list and this one does not,
    // the markup among them; a price cleared is null.
    static const BodyShape shape = BodyShape::mapOf(FieldShape::money().orNull(), 100);
    return shape;
}

const BodyShape &countertopSheetBody()
{
    // Both fields may be missing or null, and a reader has to handle the two cases.
    static const BodyShape shape {
        optional("fabricator_email", FieldShape::text(255).orNull()),
        optional("sink_setback_in", FieldShape::number(0, 100).orNull()),
    };
    return shape;
}

} // namespace backend
