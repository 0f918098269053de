/*
 * Maps the company's invoice settings to and from JSON, text and a hash through one field table.
 * Reading goes through billingread::readNamed, so a value that cannot be read raises a failure
 * naming InvoiceSettings and the key.
 */
#include "data/models/billing/invoice_settings.h"

#include "data/models/billing/billing_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &invoiceSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = InvoiceSettings;
    // The fallbacks here must equal the header's member initialisers, because a default-built
    // record stands for a company without settings: 30 due days, "proportional", "simple", and
    // taxed material lines are the values in both places. The first three texts have no fallback
    // and stay empty optionals, which keeps "not set" apart from a chosen text.
    static const auto fields = describe("InvoiceSettings",
        field("default_notes", &R::defaultNotes, readOptionalString),
        field("default_terms", &R::defaultTerms, readOptionalString),
        field("default_payment_info", &R::defaultPaymentInfo, readOptionalString),
        field("default_due_days", &R::defaultDueDays, readIntOr, 30),
        field("auto_attach_project_files", &R::autoAttachProjectFiles, readBoolOr, false),
        field(
            "tax_allocation_strategy", &R::taxAllocationStrategy, readStringOr, u"proportional"_s),
        field("invoice_display_mode", &R::invoiceDisplayMode, readStringOr, u"simple"_s),
        field("defer_invoice_until_completion", &R::deferInvoiceUntilCompletion, readBoolOr, false),
        field("tax_all_line_items", &R::taxAllLineItems, readBoolOr, false),
        field("tax_material_line_items", &R::taxMaterialLineItems, readBoolOr, true),
        field("edit_paid_invoices", &R::editPaidInvoices, readBoolOr, false));
    return fields;
}

} // namespace

InvoiceSettings InvoiceSettings::fromJson(const Json &json)
{
    return billingread::readNamed(json, invoiceSettingsFields());
}

Json InvoiceSettings::toJson() const
{
    return recordfields::writeFields(*this, invoiceSettingsFields());
}

QString InvoiceSettings::toText() const
{
    return recordfields::textFields(*this, invoiceSettingsFields());
}

std::size_t qHash(const InvoiceSettings &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, invoiceSettingsFields());
}
