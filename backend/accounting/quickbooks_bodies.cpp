/*
 * Describes the JSON bodies that the QuickBooks routes accept, one function for each shape, so
 * that field names, types and limits are stated in one place. The routes attach these shapes with
 * `takes`, and the handlers then read the fields by name. One rule does not fit a shape, that a
 * number must be one of a fixed set, so requireOfferedSettings() applies it to the parsed body as
 * a second step.
 */
#include "backend/accounting/quickbooks_bodies.h"

#include <algorithm>
#include <vector>

namespace backend {

namespace {

// The lowest and highest entries of both lists are repeated as the ranges in
// quickBooksSettingsBody(). Offering a value outside them, say 5 minutes, means widening the range
// there too, or the shape would refuse it first.
const std::vector<std::int64_t> kOfferedSyncIntervals { 15, 30, 60, 120, 360, 720, 1440 };
const std::vector<std::int64_t> kOfferedRetryAttempts { 1, 2, 3, 5, 10 };

} // namespace

BodyShape quickBooksSettingsBody()
{
    // No field is required, so a caller can send just the settings that change. None is marked
    // orNull(), so leaving a setting alone means omitting its key.
    return BodyShape { optional("auto_sync_enabled", FieldShape::boolean()),
        optional("auto_sync_interval", FieldShape::integer(15, 1440)),
        optional("sync_customers_on_connect", FieldShape::boolean()),
        optional("sync_products_on_connect", FieldShape::boolean()),
        optional("auto_export_invoices", FieldShape::boolean()),
        optional("auto_retry_failed", FieldShape::boolean()),
        optional("max_retry_attempts", FieldShape::integer(1, 10)) };
}

void requireOfferedSettings(const Json &body)
{
    // Errors are gathered and thrown together: with an interval of 45 and 4 attempts, both within
    // their ranges but not offered, the caller is told about both at once.
    FieldErrors errors;
    for (const auto &[key, offered] : { std::pair { "auto_sync_interval", &kOfferedSyncIntervals },
             { "max_retry_attempts", &kOfferedRetryAttempts } }) {
        const auto value = body.find(key);
        // An absent key is skipped, as each setting is optional. get() throws on a value that is
        // not a number, so this counts on the settings shape having been applied to the body.
        if (value != body.end()
            && std::ranges::find(*offered, value->get<std::int64_t>()) == offered->end())
            errors.emplace_back(key, "This is not one of the offered values.");
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

BodyShape quickBooksExecuteBody()
{
    // The limit of 4 equals the number of operations named, enough to ask for each once; a fifth
    // operation would call for raising it. `order_ids` is optional here because the other
    // operations concern no orders, whereas the bulk export requires it.
    return BodyShape { required("operations",
                           FieldShape::arrayOf(
                               FieldShape::choice({ "import_customers", "import_payments",
                                   "sync_products", "export_orders" }),
                               4)),
        optional("order_ids", FieldShape::arrayOf(FieldShape::reference(), 1000)) };
}

BodyShape quickBooksExportBody()
{
    return BodyShape { required("order_ids", FieldShape::arrayOf(FieldShape::reference(), 1000)) };
}

BodyShape quickBooksMappingBody(const char *localKey, const char *pretendKey)
{
    std::vector<BodyField> fields { required(localKey, FieldShape::reference()),
        required(pretendKey, FieldShape::reference()) };
    // Compared as a std::string because `==` on two `const char *` would compare addresses, not
    // text. Only a mapping keyed by payment_id gets the four extra fields; other kinds carry just
    // the two ids.
    if (std::string(localKey) == "payment_id") {
        fields.push_back(optional("quickbooks_doc_number", FieldShape::text(64).orNull()));
        fields.push_back(optional("payment_date", FieldShape::moment().orNull()));
        fields.push_back(optional("amount", FieldShape::money().orNull()));
        fields.push_back(optional("payment_method", FieldShape::text(64).orNull()));
    }
    return BodyShape(std::move(fields));
}

BodyShape quickBooksTaxCategoriesBody()
{
    // `tax_code_id` has to be present but may be null, so a category without a code is stated
    // outright and can't be confused with a forgotten field.
    return BodyShape { required("mappings",
        FieldShape::arrayOf(FieldShape::object(BodyShape {
                                required("category",
                                    FieldShape::choice({ "material", "labor", "installation",
                                        "fabrication", "delivery", "other" })),
                                required("tax_code_id", FieldShape::reference().orNull()) }),
            100)) };
}

BodyShape quickBooksCustomerImportBody()
{
    return BodyShape { required("quickbooks_customer_id", FieldShape::reference()),
        required("name", FieldShape::filledText(255)),
        optional("email", FieldShape::text(255).orNull()),
        optional("phone", FieldShape::text(64).orNull()),
        optional("cell", FieldShape::text(64).orNull()),
        optional("city", FieldShape::text(128).orNull()),
        optional("state", FieldShape::text(64).orNull()),
        optional("address", FieldShape::text(500).orNull()) };
}

BodyShape quickBooksInstallmentLinkBody()
{
    // The optional fields match, in name and limits, those quickBooksMappingBody() adds for a
    // payment; keep the two in step.
    return BodyShape { required("quickbooks_payment_id", FieldShape::reference()),
        optional("quickbooks_doc_number", FieldShape::text(64).orNull()),
        optional("payment_date", FieldShape::moment().orNull()),
        optional("amount", FieldShape::money().orNull()),
        optional("payment_method", FieldShape::text(64).orNull()) };
}

BodyShape quickBooksAssociateProjectBody()
{
    return BodyShape { required(
                           "entity_type", FieldShape::choice({ "quote", "invoice", "payment" })),
        required("entity_id", FieldShape::reference()),
        required("project_id", FieldShape::reference()) };
}

BodyShape quickBooksInvoiceImportBody()
{
    // One line of the invoice, with each field optional and nullable. Its keys are in camel case,
    // unlike those of the invoice around it, and renaming them to match would no longer fit the
    // rows they are copied from.
    const FieldShape line
        = FieldShape::object(BodyShape { optional("itemName", FieldShape::text(255).orNull()),
            optional("description", FieldShape::text(4000).orNull()),
            optional("qty", FieldShape::quantity().orNull()),
            optional("unitPrice", FieldShape::money().orNull()),
            optional("amount", FieldShape::money().orNull()) });
    return BodyShape { required("quickbooks_invoice_id", FieldShape::reference()),
        required("customer_name", FieldShape::filledText(255)),
        required("total_amount", FieldShape::money()),
        optional("doc_number", FieldShape::text(64).orNull()),
        optional("balance", FieldShape::money().orNull()),
        optional("txn_date", FieldShape::moment().orNull()),
        optional("due_date", FieldShape::moment().orNull()),
        optional("line_items", FieldShape::arrayOf(line, 500)) };
}

} // namespace backend
