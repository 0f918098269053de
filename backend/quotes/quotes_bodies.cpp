/*
 * Describes the JSON bodies that requests about quotes, orders, deliveries, claims and discount
 * presets may carry, field by field. File-local helpers return the parts used in larger shapes (a
 * quote line, a material option, the fields common to a new quote and a changed one), and the
 * public functions assemble them into a BodyShape. Each public function keeps its shape in a
 * function-local static, built on the first call and returned by const reference from then on.
 * Rules that need stored data or a second field, such as a deposit not exceeding the total, are
 * attached here only as wording; their values are compared elsewhere.
 */
#include "backend/quotes/quotes_bodies.h"

namespace backend {

namespace {

using Field = FieldShape;

// One line of a quote as the editor writes it, as the catalog pricing stores it (a box the
// catalogue has no price for marked `unpriced`) and as the discount sends the stored lines back;
// `quantity` and `price` are the older names of `qty` and `unit_price`, read as the same where the
// newer name is missing; a line that gives both quantities must give one number.
// Its cost, margin and internal notes are the shop's: the client's link never shows them.
Field quoteLine()
{
    // discount_value is money and not a percent because its meaning follows discount_type: 10 is
    // an amount with "fixed" and ten per cent with "percentage". margin is the one signed figure,
    // since a line can sell below its cost: a unit_cost of 120 against a unit_price of 100 leaves
    // -20. The rule on quantity is only text here, so code reading a line has to compare it with
    // qty itself: 3 and 3 agree, 3 and 4 do not.
    return Field::object({
        optional("type", Field::text(255).orNull()),
        optional("name", Field::text(255)),
        optional("qty", Field::quantity()),
        optional("quantity", Field::quantity().ruledBy("the same as qty when both are given")),
        optional("unit_price", Field::money()),
        optional("price", Field::money()),
        optional("total", Field::money()),
        optional("unit", Field::text(255).orNull()),
        optional("discount_type", Field::choice({ "none", "percentage", "fixed" })),
        optional("discount_value", Field::money()),
        optional("allow_discount", Field::boolean()),
        optional("editable_price_on_quote", Field::boolean()),
        optional("hidden_on_quote", Field::boolean()),
        optional("tax_category",
            Field::choice(
                { "material", "labor", "installation", "fabrication", "delivery", "other" })
                .orNull()),
        optional("tax_rate", Field::percent()),
        optional("tax_amount", Field::money()),
        optional("is_taxable", Field::boolean()),
        optional("area_name", Field::text(255).orNull()),
        optional("area_id", Field::text(255).orNull()),
        optional("area_units", Field::integer(0, 100000)),
        optional("sku", Field::text(255).orNull()),
        optional("catalog_item_id", Field::reference().orNull()),
        optional("unpriced", Field::boolean()),
        optional("hinge", Field::text(255).orNull()),
        optional("mods", Field::arrayOf(Field::text(255))),
        optional("wall_ref", Field::text(255).orNull()),
        optional("position", Field::integer(0, 1000000).orNull()),
        optional("unit_cost", Field::money().orNull()),
        optional("margin", Field::signedMoney().orNull()),
        optional("internal_notes", Field::text(2000).orNull()),
    });
}

// An extra the client may pick on top of the quote.
Field optionalQuoteItem()
{
    // Tax is given here as an amount, without the rate, category or taxable flag that an ordinary
    // line has, and there are no discount or cost fields. The pick itself travels in selected, so
    // the extras stay in their own list whether chosen or not.
    return Field::object({
        optional("name", Field::text(255)),
        optional("description", Field::text(2000)),
        optional("qty", Field::quantity()),
        optional("unit_price", Field::money()),
        optional("tax", Field::money()),
        optional("selected", Field::boolean()),
    });
}

// A material the quote is offered in besides its own, with its figures and lines.
Field quoteMaterialOption()
{
    // A line of an option is a smaller thing than quoteLine: it is named by label, and its qty and
    // unit_price may be null while total may not, so a line can state a lump sum with no quantity
    // or unit price behind it.
    const Field line = Field::object({
        optional("label", Field::text(255)),
        optional("qty", Field::quantity().orNull()),
        optional("unit", Field::text(255).orNull()),
        optional("unit_price", Field::money().orNull()),
        optional("total", Field::money()),
        optional("area_name", Field::text(255).orNull()),
    });
    // An option can belong to one area (area_name, area_id) or to several (area_names, area_ids),
    // and the shape allows both forms together. Its subtotal, tax and total are plain money and
    // not figured(), so nothing here says that they follow from the option's lines.
    return Field::object({
        optional("name", Field::text(255)),
        optional("area_name", Field::text(255).orNull()),
        optional("area_id", Field::text(255).orNull()),
        optional("area_names", Field::arrayOf(Field::text(255))),
        optional("area_ids", Field::arrayOf(Field::text(255))),
        optional("material_layout_keys", Field::document().orNull()),
        optional("subtotal", Field::money()),
        optional("tax", Field::money()),
        optional("total", Field::money()),
        optional("price_per_sqft", Field::money().orNull()),
        optional("lines", Field::arrayOf(line)),
    });
}

// How a deposit recorded by hand was paid.
// A figure of the quote's, which its lines give when it has some.
Field figured()
{
    // Shared by subtotal, tax, total and discount_amount so that the four state the same rule. A
    // quote with lines takes these figures from them: if the lines come to 250, a subtotal of 300
    // in the body does not decide the figure. The number sent matters for a quote without lines.
    return Field::money().ruledBy("what the quote's lines add up to, when it has lines");
}

// A method every company takes, or one of the company's own by its name ("PIX", "ACH"): the
// handler refuses any other.
Field manualPaymentMethod()
{
    // This is free text and not a choice because a company's own method names are data, unknown
    // when the static shapes are built. The deposit fields of a quote and the body that records a
    // deposit both use it, so a change to the wording or length reaches both.
    return Field::text(64).naming(
        "a method every company takes (cash, check, credit_card, "
        "bank_transfer, ach, pix, other) or one of the company's, by its name");
}

// What a new quote and the changes to one take alike. The approval and acceptance are their
// actions' own; the deposit's state is sent by the client and refused by the handler unless it
// stands as stored.
std::vector<BodyField> quoteFields()
{
    // Leaving a field out and sending null are different things: currency may be left out but not
    // sent as null, while valid_until allows either. A new vector is returned on each call, so a
    // caller can append to its own list without changing another's. Whatever is added here becomes
    // part of both the new quote's body and the changes' body; a field meant for creation only
    // belongs in quoteBody.
    return {
        optional("project_id", Field::reference().orNull()),
        optional("client_id", Field::reference().orNull()),
        optional("salesperson_id", Field::reference().orNull()),
        optional("assigned_to", Field::reference().orNull()),
        optional("bill_to_type", Field::choice({ "client", "account" })),
        optional("bill_to_account_id", Field::reference().orNull()),
        optional("price_list_id", Field::reference().orNull()),
        optional("name", Field::text(255).orNull()),
        optional("title", Field::text(255).orNull()),
        optional("status",
            Field::choice({ "draft", "sent", "accepted", "rejected", "expired", "superseded" })),
        optional("currency", Field::currency()),
        optional("subtotal", figured()),
        optional("tax", figured()),
        optional("total", figured()),
        optional("tax_inclusive", Field::boolean()),
        optional("valid_until", Field::text(255).orNull()),
        optional("line_items", Field::arrayOf(quoteLine())),
        optional("optional_items", Field::arrayOf(optionalQuoteItem())),
        optional("notes", Field::text(2000).orNull()),
        optional("discount_type", Field::choice({ "none", "percentage", "fixed" }).orNull()),
        optional("discount_value", Field::money().orNull()),
        optional("discount_amount", figured().orNull()),
        optional("discount_preset_id", Field::reference().orNull()),
        optional("discount_applies_to_tax", Field::boolean().orNull()),
        optional("payment_terms", Field::text(255)),
        optional("payment_terms_description", Field::text(2000).orNull()),
        optional("deposit_required", Field::boolean()),
        optional("deposit_percentage", Field::percent().orNull()),
        optional("deposit_amount",
            Field::money().orNull().ruledBy("at most the quote's total, as its lines make it")),
        optional("deposit_paid", Field::boolean()),
        optional("deposit_paid_at", Field::text(255).orNull()),
        optional("deposit_payment_method", manualPaymentMethod().orNull()),
        optional("deposit_payment_reference", Field::text(255).orNull()),
        optional("installments_count", Field::integer(0, 1000).orNull()),
        optional("installments_schedule",
            Field::arrayOf(Field::object({ optional("amount", Field::money()),
                optional("due_date", Field::text(255).orNull()) }))),
        optional("payment_due_date", Field::text(255).orNull()),
        optional("tax_allocation_strategy", Field::text(255).orNull()),
        optional("invoice_display_mode", Field::text(255).orNull()),
        optional("show_price_details", Field::boolean()),
        optional("material_options", Field::arrayOf(quoteMaterialOption())),
        optional("group_cutout_line_items", Field::boolean()),
        optional("area_ids", Field::arrayOf(Field::text(255))),
    };
}

// An activity the acceptance schedules as the user changed it in the preview.
Field activityOverride()
{
    // days_from_now may be negative, down to -3650, so an activity can be placed before the day of
    // acceptance, whereas bump_days starts at 0. The shape allows days_from_now and scheduled_date
    // in one override and gives neither precedence.
    return Field::object({
        optional("title", Field::text(255)),
        optional("days_from_now", Field::integer(-3650, 3650)),
        optional("activity_type", Field::text(255)),
        optional("scheduled_date", Field::text(255)),
        optional("initial_status", Field::text(255)),
        optional("bump_enabled", Field::boolean()),
        optional("bump_check_time", Field::text(255)),
        optional("bump_days", Field::integer(0, 3650)),
        optional("time", Field::text(255)),
        optional("assigned_to", Field::reference()),
        optional("participant_ids", Field::arrayOf(Field::reference())),
    });
}

} // namespace

// The shape of a new quote: the fields it has in common with a change, plus those that can be
// given only when the quote is made.
const BodyShape &quoteBody()
{
    // The lambda is called on the spot, which lets the list be extended step by step while the
    // static itself stays const. The language runs this initialisation once, even when several
    // threads make the first call together.
    static const BodyShape shape = [] {
        // A private copy of the common fields; the additions below therefore do not appear in
        // quoteChangesBody.
        std::vector<BodyField> fields = quoteFields();
        // A quote made elsewhere keeps where it came from, its number, when it was sent and its
        // follow-ups.
        fields.push_back(optional("source", Field::text(255)));
        fields.push_back(optional("number", Field::text(255)));
        fields.push_back(optional("sent_at", Field::text(255).orNull()));
        // The settings are one nested object, in which next_at and stopped_at may be null and the
        // counters sent and max may not. On a stored quote, stopped_at is stamped and cleared by
        // Quotes::setFollowUpsStopped, not through the body of changes.
        fields.push_back(optional("follow_up_settings",
            Field::object({ optional("enabled", Field::boolean()),
                optional("sent", Field::integer(0, 1000)), optional("max", Field::integer(0, 1000)),
                optional("next_at", Field::text(255).orNull()),
                optional("stopped_at", Field::text(255).orNull()) })));
        // fields is not used after this point, so it is moved to spare a copy of the whole nested
        // list.
        return BodyShape(std::move(fields));
    }();
    return shape;
}

// The common fields alone: source, number, sent_at and follow_up_settings are not part of a change
// to an existing quote.
const BodyShape &quoteChangesBody()
{
    static const BodyShape shape(quoteFields());
    return shape;
}

// One shape serves both kinds of mail, told apart by type; approver_id and comment stand beside
// the client mail's fields, and the shape does not tie either group to a type. The message, PDF,
// link and form fields have the same limits as in quoteSendingBody; keep them alike, or a mail
// could be previewed with content its sending does not admit.
const BodyShape &quoteEmailPreviewBody()
{
    static const BodyShape shape {
        optional("type", Field::choice({ "send_to_client", "approval_request" })),
        optional("approver_id", Field::reference().orNull()),
        optional("comment", Field::text(2000).orNull()),
        optional("custom_message", Field::text(2000)),
        optional("send_pdf", Field::boolean()),
        optional("send_link", Field::boolean()),
        optional("pdf_url", Field::text(2000)),
        optional("form_document_ids", Field::arrayOf(Field::reference())),
    };
    return shape;
}

// Compared with the preview this adds where the mail goes (email, cc), its locale and
// send_as_alternative. email is optional in the shape, so code using the body must be ready for it
// to be absent.
const BodyShape &quoteSendingBody()
{
    static const BodyShape shape {
        optional("email", Field::text(255)),
        optional("cc", Field::arrayOf(Field::text(255))),
        optional("custom_message", Field::text(2000)),
        optional("send_pdf", Field::boolean()),
        optional("send_link", Field::boolean()),
        optional("send_as_alternative", Field::boolean()),
        optional("pdf_url", Field::text(2000)),
        optional("form_document_ids", Field::arrayOf(Field::reference())),
        optional("locale", Field::text(255)),
    };
    return shape;
}

// Only a comment is carried. Which way a decision goes is not in the body: Quotes::decide receives
// it as its approve argument.
const BodyShape &quoteDecisionBody()
{
    static const BodyShape shape { optional("comment", Field::text(2000).orNull()) };
    return shape;
}

// confirm_supersede and supersedes_quote_id work together: the first says that the user agreed to
// replace an accepted quote, the second which one they saw when agreeing. payment_action and
// refund_difference concern the money already paid on that earlier quote. The skip flags are
// worded negatively, so an empty body asks for no step to be left out.
const BodyShape &quoteAcceptanceBody()
{
    static const BodyShape shape {
        optional("notes", Field::text(2000).orNull()),
        optional("skip_client_notification", Field::boolean()),
        optional("skip_notify_team", Field::boolean()),
        optional("skip_auto_scheduling", Field::boolean()),
        optional("skip_review_request", Field::boolean()),
        optional("skip_update_field", Field::boolean()),
        optional("skip_send_contract", Field::boolean()),
        optional("skip_create_task", Field::boolean()),
        optional("skip_request_deposit", Field::boolean()),
        optional("confirm_supersede", Field::boolean()),
        optional("supersedes_quote_id",
            Field::reference().naming("the project's accepted quote the user confirmed replacing")),
        optional("payment_action", Field::choice({ "carry_over", "refund" })),
        optional("refund_difference", Field::boolean()),
        optional("activity_overrides", Field::arrayOf(activityOverride())),
    };
    return shape;
}

// Here payment_method may be left out but not sent as null, unlike deposit_payment_method among
// the quote's fields. payment_date is described as text, so its form as a date is not settled by
// the shape.
const BodyShape &quoteDepositBody()
{
    static const BodyShape shape {
        optional("payment_method", manualPaymentMethod()),
        optional("payment_date", Field::text(32)),
        optional("amount", Field::money()),
        optional("reference_number", Field::text(255).orNull()),
        optional("notes", Field::text(2000).orNull()),
        optional("export_quickbooks", Field::boolean()),
    };
    return shape;
}

// The project, client and quote are independent and each may be null, so the shape admits an order
// tied to none of them. total is plain money with no rule linking it to the quote named by
// quote_id.
const BodyShape &orderBody()
{
    static const BodyShape shape {
        optional("project_id", Field::reference().orNull()),
        optional("client_id", Field::reference().orNull()),
        optional("quote_id", Field::reference().orNull()),
        optional("name", Field::text(255).orNull()),
        optional("number", Field::text(255)),
        optional("total", Field::money()),
    };
    return shape;
}

// Deliberately narrow: an order's total, number, client and quote are not listed, so they cannot
// be changed through this body. Notes may be longer here than the 2000 allowed for a quote's
// notes.
const BodyShape &orderChangesBody()
{
    static const BodyShape shape {
        optional("notes", Field::text(10000).orNull()),
        optional("payment_due_date", Field::text(255).orNull()),
    };
    return shape;
}

// The deposit is bounded by what is left to pay and not by the whole total, unlike the quote's own
// deposit_amount: on an order of 1000 with 400 already paid, 600 is the most it may be and 700
// breaks the rule.
const BodyShape &orderFromQuoteBody()
{
    static const BodyShape shape {
        optional("payment_terms", Field::text(255)),
        optional("po_number", Field::text(255).orNull()),
        optional("deposit_required", Field::boolean()),
        optional("deposit_percentage", Field::percent().orNull()),
        optional("deposit_amount",
            Field::money().orNull().ruledBy("at most what the order's total leaves to pay")),
        optional("installments_count", Field::integer(0, 1000).orNull()),
        optional("skip_contract", Field::boolean()),
        optional("skip_deposit_requirement", Field::boolean()),
        optional("credit_limit_override", Field::boolean()),
    };
    return shape;
}

// order_status may be left out but not null, so an order cannot lose its status through this body,
// while the other fields admit null.
const BodyShape &fulfillmentChangesBody()
{
    static const BodyShape shape {
        optional("order_status",
            Field::choice({ "ordered", "confirmed", "in_transit", "delivered", "cancelled" })),
        optional("eta", Field::text(10).orNull()),
        optional("dealer_po", Field::text(100).orNull()),
        optional("supplier_email", Field::text(255).orNull()),
        optional("manufacturer_id", Field::reference().orNull()),
    };
    return shape;
}

// An item must name its box and its status, since without either one the entry would say nothing
// about what arrived; the rest is detail. qty starts at 1, so an unknown count is left out or sent
// as null, not as 0.
const BodyShape &deliveryBody()
{
    static const BodyShape shape {
        optional("signed_by_name", Field::text(255)),
        optional("received_at", Field::text(40).orNull()),
        optional("signature_url", Field::text(2000).orNull()),
        optional("items",
            Field::arrayOf(Field::object({
                required("box", Field::integer(0, 100000)),
                required("status",
                    Field::choice({ "ok", "missing", "damaged", "wrong", "not_on_truck" })),
                optional("qty", Field::integer(1, 100000).orNull()),
                optional("photo_url", Field::text(2000).orNull()),
                optional("note", Field::text(2000).orNull()),
            }))),
    };
    return shape;
}

// The kinds are three of the statuses a delivered box can have in deliveryBody; "ok" and
// "not_on_truck" have no claim kind. Code that turns delivery items into claims has to handle
// those two separately. box has the same range in both shapes and should keep it, so that a box
// recorded on delivery can be named in a claim.
const BodyShape &deliveryClaimBody()
{
    static const BodyShape shape {
        optional("box", Field::integer(0, 100000)),
        optional("catalog_item_id", Field::reference()),
        optional("kind", Field::choice({ "missing", "damaged", "wrong" })),
        optional("qty", Field::integer(1, 100000).orNull()),
        optional("photos", Field::arrayOf(Field::text(2000))),
        optional("notes", Field::text(2000).orNull()),
    };
    return shape;
}

// claim_ids is a list, so one mail can cover several claims. The recipient, subject and text can
// be given in the body as well, each of them optional.
const BodyShape &deliveryClaimsMailBody()
{
    static const BodyShape shape {
        optional("claim_ids", Field::arrayOf(Field::reference())),
        optional("to", Field::text(255)),
        optional("subject", Field::text(255)),
        optional("body", Field::text(20000)),
    };
    return shape;
}

// There is no "none" among the types, unlike a quote's discount_type. The limit on value depends
// on type: 150 is allowed as a fixed amount but not as a percentage. Both fields are optional, so
// a body can bring a value without its type, and the limit cannot be judged from that body alone.
const BodyShape &discountPresetBody()
{
    static const BodyShape shape {
        optional("name", Field::shortText()),
        // A fixed amount off, or a percentage of the quote's total.
        optional("type", Field::choice({ "fixed", "percentage" })),
        optional("value", Field::money().ruledBy("at most 100 when type is percentage")),
        optional("color", Field::text(32).orNull()),
        optional("is_active", Field::boolean()),
    };
    return shape;
}

} // namespace backend
