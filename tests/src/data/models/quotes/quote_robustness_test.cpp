// Every reader of the quote records, fed thousands of damaged versions of its JSON, must end in a
// record or in one of the agreed read failures: never a crash and never another kind of exception.

#include "data/models/projects/project_activity.h"
#include "data/models/projects/project_details_bundle.h"
#include "data/models/projects/project_summary.h"
#include "data/models/projects/stage_update_result.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_approval_history.h"
#include "data/models/quotes/quote_deposit_payment.h"
#include "data/models/quotes/quote_line_item.h"
#include "data/models/quotes/quote_material_option.h"
#include "data/models/quotes/quote_summaries.h"
#include "data/models/quotes/quote_workflow_settings.h"

#include "src/data/models/record_fuzzing.h"

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

namespace {

// Builds the list of readers to test, pairing a record type with a label and a sample JSON that
// its reader is started from. The list is written by hand, so a new record type is not covered
// until it gets an entry here. The type and its label are given separately and have to be kept in
// step when a record is renamed. The samples are parsed while the list is being built, and
// Json::parse throws on malformed text, so a typo in one sample stops the test before any reader
// has run.
std::vector<RecordReader> quoteReaders()
{
    // The Quote and ProjectDetailsBundle samples nest other records, such as a project with its
    // client, views, orders, payments and contracts, so damage can land inside an inner record as
    // well as at the top level. Several inner types also have an entry of their own, where they
    // are read directly. The samples deliberately vary in form: amounts appear both as text ("10")
    // and as numbers (5), identifiers as 4 or "q", and a few values, such as the unit price "x",
    // are not numbers at all. Keep that mix when editing, since it decides which conversions the
    // readers start from.
    return {
        reader<Quote>(
            "Quote", Json::parse(R"({"id":"q","company_id":"c","project_id":4,"status":"sent",
                "subtotal":"10","valid_until":"2024-05-01T00:00:00Z",
                "line_items":[{"name":"Top","qty":1}],"optional_items":[{"a":1}],
                "deposit_amount":"5","pending_deposit_payment":{"id":"d"},
                "installments_schedule":[{"amount":1}],"views":[{"id":"v"}],
                "follow_up_settings":{"enabled":true},"approval_status":"pending",
                "approved_by":3,"price_overrides":{"a":"1","b":2},
                "custom_items":[{"id":"x"}],"material_options":[{"name":"m","lines":[{}]}],
                "area_ids":["a"],"client_access_token":"t","commission_type":"inclusive",
                "commission_rate_type":"fixed","commission_per_item":[{"a":1}],
                "salesperson":{"id":"u","name":"A"},
                "project":{"id":"p","company_id":"c","client":{"id":"k","company_id":"c",
                "name":"N"}},"orders":[{"id":"o"}],
                "payments":[{"id":"p"}],"contracts":[{"id":"c","title":"t"}]})")),
        reader<ProjectDetailsBundle>(
            "ProjectDetailsBundle", Json::parse(R"({"project":{"id":"p","company_id":"c"},
                "summary":{"stage_warnings":[{"type":"t"}]},
                "activities":[{"type":"note","title":"t"}],
                "quotes":[{"id":"q","company_id":"c","line_items":[{}]}]})")),
        reader<ProjectSummary>(
            "ProjectSummary", Json::parse(R"({"stage_warnings":[{"type":"t","label":"l","met":true,
                "req_key":"k","skipped":false}]})")),
        reader<QuoteDepositPayment>("QuoteDepositPayment",
            Json::parse(R"({"id":"d1","number":"DP-1","amount":"250.00","status":"pending",
                "payment_date":"2024-05-01","is_deposit":true,"payment_url":"https://p/x",
                "created_at":"2024-05-01T10:00:00Z"})")),
        reader<QuoteLineItem>("QuoteLineItem",
            Json::parse(R"({"type":"material","name":"Top","qty":"2.5","unit_price":80,
                "total":200,"area_units":2,"mods":["FE"],"wall_ref":"w1","position":1})")),
        reader<QuoteCustomItem>(
            "QuoteCustomItem", Json::parse(R"({"id":"c","name":"Fee","quantity":2,"unit_price":"10",
                "area_id":"a"})")),
        reader<QuoteMaterialOption>("QuoteMaterialOption",
            Json::parse(R"({"name":"Oak","area_name":"Kitchen","area_names":["Kitchen"],
                "material_layout_keys":{"k":1},"subtotal":"100","price_per_sqft":5,
                "lines":[{"label":"Slab","qty":2,"total":"100","area_name":"Kitchen"}]})")),
        reader<QuoteMaterialOptionLine>("QuoteMaterialOptionLine",
            Json::parse(R"({"label":"Slab","qty":"2","unit":"slab","unit_price":"x",
                "total":10,"area_name":"Bar"})")),
        reader<StageWarning>("StageWarning",
            Json::parse(R"({"type":"t","label":"l","met":true,"action":"a","stage_name":"s",
                "req_key":"k","skipped":true,"skip_mode":"m"})")),
        reader<QuoteView>("QuoteView",
            Json::parse(R"({"id":"v","source":"portal","viewed_at":"2024-05-01T10:00:00Z"})")),
        reader<OrderSummary>("OrderSummary",
            Json::parse(R"({"id":"o","total":"10","sale_date":"2024-05-01T00:00:00Z"})")),
        reader<PaymentSummary>("PaymentSummary",
            Json::parse(R"({"id":"p","amount":5,"payment_date":"2024-05-01T00:00:00Z",
                "recorded_at":"x"})")),
        reader<ContractSummary>(
            "ContractSummary", Json::parse(R"({"id":"c","title":"t","has_signed_pdf":true,
                "signed_at":"2024-05-01T00:00:00Z"})")),
        reader<QuoteApprovalHistory>("QuoteApprovalHistory",
            Json::parse(R"({"id":"h","quote_id":"q","user_id":4,"actor_type":"client",
                "action":"viewed","metadata":{"follow_up_number":1},
                "created_at":"2024-05-01T00:00:00Z","user":{"id":"u","name":"A"},
                "client":{"id":"c","company_id":"co","name":"B"}})")),
        reader<QuoteWorkflowSettings>("QuoteWorkflowSettings",
            Json::parse(R"({"approval_required":true,"approver_roles":["owner"],
                "min_amount_for_approval":10,"notify_channels":["push"]})")),
        reader<ProjectActivity>("ProjectActivity",
            Json::parse(R"({"id":1,"project_id":2,"user_id":3,"user":{"id":"u","name":"A"},
                "type":"note","title":"t","metadata":{"a":[1]},
                "created_at":"2024-05-01T00:00:00Z"})")),
        reader<ActionResult>("ActionResult",
            Json::parse(R"({"type":"send_email","status":"success","message":"ok"})")),
    };
}

// One test covers the whole list, so a failure has to be traced to its record through the label
// given in quoteReaders(). The list is created inside the test body and not as a global, so an
// exception from a malformed sample is reported as a failure of this test instead of ending the
// program during start-up.
TEST(QuoteReaders, SurviveDamagedJson)
{
    // The number is a constant in the source, so repeated runs pass the same value to the helper.
    expectRobustReaders(quoteReaders(), 20240517);
}

} // namespace
