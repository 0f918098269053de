/*
 * Describes, as data, which members the card request bodies may hold and how they are bounded.
 * Each public function builds its shape on the first call and then hands out a reference to that
 * same constant object, so callers share it and do not own it. The members are declared optional
 * throughout, so a missing one is left to the code that handles the request.
 */
#include "backend/payments/payments_bodies.h"

#include "backend/server/body_shape.h"

namespace backend {

namespace {

// Who and what a charge is for, as the card pages send it.
std::vector<BodyField> chargeOf(BodyField card)
{
    // The caller's card member leads the list: `card_token` for a fresh card, `payment_token_id`
    // for a saved one. The three ids and the description are marked as nullable; amount and
    // currency are not.
    return {
        std::move(card),
        optional("amount", FieldShape::money()),
        optional("currency", FieldShape::text(3)),
        optional("invoice_id", FieldShape::reference().orNull()),
        optional("client_id", FieldShape::reference().orNull()),
        optional("project_id", FieldShape::reference().orNull()),
        optional("description", FieldShape::text(2000).orNull()),
    };
}

} // namespace

const BodyShape &cardTokenBody()
{
    // The tokeniser answers a card it cannot read in a processor's own words, so its members
    // are only bounded here.
    static const BodyShape shape {
        optional("card",
            FieldShape::object({
                optional("number", FieldShape::text(32)),
                optional("expMonth", FieldShape::text(4)),
                optional("expYear", FieldShape::text(4)),
                optional("cvc", FieldShape::text(4)),
                optional("name", FieldShape::text(255)),
                optional("address",
                    FieldShape::object({
                        optional("streetAddress", FieldShape::text(255)),
                        optional("postalCode", FieldShape::text(32)),
                    })),
            })),
    };
    return shape;
}

const BodyShape &linkCardChargeBody()
{
    static const BodyShape shape { optional(
        "card_token", FieldShape::text(255).naming("a token the card form gave, not used yet")) };
    return shape;
}

const BodyShape &cardChargeBody()
{
    // The lambda lets the list grow by `save_card` before the constant shape is built from it; it
    // runs once, on the first call.
    static const BodyShape shape = [] {
        std::vector<BodyField> fields = chargeOf(optional("card_token",
            FieldShape::text(255).naming("a token the card form gave, not used yet")));
        fields.push_back(optional("save_card", FieldShape::boolean()));
        return BodyShape(std::move(fields));
    }();
    return shape;
}

const BodyShape &savedCardChargeBody()
{
    static const BodyShape shape(chargeOf(optional("payment_token_id", FieldShape::reference())));
    return shape;
}

const BodyShape &directCardBody()
{
    static const BodyShape shape {
        optional("client_id", FieldShape::reference()),
        optional("stripe_payment_method_id", FieldShape::text(255)),
        optional("gateway", FieldShape::text(64)),
        optional("set_as_default", FieldShape::boolean()),
    };
    return shape;
}

} // namespace backend
