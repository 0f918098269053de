/*
 * Checks the label and colour that quotes, invoices, orders, payments and contracts show for their
 * status, and the number a document goes by. Both tables feed parameterized tests: a status case
 * holds a call that the test body runs and compares whole, a number case holds the inputs of
 * documentNumberOr.
 */
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "presentation/features/clients/client_page/client_document_statuses.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientdocumentstatusestest {

struct StatusCase {
    const char *name;
    // Held as a call, not a result, so the mapping runs inside the test that reports it.
    testsupport::CaseCall<DocumentStatus()> status;
    DocumentStatus expected;
};

class DocumentStatuses : public testing::TestWithParam<StatusCase> { };

TEST_P(DocumentStatuses, ShowTheirLabelInTheirColour)
{
    EXPECT_EQ(GetParam().status(), GetParam().expected);
}

const AppLocalizations &english()
{
    // Built on the first call and kept, so the invoice cases share one set of texts.
    static const AppLocalizations l10n(u"en"_s);
    return l10n;
}

// Being past due outranks the stored status: Sent with true reads OVERDUE in 0xFFA63A2B, while a
// stored Overdue with false reads the same word in 0xFFFF9800. A contract's status is free text,
// so an unknown one keeps its underscore in capitals and takes the grey of a draft.
INSTANTIATE_TEST_SUITE_P(Kinds, DocumentStatuses,
    testing::Values(StatusCase { "quoteSent", [] { return quoteDocumentStatus(QuoteStatus::Sent); },
                        { u"SENT"_s, 0xFF2196F3 } },
        StatusCase { "quoteSuperseded", [] { return quoteDocumentStatus(QuoteStatus::Superseded); },
            { u"SUPERSEDED"_s, 0xFF9E9E9E } },
        StatusCase { "invoicePartlyPaidKeepsOneWord",
            [] { return invoiceDocumentStatus(InvoiceStatus::PartiallyPaid, false, english()); },
            { u"PARTIALLYPAID"_s, 0xFFFFC107 } },
        StatusCase { "sentInvoicePastDueReadsOverdue",
            [] { return invoiceDocumentStatus(InvoiceStatus::Sent, true, english()); },
            { u"OVERDUE"_s, 0xFFA63A2B } },
        StatusCase { "invoiceMarkedOverdueButNotPastDue",
            [] { return invoiceDocumentStatus(InvoiceStatus::Overdue, false, english()); },
            { u"OVERDUE"_s, 0xFFFF9800 } },
        StatusCase { "orderPartial",
            [] { return orderDocumentStatus(OrderPaymentStatus::Partial); },
            { u"PARTIAL"_s, 0xFFFFC107 } },
        StatusCase { "paymentPartlyRefundedTakesThePrimary",
            [] { return paymentDocumentStatus(PaymentStatus::PartiallyRefunded); },
            { u"PARTIALLYREFUNDED"_s, 0, true } },
        StatusCase { "contractWithoutStatusIsADraft",
            [] { return contractDocumentStatus(std::nullopt); }, { u"DRAFT"_s, 0xFF9E9E9E } },
        StatusCase { "contractViewed", [] { return contractDocumentStatus(u"viewed"_s); },
            { u"VIEWED"_s, 0xFF1976D2 } },
        StatusCase { "contractOfAnUnknownStatus",
            [] { return contractDocumentStatus(u"awaiting_countersign"_s); },
            { u"AWAITING_COUNTERSIGN"_s, 0xFF9E9E9E } }),
    [](const auto &info) { return std::string(info.param.name); });

struct NumberCase {
    const char *name;
    std::optional<QString> number;
    QString id;
    QString expected;
};

class DocumentNumbers : public testing::TestWithParam<NumberCase> { };

TEST_P(DocumentNumbers, FallBackToTheStartOfTheId)
{
    EXPECT_EQ(documentNumberOr(GetParam().number, GetParam().id), GetParam().expected);
}

// An empty number counts as missing. The fallback is # and the first eight characters of the id,
// so abcdef123456 gives #abcdef12; a shorter id such as ab1 is used whole.
INSTANTIATE_TEST_SUITE_P(Numbers, DocumentNumbers,
    testing::Values(NumberCase { "given", u"Q-0012"_s, u"abcdef123456"_s, u"Q-0012"_s },
        NumberCase { "missing", std::nullopt, u"abcdef123456"_s, u"#abcdef12"_s },
        NumberCase { "empty", u""_s, u"abcdef123456"_s, u"#abcdef12"_s },
        NumberCase { "shortId", std::nullopt, u"ab1"_s, u"#ab1"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace clientdocumentstatusestest
