/*
 * Declares which fields the review requests may carry, with their types and limits. The route
 * table attaches these shapes to its rows, so a new field in a request has to be added here too.
 */
#include "backend/reviews/reviews_bodies.h"

namespace backend {

namespace {

using Shape = FieldShape;

// One scale for peer reviews, client reviews and the minimum rating in the settings, so the three
// stay comparable.
FieldShape rating()
{
    return Shape::integer(1, 5);
}

} // namespace

const BodyShape &peerReviewBody()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the language makes that first call thread-safe.
    static const BodyShape shape {
        required("reviewed_company_id", Shape::reference()),
        required("rating", rating()),
        optional("comment", Shape::text(2000).orNull()),
        optional("piece_id", Shape::reference().orNull()),
    };
    return shape;
}

const BodyShape &clientReviewBody()
{
    static const BodyShape shape {
        required("rating", rating()),
        optional("comment", Shape::text(5000).orNull()),
        optional("client_id", Shape::reference().orNull()),
        optional("project_id", Shape::reference().orNull()),
    };
    return shape;
}

const BodyShape &clientReviewSettingsBody()
{
    // No field is required, so a request may change just one setting. Those marked `orNull` also
    // take null; for the delay and the minimum rating a stored null reads as the default again.
    // The longest delay is 8760 hours, a year of 365 days.
    static const BodyShape shape {
        optional("google_place_id", Shape::text().orNull()),
        optional("review_request_enabled", Shape::boolean()),
        optional("review_request_delay_hours", Shape::integer(0, 24 * 365).orNull()),
        optional("review_minimum_rating", rating().orNull()),
        optional("review_auto_ticket_enabled", Shape::boolean()),
        optional("review_widget_enabled", Shape::boolean()),
        optional("review_custom_message", Shape::text(2000).orNull()),
        optional("review_widget_theme", Shape::choice({ "light", "dark", "auto" })),
        optional("review_widget_layout", Shape::choice({ "list", "grid", "carousel" }).orNull()),
        optional("review_widget_max_reviews", Shape::integer(1, 100).orNull()),
        optional("review_widget_show_rating", Shape::boolean().orNull()),
        optional("review_widget_show_date", Shape::boolean().orNull()),
        optional("review_email_subject", Shape::text().orNull()),
    };
    return shape;
}

} // namespace backend
