// Every billing, payment and QuickBooks record reader, fed thousands of damaged versions of its
// JSON, must end in a record or in one of the agreed read failures.

#include "data/models/accounting/commission_payable.h"
#include "data/models/accounting/qb_payment_token.h"
#include "data/models/accounting/qb_payment_transaction.h"
#include "data/models/accounting/qb_reconciliation.h"
#include "data/models/accounting/quickbooks_connection.h"
#include "data/models/accounting/quickbooks_document_mappings.h"
#include "data/models/accounting/quickbooks_pending_change.h"
#include "data/models/accounting/quickbooks_sync_log.h"
#include "data/models/accounting/quickbooks_tax_mappings.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/invoice_line_item.h"
#include "data/models/billing/invoice_line_tax.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/billing/payment.h"
#include "data/models/billing/payment_gateway_config.h"
#include "data/models/billing/payment_method.h"
#include "data/models/billing/payment_plan.h"
#include "data/models/billing/tax_rate.h"
#include "data/models/reports/sales_tax_report.h"

#include "core/utils/json/json_io.h"
#include "core/utils/time/app_clock.h"
#include "src/data/models/record_fuzzing.h"

#include <gtest/gtest.h>

using jsonio::Json;

namespace billingrobustnesstest {

// Pairs each record type with an intact JSON text to start from and a function that reads a
// damaged version and uses the result. A new record type joins the test by getting an entry here;
// nothing else in the test names the types.
std::vector<RecordReader> billingReaders()
{
    // One default installment serves three entries: by itself, inside a payment plan, and inside
    // the plan of an invoice. The last two let damage reach its reader through one and two outer
    // records.
    const Installment installment;
    // Optional parts and lists are filled with one element where the record has them, because
    // damage to an empty list or a null would not reach the reader of the nested record. The
    // designated initialisers must follow the order in which the members are declared, or the code
    // does not compile.
    return {
        reader<Payment>(
            "Payment", Payment { .paymentMethodDetails = OpaqueJson(Json::object()) }.toJson()),
        reader<Installment>("Installment", installment.toJson()),
        reader<PaymentPlan>(
            "PaymentPlan", PaymentPlan { .installments = { installment } }.toJson()),
        { "Invoice",
            Invoice { .projectKanbanStage = KanbanStage {},
                .lineItems = { InvoiceLineItem {} },
                .attachments = { OpaqueJson(Json::object()) },
                .paymentPlan = PaymentPlan { .installments = { installment } },
                .creator = User {} }
                .toJson(),
            [](const Json &json) {
                // A failed read throws here and ends the function, so the calls below see just
                // those damaged invoices that were accepted. They are made because a value that
                // reads without complaint, such as an odd date or stage, may still upset a later
                // calculation.
                const auto invoice = Invoice::fromJson(json);
                // The overdue methods take the time from a clock argument. Their results are
                // dropped, as the test asks whether they finish and not what they answer.
                const ManualClock clock;
                (void)invoice.daysOverdue(clock);
                (void)invoice.isOverdue(clock);
                (void)invoice.statusColor();
                (void)invoice.projectStageColor();
                (void)invoice.toJson();
                (void)invoice.toText();
                (void)qHash(invoice);
            } },
        { "InvoiceLineItem", InvoiceLineItem {}.toJson(),
            [](const Json &json) {
                (void)resolveInvoiceLineItemCategory(json);
                (void)resolveInvoiceLineItemIsTaxable(json);
                // Comes after the two resolve functions on purpose: they work on the raw JSON, and
                // a fromJson that throws first would keep them from running on the lines it
                // rejects.
                const auto line = InvoiceLineItem::fromJson(json);
                (void)line.formattedQuantity();
                (void)line.toJson();
                (void)line.toText();
                (void)qHash(line);
            } },
        reader<InvoiceSettings>("InvoiceSettings", InvoiceSettings {}.toJson()),
        reader<PaymentMethod>("PaymentMethod", PaymentMethod {}.toJson()),
        { "TaxRate", TaxRate {}.toJson(),
            [](const Json &json) {
                // Written out in place of reader<TaxRate> so that formattedTax also runs on
                // percentages that come from damaged JSON.
                const TaxRate rate = TaxRate::fromJson(json);
                (void)rate.formattedTax();
                (void)rate.toJson();
                (void)qHash(rate);
            } },
        reader<SalesTaxReport>("SalesTaxReport", Json::parse(R"({"summary":{"orders":1},
            "by_rate":[{"rate":8.5,"name":"NY"}],"by_customer":[{"name":"A","tax":1}]})")),
        { "QuickBooksConnection",
            QuickBooksConnection { .syncSettings = OpaqueJson(Json::object()) }.toJson(),
            [](const Json &json) {
                // The starting JSON has syncSettings filled with an empty object, so the opaque
                // part is there to be damaged. The status calls then work with whatever expiry
                // dates the read accepted.
                const auto connection = QuickBooksConnection::fromJson(json);
                const ManualClock clock;
                (void)connection.connectionStatus(clock);
                (void)connection.canSync(clock);
                (void)connection.toJson();
                (void)connection.toText();
            } },
        reader<QuickBooksSyncLog>("QuickBooksSyncLog", QuickBooksSyncLog {}.toJson()),
        reader<QuickBooksPendingChange>("QuickBooksPendingChange",
            Json::parse(R"({"id":1,"qb_entity_type":"Customer","operation":"update",
                "created_at":"2025-01-01","target_id":3})")),
        reader<QuickBooksEstimateMapping>(
            "QuickBooksEstimateMapping", QuickBooksEstimateMapping {}.toJson()),
        reader<QuickBooksInvoiceMapping>(
            "QuickBooksInvoiceMapping", QuickBooksInvoiceMapping {}.toJson()),
        reader<QuickBooksPaymentMapping>("QuickBooksPaymentMapping",
            QuickBooksPaymentMapping { .payment = PaymentNested {} }.toJson()),
        reader<QuickBooksPaymentMethod>(
            "QuickBooksPaymentMethod", QuickBooksPaymentMethod {}.toJson()),
        reader<QuickBooksTaxRate>("QuickBooksTaxRate", QuickBooksTaxRate {}.toJson()),
        reader<QuickBooksPaymentMethodMapping>("QuickBooksPaymentMethodMapping",
            QuickBooksPaymentMethodMapping { .paymentMethod = PaymentMethodNested {} }.toJson()),
        reader<QuickBooksTaxRateMapping>("QuickBooksTaxRateMapping",
            QuickBooksTaxRateMapping { .taxRate = TaxRateNested {} }.toJson()),
        reader<QuickBooksTaxCategoryMapping>("QuickBooksTaxCategoryMapping",
            QuickBooksTaxCategoryMapping { .taxCode = QuickBooksTaxCode {} }.toJson()),
        reader<CommissionPayable>("CommissionPayable", CommissionPayable {}.toJson()),
        reader<CommissionSummary>("CommissionSummary",
            CommissionSummary { .byRecipient = { RecipientCommissionSummary {} } }.toJson()),
        { "QbReconciliation",
            QbReconciliation {
                .rows = { QbReconciliationRow {} }, .quickbooksOnly = { QbOnlyRow {} } }
                .toJson(),
            [](const Json &json) {
                // Starts from one row in each list so that both loops below have something to
                // visit. A damaged version may arrive with an empty list, in which case they do
                // nothing.
                const auto reconciliation = QbReconciliation::fromJson(json);
                // matches() compares values inside one row, so it is run on each row that was
                // read, whichever of its values were damaged.
                for (const auto &row : reconciliation.rows)
                    (void)row.matches();
                // importEntity() is called here because it belongs to the single row; writing the
                // reconciliation as a whole need not touch it.
                for (const auto &row : reconciliation.quickbooksOnly)
                    (void)row.importEntity();
                (void)reconciliation.toJson();
                (void)qHash(reconciliation);
            } },
        reader<QbCustomerDocs>(
            "QbCustomerDocs", QbCustomerDocs { .documents = { QbOnlyRow {} } }.toJson()),
        { "PaymentGatewayConfig",
            Json::parse(R"({"gateway":"stripe","supported_methods":["card","ach_debit"],
                "settings":{"a":1},"credential_hints":{"b":2}})"),
            [](const Json &json) {
                // The start names two supported methods, so the summary has more than one entry to
                // join, and gives both opaque objects a key of their own, so there is content to
                // damage inside them and not just the objects themselves.
                const auto config = PaymentGatewayConfig::fromJson(json);
                (void)config.label();
                (void)config.methodsSummary();
                (void)config.toJson();
                (void)config.toText();
            } },
        { "QbPaymentToken", Json::parse(R"({"token_type":"card","last_four":"1234","expiry_month":3,
                "expiry_year":2027,"account_type":"SAVINGS"})"),
            [](const Json &json) {
                // Month and year are separate keys, so one can be damaged while the other stays
                // intact. statusText and formattedExpiry must cope with such a pair once the read
                // has let it through.
                const auto token = QbPaymentToken::fromJson(json);
                const ManualClock clock;
                (void)token.statusText(clock);
                (void)token.formattedExpiry();
                (void)token.displayName();
                (void)token.toJson();
                (void)token.toText();
            } },
        reader<QbPaymentTransaction>("QbPaymentTransaction",
            QbPaymentTransaction { .rawResponse = OpaqueJson(Json::object()) }.toJson()),
    };
}

TEST(BillingRobustness, DamagedJsonEndsInARecordOrAnAgreedFailure)
{
    // The number is fixed in the code and not taken from the time of day, so each run hands over
    // the same arguments. Both the damaging and the judging of the outcomes happen inside
    // expectRobustReaders.
    expectRobustReaders(billingReaders(), 20261217);
}

} // namespace billingrobustnesstest
