/*
 * Checks the wording of an invoice's status and of its project's stage. The table rows hold JSON
 * fragments that are merged over a small base invoice, parsed by Invoice::fromJson and passed to
 * the label function with a catalogue for one language. A row therefore covers the parsing of its
 * fields as well as the choice of label.
 */
#include "data/labels/billing_labels.h"

#include "core/utils/json/json_io.h"
#include "data/models/billing/invoice.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace billinglabelstest {

struct StatusLabelCase {
    const char *name;
    const char *extra;
    const char *english;
};

class InvoiceStatusLabel : public testing::TestWithParam<StatusLabelCase> { };

TEST_P(InvoiceStatusLabel, OverpaidThenIssuedThenTheStatusOwnLabel)
{
    Json json = Json::parse(R"({"id":"i1","company_id":"c1","invoice_number":"INV-1",
        "issue_date":"2025-03-01","due_date":"2025-03-31","currency":"USD","status":"draft",
        "created_at":"2025-03-01","updated_at":"2025-03-01","total":800})");
    // A row holds bare members, so the braces are added here. The merge replaces top-level keys: a
    // row's status displaces the draft above, and the untouched fields stay.
    json.update(Json::parse(std::string("{") + GetParam().extra + "}"));
    const AppLocalizations english(u"en"_s);
    EXPECT_EQ(invoiceStatusLabel(Invoice::fromJson(json), english),
        QString::fromUtf8(GetParam().english));
}

// The status alone does not settle the label: sent without sent_at reads Issued, with it Sent. A
// paid invoice reads Overpaid at a balance of -25 (825 paid on 800), while -0.005 is under a cent
// and still reads Paid.
INSTANTIATE_TEST_SUITE_P(Invoices, InvoiceStatusLabel,
    testing::Values(StatusLabelCase { "draft", R"("status":"draft")", "Draft" },
        StatusLabelCase { "issued", R"("status":"sent")", "Issued" },
        StatusLabelCase { "sent", R"("status":"sent","sent_at":"2025-03-02")", "Sent" },
        StatusLabelCase { "partiallyPaid", R"("status":"partially_paid")", "Partially Paid" },
        StatusLabelCase {
            "paid", R"("status":"paid","balance_due":-0.005,"total_paid":800)", "Paid" },
        StatusLabelCase {
            "overpaid", R"("status":"paid","balance_due":-25,"total_paid":825)", "Overpaid" },
        StatusLabelCase { "overdue", R"("status":"overdue")", "Overdue" },
        StatusLabelCase { "cancelled", R"("status":"cancelled")", "Cancelled" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InvoiceStatusLabel, FollowsTheCataloguesLanguage)
{
    EXPECT_EQ(invoiceStatusLabel(InvoiceStatus::PartiallyPaid, AppLocalizations(u"pt"_s)),
        u"Parcialmente Paga"_s);
    EXPECT_EQ(invoiceStatusLabel(InvoiceStatus::Paid, AppLocalizations(u"es"_s)), u"Pagada"_s);
}

struct StageNameCase {
    const char *name;
    const char *extra;
    // Empty when the invoice carries neither a stage nor a label, which differs from an empty
    // string.
    std::optional<QString> shown;
};

class InvoiceProjectStageName : public testing::TestWithParam<StageNameCase> { };

TEST_P(InvoiceProjectStageName, TheKanbanStagesNameElseTheStageLabel)
{
    Json json = Json::parse(R"({"id":"i1","company_id":"c1","invoice_number":"INV-1",
        "issue_date":"2025-03-01","due_date":"2025-03-31","currency":"USD","status":"draft",
        "created_at":"2025-03-01","updated_at":"2025-03-01"})");
    json.update(Json::parse(std::string("{") + GetParam().extra + "}"));
    EXPECT_EQ(
        projectStageName(Invoice::fromJson(json), AppLocalizations(u"en"_s)), GetParam().shown);
}

// The first row offers three candidates: the slug template gives Field measure, ahead of the
// stage's name Measure and the label Old. The slug sealing yields no catalogue name, so the
// stage's own name shows.
INSTANTIATE_TEST_SUITE_P(Invoices, InvoiceProjectStageName,
    testing::Values(StageNameCase { "systemStage",
                        R"("project_kanban_stage":{"id":"k","company_id":"c1","name":"Measure",
                            "slug":"template"},"project_stage_label":"Old")",
                        u"Field measure"_s },
        StageNameCase { "companyStage",
            R"("project_kanban_stage":{"id":"k","company_id":"c1","name":"Sealing",
                "slug":"sealing"})",
            u"Sealing"_s },
        StageNameCase { "labelOnly", R"("project_stage_label":"Installed")", u"Installed"_s },
        StageNameCase { "neither", "", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace billinglabelstest
