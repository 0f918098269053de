/*
 * Pins how InvoiceSettings is read from JSON and written back. Each named case pairs a JSON text
 * with the outcome its read must have, and a lambda looks at the values where the read succeeds;
 * one parameterised test passes them all to runReadCase. A separate test covers writing.
 */
#include "data/models/billing/invoice_settings.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace invoicesettingstest {

class InvoiceSettingsRead : public testing::TestWithParam<ReadCase<InvoiceSettings>> { };

TEST_P(InvoiceSettingsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, InvoiceSettingsRead,
    testing::Values(ReadCase<InvoiceSettings> { "empty", "{}", Outcome::Value,
                        [](const InvoiceSettings &s) { EXPECT_EQ(s, InvoiceSettings {}); } },
        ReadCase<InvoiceSettings> { "defaultsOfAnEmptyRecord", "{}", Outcome::Value,
            [](const InvoiceSettings &s) {
                // Absent keys take the member defaults, so an empty object is a complete record. A
                // default changed in the type has to be changed here too.
                EXPECT_EQ(s.defaultDueDays, 30);
                EXPECT_EQ(s.taxAllocationStrategy, u"proportional"_s);
                EXPECT_EQ(s.invoiceDisplayMode, u"simple"_s);
                EXPECT_TRUE(s.taxMaterialLineItems);
                EXPECT_FALSE(s.editPaidInvoices);
                EXPECT_FALSE(s.defaultNotes);
            } },
        ReadCase<InvoiceSettings> { "nullDueDays", R"({"default_due_days":null})", Outcome::Value,
            [](const InvoiceSettings &s) { EXPECT_EQ(s.defaultDueDays, 30); } },
        ReadCase<InvoiceSettings> { "materialLinesNotTaxed", R"({"tax_material_line_items":false})",
            Outcome::Value,
            [](const InvoiceSettings &s) { EXPECT_FALSE(s.taxMaterialLineItems); } },
        ReadCase<InvoiceSettings> { "dueDaysText", R"({"default_due_days":"14"})", Outcome::Type },
        ReadCase<InvoiceSettings> { "notesNumber", R"({"default_notes":3})", Outcome::Type },
        ReadCase<InvoiceSettings> { "flagAsNumber", R"({"edit_paid_invoices":1})", Outcome::Type }),
    CaseName());

TEST(InvoiceSettings, WritesEveryKeyAndReadsBackEqual)
{
    // The values avoid the defaults checked above, such as 14 days against 30, so a key lost on
    // the way would come back as its default and break the equality.
    expectRoundTrip<InvoiceSettings>(R"({"default_notes":"Thanks","default_terms":null,
        "default_payment_info":"IBAN","default_due_days":14,"auto_attach_project_files":true,
        "tax_allocation_strategy":"last_invoice","invoice_display_mode":"gross_with_credit",
        "defer_invoice_until_completion":true,"tax_all_line_items":false,
        "tax_material_line_items":false,"edit_paid_invoices":true})");
    // Eleven is the number of keys in the text above: a default record writes them all, even the
    // notes that have no value.
    EXPECT_EQ(InvoiceSettings {}.toJson().size(), 11U);
}

} // namespace invoicesettingstest
