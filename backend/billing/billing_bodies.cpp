/*
 * Describes, field by field, the bodies that the billing routes accept. Each public function
 * builds its shape once, in a function-local static on the first call, and returns a reference to
 * that one constant object. The route rows attach the shapes with takes(), and a path that needs
 * more fields derives a stricter shape with requiring() instead of listing the fields again.
 * Nearly all top-level fields are optional, which lets one shape serve both making and changing a
 * record; what an absent field means is left to the handlers.
 */
#include "backend/billing/billing_bodies.h"

#include "backend/server/body_shape.h"

namespace backend {

namespace {

// Dates travel as yyyy-MM-dd or as a whole timestamp; the handlers read the date in them.
FieldShape bodyDateText()
{
    // The 64 leaves room for a whole timestamp as well as the 10 characters of a plain date.
    return FieldShape::dated(64);
}

// Asks only for text, so this shape alone does not tell an address from any other string.
FieldShape emailText()
{
    return FieldShape::text(255);
}

// One line of an invoice. A line may take money off (the deposit already invoiced), so its
// price and total may be negative; its quantity may not.
FieldShape invoiceLineShape()
{
    // Only the description is required. A deposit line with quantity 1, price -500 and total -500
    // passes because both amounts are signed, while the invoice's own subtotal and total are
    // unsigned: a 2000 line and that deposit give a subtotal of 1500.
    return FieldShape::object({
        required("description", FieldShape::text(2000)),
        optional("quantity", FieldShape::quantity()),
        optional("price", FieldShape::signedMoney()),
        optional("unit_price", FieldShape::signedMoney()),
        optional("total",
            FieldShape::signedMoney().ruledBy(
                "the line's quantity times its price, less its discount")),
        // What the quantity counts ("each", "sqft", "hour"...), as the order's line had it.
        optional("unit", FieldShape::text(255).orNull()),
        optional("tax_category", FieldShape::text(255)),
        optional("is_taxable", FieldShape::boolean()),
        // The rate the line is taxed at, which the document's tax line names.
        optional("tax_rate", FieldShape::percent()),
        optional("area_name", FieldShape::text(255).orNull()),
    });
}

} // namespace

const BodyShape &invoiceBody()
{
    // Shared by POST, PUT and PATCH without any required field, so a change may carry a single
    // field. Fields marked orNull may be sent as null; the others, such as currency, are left out
    // when there is nothing to say.
    static const BodyShape shape {
        optional("client_id", FieldShape::reference().orNull()),
        optional("client_name", FieldShape::text(255).orNull()),
        optional("client_email", emailText().orNull()),
        optional("project_id", FieldShape::reference().orNull()),
        optional("order_id", FieldShape::reference().orNull()),
        optional("bill_to_type", FieldShape::choice({ "client", "account" })),
        optional("bill_to_account_id", FieldShape::reference().orNull()),
        optional("status",
            FieldShape::choice({ "draft", "sent", "cancelled" })
                .ruledBy("a new invoice is a draft or sent")),
        optional("invoice_number", FieldShape::text(255)),
        optional("po_number", FieldShape::text(255).orNull()),
        optional("issue_date", bodyDateText()),
        optional("due_date", bodyDateText()),
        optional("currency", FieldShape::currency()),
        optional("line_items", FieldShape::arrayOf(invoiceLineShape())),
        optional("subtotal", FieldShape::money().ruledBy("what the lines add up to")),
        optional("tax", FieldShape::money()),
        optional("tax_rate_id", FieldShape::reference().orNull()),
        optional("discount_amount", FieldShape::money()),
        optional(
            "total", FieldShape::money().ruledBy("the subtotal less the discount, with the tax")),
        optional("notes", FieldShape::text(2000).orNull()),
        optional("terms", FieldShape::text(20000).orNull()),
        // The uploads as the upload answered them; the editor keeps them whole.
        optional("attachments", FieldShape::arrayOf(FieldShape::document(), 100)),
        // The books' own marks, kept as an import from them gives them.
        optional("quickbooks_invoice_id", FieldShape::text(255).orNull()),
        optional("quickbooks_sync_status", FieldShape::text(64).orNull()),
        optional("source", FieldShape::choice({ "manual", "quickbooks" })),
        // A link to pay online made by the payment service, which the stand-in keeps as given.
        optional("payment_url", FieldShape::text(2048).orNull()),
    };
    return shape;
}

const BodyShape &invoiceSendingBody()
{
    // Send and resend share this shape. The two lists are bounded, at 50 copied addresses and 20
    // layouts.
    static const BodyShape shape {
        optional("email", emailText()),
        optional("cc", FieldShape::arrayOf(emailText(), 50)),
        optional("custom_message", FieldShape::text(20000)),
        optional("use_shared_pdfs", FieldShape::boolean()),
        // The document layouts chosen for the PDFs, as the send dialog keeps them.
        optional("pdf_layouts", FieldShape::arrayOf(FieldShape::document(), 20)),
    };
    return shape;
}

const BodyShape &paymentBody()
{
    // Also the base of newPaymentBody, so a field added or loosened here changes what both
    // recording and changing a payment accept.
    static const BodyShape shape {
        optional("amount", FieldShape::money()),
        optional("payment_method",
            FieldShape::text(64).naming(
                "a method every company takes (cash, check, credit_card, card, bank_transfer, ach, "
                "pix, other) or one of the company's, by its name")),
        optional("payment_date", bodyDateText()),
        optional("status", FieldShape::choice({ "pending", "completed", "failed" })),
        optional("currency", FieldShape::currency().ruledBy("the currency of what it pays")),
        optional("invoice_id", FieldShape::reference().orNull()),
        optional("order_id", FieldShape::reference().orNull()),
        optional("quote_id", FieldShape::reference().orNull()),
        optional("project_id", FieldShape::reference().orNull()),
        optional("client_id", FieldShape::reference().orNull()),
        optional("reference_number", FieldShape::text(255).orNull()),
        optional("description", FieldShape::text(2000).orNull()),
        optional("notes", FieldShape::text(2000).orNull()),
        optional("check_photo_path",
            FieldShape::text(1024).naming("a file stored for the company").orNull()),
        optional("is_deposit", FieldShape::boolean()),
        optional("deposit_payment_url", FieldShape::text(2048).orNull()),
        // The books' own marks, kept as an import from them gives them.
        optional("quickbooks_payment_id", FieldShape::text(255).orNull()),
        optional("quickbooks_synced_at", bodyDateText().orNull()),
    };
    return shape;
}

const BodyShape &newPaymentBody()
{
    // The base shape is constant, so requiring() yields a separate one and leaves it as it was. A
    // body with only notes therefore still passes when a payment is changed, but not when one is
    // recorded.
    static const BodyShape shape
        = paymentBody().requiring({ "amount", "payment_method", "payment_date" });
    return shape;
}

const BodyShape &paymentMethodBody()
{
    // The route that makes a method adds the rule that name is required; the routes that change
    // one use the shape as it stands, so a body may hold just is_active.
    static const BodyShape shape {
        optional("name", FieldShape::text(255)),
        optional("icon", FieldShape::text(64).orNull()),
        optional("is_active", FieldShape::boolean()),
        optional("sequence", FieldShape::integer(0, 1000000)),
        // The gateway is named by its key ("quickbooks"), not by a record of the company.
        optional("payment_gateway_id",
            FieldShape::shortText().naming("a gateway the company has configured").orNull()),
        optional("gateway_name", FieldShape::shortText().orNull()),
    };
    return shape;
}

const BodyShape &paymentMethodOrderBody()
{
    // The order of the ids in the list is the new order, so the list itself is the whole request
    // and is required.
    static const BodyShape shape {
        required("method_ids", FieldShape::arrayOf(FieldShape::reference())),
    };
    return shape;
}

const BodyShape &paymentPlanBody()
{
    // A plan has from 2 to 24 instalments; 1 and 25 both fall outside the range.
    static const BodyShape shape {
        optional("invoice_id", FieldShape::reference()),
        optional("frequency", FieldShape::choice({ "weekly", "biweekly", "monthly", "custom" })),
        optional("start_date", bodyDateText()),
        optional("total_installments", FieldShape::integer(2, 24)),
    };
    return shape;
}

const BodyShape &installmentsBody()
{
    // Each entry must give its amount and due date, even when only one of them changes, while its
    // id may be left out. The list may hold 100 entries, more than the 24 a new plan can start
    // with.
    static const BodyShape shape {
        optional("installments",
            FieldShape::arrayOf(FieldShape::object({
                                    optional("id", FieldShape::reference()),
                                    required("amount", FieldShape::money()),
                                    required("due_date", bodyDateText()),
                                }),
                100)),
    };
    return shape;
}

const BodyShape &installmentSendingBody()
{
    // The mail and the text message are described side by side, and no field is tied to another:
    // sms_message may come without send_sms.
    static const BodyShape shape {
        optional("email", emailText()),
        optional("custom_message", FieldShape::text(20000)),
        optional("send_sms", FieldShape::boolean()),
        optional("sms_message", FieldShape::text(2000)),
    };
    return shape;
}

const BodyShape &commissionBody()
{
    // Each field is checked by itself, so the rate type is not matched here against the percentage
    // and the fixed amount; "both" is the choice that names the two together. The route that makes
    // a commission adds its three required fields, and the routes that change one do not.
    static const BodyShape shape {
        optional("recipient_type", FieldShape::choice({ "team_member", "client" })),
        optional("recipient_id", FieldShape::reference()),
        optional("commission_type", FieldShape::choice({ "inclusive", "deductive" })),
        optional("commission_rate_type", FieldShape::choice({ "percentage", "fixed", "both" })),
        optional("base_amount", FieldShape::money().orNull()),
        optional("commission_percentage", FieldShape::percent().orNull()),
        optional("commission_fixed_amount", FieldShape::money().orNull()),
        optional("notes", FieldShape::text(2000).orNull()),
        optional("quote_id", FieldShape::reference().orNull()),
        optional("order_id", FieldShape::reference().orNull()),
        optional("invoice_id", FieldShape::reference().orNull()),
    };
    return shape;
}

const BodyShape &commissionPaymentBody()
{
    // The method is one of four fixed choices here, unlike the free text that paymentBody takes.
    // The amount may be null or absent, so marking a commission paid does not oblige the caller to
    // state a sum.
    static const BodyShape shape {
        optional("amount", FieldShape::money().orNull()),
        optional("payment_method", FieldShape::choice({ "cash", "check", "bank_transfer", "pix" })),
        optional("payment_reference", FieldShape::text(255).orNull()),
    };
    return shape;
}

} // namespace backend
