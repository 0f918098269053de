/*
 * Puts one fixed list of three payments through the payments filter, case by case, and compares
 * the ids that remain, in order, with the expected ones. The case table feeds a single
 * parameterized test, and a case sets just the filter fields it is about, so the others keep their
 * defaults. Separate tests cover when a filter counts as active, the label of a sort direction and
 * the reading of an amount bound.
 */
#include "presentation/features/billing/payments_list/payments_filter.h"
#include "presentation/features/billing/payments_list/payments_search_fields.h"

#include "data/models/billing/payment.h"
#include "l10n/app_localizations.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace paymentsfiltertest {

Payment payment(const char *id, double amount, const char *method, QDate paid, QDate created,
    const char *reference = nullptr)
{
    Payment p;
    p.id = QString::fromLatin1(id);
    p.amount = amount;
    p.paymentMethod = QString::fromLatin1(method);
    // Paid at 10:00 local time, not at the day's first instant, so a `dateTo` of the same day
    // keeps the payment only if the bound covers the whole day. Milliseconds times 1000 give the
    // microseconds.
    p.paymentDate = DateTime::fromMicrosecondsSinceEpoch(
        QDateTime(paid, QTime(10, 0)).toMSecsSinceEpoch() * 1000, false);
    p.createdAt = DateTime::fromMicrosecondsSinceEpoch(
        QDateTime(created, QTime(9, 0)).toMSecsSinceEpoch() * 1000, false);
    if (reference)
        p.referenceNumber = QString::fromLatin1(reference);
    return p;
}

// Three payments: a check of 1,250 paid on 3 March, cash of 80 on 1 March, a card of 300 on
// 10 March, created in the order card, check, cash.
QList<Payment> fixture()
{
    return { payment("check", 1250, "Check", QDate(2026, 3, 3), QDate(2026, 3, 5), "CHK-77"),
        payment("cash", 80, "cash", QDate(2026, 3, 1), QDate(2026, 3, 6)),
        payment("card", 300, "Credit card", QDate(2026, 3, 10), QDate(2026, 3, 4)) };
}

struct FilterCase {
    // Becomes the end of the test's name, where gtest takes only letters, digits and underscores,
    // and must be unique in the table.
    const char *name;
    PaymentsFilter filter;
    QStringList ids;
};

class PaymentsFiltering : public testing::TestWithParam<FilterCase> { };

TEST_P(PaymentsFiltering, KeepsAndOrdersWhatItShould)
{
    QStringList ids;
    for (const Payment &p : GetParam().filter.apply(fixture()))
        ids.append(p.id);
    EXPECT_EQ(ids, GetParam().ids);
}

// With no sort given the newest payment date leads: 10, 3, 1 March. The amount bounds 80 and 300
// keep that order and drop only the 1,250. By method, capitals sort ahead of small letters:
// "Check", "Credit card", "cash".
INSTANTIATE_TEST_SUITE_P(Filters, PaymentsFiltering,
    testing::Values(FilterCase { "newestPaymentFirst", {}, { u"card"_s, u"check"_s, u"cash"_s } },
        FilterCase { "searchTheReference", { .search = u"chk"_s }, { u"check"_s } },
        FilterCase { "searchTheAmountWithTwoDecimals", { .search = u"1250.00"_s }, { u"check"_s } },
        FilterCase { "searchTheMethodInAnyCase", { .search = u"CASH"_s }, { u"cash"_s } },
        FilterCase { "fromAndToAreWholeDays",
            { .dateFrom = QDate(2026, 3, 3), .dateTo = QDate(2026, 3, 10) },
            { u"card"_s, u"check"_s } },
        FilterCase { "amountBoundsIncluded", { .minAmount = 80, .maxAmount = 300 },
            { u"card"_s, u"cash"_s } },
        FilterCase { "byAmountAscending",
            { .sortBy = PaymentsSortBy::amount, .sortAscending = true },
            { u"cash"_s, u"card"_s, u"check"_s } },
        FilterCase { "byCreatedAt", { .sortBy = PaymentsSortBy::createdAt },
            { u"cash"_s, u"check"_s, u"card"_s } },
        FilterCase { "byMethodCapitalsFirst",
            { .sortBy = PaymentsSortBy::method, .sortAscending = true },
            { u"check"_s, u"card"_s, u"cash"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PaymentsFilterState, OnlyNarrowingCountsAsAFilterButAnySortShowsClearAll)
{
    EXPECT_FALSE(PaymentsFilter {}.hasFilters());
    EXPECT_FALSE(PaymentsFilter { .search = QString() }.hasFilters());
    // An upper bound of 0 is still a bound, because it is set rather than left out.
    EXPECT_TRUE(PaymentsFilter { .maxAmount = 0 }.hasFilters());
    EXPECT_FALSE(paymentsFiltersActive({}, false));
    EXPECT_TRUE(paymentsFiltersActive({}, true));
    EXPECT_TRUE(paymentsFiltersActive({ .sortAscending = true }, false));
    EXPECT_TRUE(paymentsFiltersActive({ .sortBy = PaymentsSortBy::method }, false));
}

TEST(PaymentsSortDirection, NamesTheOrderByTheKey)
{
    const AppLocalizations l10n(u"en"_s);
    EXPECT_EQ(paymentSortDirectionLabel(PaymentsSortBy::amount, true, l10n), u"A → Z"_s);
    EXPECT_EQ(paymentSortDirectionLabel(PaymentsSortBy::method, false, l10n), u"Z → A"_s);
    EXPECT_EQ(
        paymentSortDirectionLabel(PaymentsSortBy::paymentDate, true, l10n), u"Oldest first"_s);
    EXPECT_EQ(paymentSortDirectionLabel(PaymentsSortBy::createdAt, false, l10n), u"Newest first"_s);
    EXPECT_EQ(paymentAmountBound(u" 12.5 "_s), 12.5);
    // Empty text means no bound, not a bound of zero.
    EXPECT_EQ(paymentAmountBound(u""_s), std::nullopt);
}

} // namespace paymentsfiltertest
