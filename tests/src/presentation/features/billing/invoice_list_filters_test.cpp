/*
 * Checks the rules behind the invoice list's sort chips, salesperson filter and cards: the words
 * for a direction, when the list differs from its defaults, which names are offered and how many
 * columns fit. The tests pass plain values to functions and build no widgets.
 */
#include "presentation/features/billing/invoice_list/invoice_list_card.h"
#include "presentation/features/billing/invoice_list/invoice_list_filters.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace invoicelistfilterstest {

struct DirectionCase {
    InvoicesSortBy sortBy;
    bool ascending;
    const char *label;
};

TEST(InvoiceSortChips, NameTheDirectionForWhatItOrders)
{
    const AppLocalizations l10n(u"en"_s);
    // Date fields speak of newest and oldest, the others of letters, amount included.
    for (const DirectionCase c : { DirectionCase { InvoicesSortBy::amount, true, "A → Z" },
             DirectionCase { InvoicesSortBy::client, false, "Z → A" },
             DirectionCase { InvoicesSortBy::issueDate, false, "Newest first" },
             DirectionCase { InvoicesSortBy::createdAt, true, "Oldest first" } })
        EXPECT_EQ(
            invoiceSortDirectionLabel(c.sortBy, c.ascending, l10n), QString::fromUtf8(c.label));
}

TEST(InvoiceSortChips, OfferClearAllAwayFromTheDefaultsOnly)
{
    InvoicesFilter filter;
    EXPECT_FALSE(invoiceListAwayFromDefaults(filter, false));
    EXPECT_TRUE(invoiceListAwayFromDefaults(filter, true));
    filter.sortAscending = true;
    EXPECT_TRUE(invoiceListAwayFromDefaults(filter, false));
    // Reset, so that the sort field alone has to make the difference.
    filter = {};
    filter.sortBy = InvoicesSortBy::amount;
    EXPECT_TRUE(invoiceListAwayFromDefaults(filter, false));
}

TEST(InvoiceFilterFields, OfferEachSalespersonOnceWithTheChosenOne)
{
    const auto sold = [](const char *name) {
        Invoice invoice;
        invoice.salespersonName = QString::fromUtf8(name);
        return invoice;
    };
    // Blank and missing names drop out and the repeated Ana counts once, but a different case or a
    // trailing space makes another name.
    const QList<Invoice> invoices { sold("bea"), sold("Ana"), sold("ana"), sold("Ana "),
        sold("   "), sold("Ana"), Invoice {} };
    // The order ignores case; by character code Zé would come before ana. Zé sold nothing here and
    // is listed as the chosen one.
    EXPECT_EQ(invoiceSalespeople(invoices, u"Zé"_s),
        (QStringList { u"Ana"_s, u"ana"_s, u"Ana "_s, u"bea"_s, u"Zé"_s }));
}

TEST(InvoiceListCards, StandSideBySideAsTheWidthAllows)
{
    struct Case {
        int width;
        qsizetype invoices;
        int columns;
    };
    // Two invoices take two columns even where four fit, and an empty list still gets one.
    for (const Case c : { Case { 599, 10, 1 }, Case { 600, 10, 2 }, Case { 1199, 10, 3 },
             Case { 1200, 10, 4 }, Case { 1300, 2, 2 }, Case { 1300, 0, 1 } })
        EXPECT_EQ(invoiceCardColumns(c.width, c.invoices), c.columns) << c.width;
}

} // namespace invoicelistfilterstest
