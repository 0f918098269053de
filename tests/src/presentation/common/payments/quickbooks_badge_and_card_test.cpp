/*
 * Checks the display rules for cards and QuickBooks sync: the brand read from a card number, the
 * expiry text, the sync status of a client or invoice, and the label, tooltip and colour that go
 * with a status. The status texts produced by clientSyncStatus and invoiceSyncStatus are the ones
 * quickBooksSyncDetails takes in, so two suites cover the two halves of one path and the last test
 * follows it through a badge. Labels and dates depend on the language, so tests that read them
 * first put a LocalizationScope on their root widget.
 */
#include "presentation/common/payments/quickbooks_sync_badge.h"
#include "presentation/common/payments/quickbooks_sync_status.h"
#include "presentation/common/widgets/cards/card_preview.h"

#include "l10n/localization_scope.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quickbooksbadgetest {

struct BrandCase {
    const char *name;
    QString number;
    QString brand;
};

class CardBrand : public testing::TestWithParam<BrandCase> { };

TEST_P(CardBrand, FromTheFirstDigitsIgnoringBlanks)
{
    EXPECT_EQ(detectCardBrand(GetParam().number), GetParam().brand);
}

// Four digits are enough to decide. The cases sit on both sides of the prefix ranges: 51 is
// accepted and 56 is not, 22 is accepted and 28 is not. Blanks go before the digits are matched,
// even inside the prefix, so "3\t7 00" counts as 3700 and gives amex.
INSTANTIATE_TEST_SUITE_P(Numbers, CardBrand,
    testing::Values(BrandCase { "visa", u"4111 1111 1111 1111"_s, u"visa"_s },
        BrandCase { "mastercard51", u"5105"_s, u"mastercard"_s },
        BrandCase { "fiftySixIsNot", u"5600"_s, u"unknown"_s },
        BrandCase { "mastercard22Range", u"2200 0000"_s, u"mastercard"_s },
        BrandCase { "twentyEightIsNot", u"2800"_s, u"unknown"_s },
        BrandCase { "amex34", u"3400"_s, u"amex"_s },
        BrandCase { "amex37WithTab", u"3\t7 00"_s, u"amex"_s },
        BrandCase { "dinersIsUnknown", u"3056"_s, u"unknown"_s },
        BrandCase { "discover6011", u"6011 0000"_s, u"discover"_s },
        BrandCase { "discover644", u"6445"_s, u"discover"_s },
        BrandCase { "sixFourFiveIsNot", u"6450"_s, u"unknown"_s },
        BrandCase { "discover65", u"6500"_s, u"discover"_s },
        BrandCase { "empty", u""_s, u"unknown"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// The year is cut, never padded: "2027" gives "27", while "7" is already shorter than two
// characters and stays "7". With both parts empty the placeholder is shown.
TEST(CardExpiry, MonthAndTheYearsLastTwoCharacters)
{
    EXPECT_EQ(cardExpiryText(u"04"_s, u"2027"_s), u"04/27"_s);
    EXPECT_EQ(cardExpiryText(u"4"_s, u"7"_s), u"4/7"_s);
    EXPECT_EQ(cardExpiryText({}, {}), u"MM/YY"_s);
}

// One pair of inputs has two expected results, since clients and invoices read the same id and
// status differently.
struct SyncCase {
    const char *name;
    std::optional<QString> quickbooksId;
    std::optional<QString> status;
    QString client;
    QString invoice;
};

class SyncStatus : public testing::TestWithParam<SyncCase> { };

TEST_P(SyncStatus, ClientNeedsAnIdInvoiceTakesAGivenStatus)
{
    const SyncCase &c = GetParam();
    EXPECT_EQ(clientSyncStatus(c.quickbooksId, c.status), c.client);
    EXPECT_EQ(invoiceSyncStatus(c.quickbooksId, c.status), c.invoice);
}

// The first case is where the two rules part: without an id a client is not synced whatever its
// status says, while the invoice keeps "failed". An id without a status counts as synced for both.
INSTANTIATE_TEST_SUITE_P(Records, SyncStatus,
    testing::Values(SyncCase { "failedWithoutId", {}, u"failed"_s, u"not_synced"_s, u"failed"_s },
        SyncCase { "idWithoutStatus", u"88"_s, {}, u"synced"_s, u"synced"_s },
        SyncCase { "nothing", {}, {}, u"not_synced"_s, u"not_synced"_s },
        SyncCase { "pendingWithId", u"88"_s, u"pending"_s, u"pending"_s, u"pending"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct DetailsCase {
    const char *name;
    QString status;
    bool withLastSync;
    QString label;
    QString tooltip;
    QColor color;
};

class SyncDetails : public testing::TestWithParam<DetailsCase> { };

TEST_P(SyncDetails, ExactStatusesElseNotSynced)
{
    const DetailsCase &c = GetParam();
    QWidget root;
    // Has to exist before AppLocalizations::of(&root) below, which looks up the language from that
    // widget.
    LocalizationScope language(&root, QLocale(QLocale::English, QLocale::UnitedStates));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto lastSync = c.withLastSync ? DateTime::parse(u"2024-03-05T14:07:00"_s) : std::nullopt;
    const auto details = quickBooksSyncDetails(AppLocalizations::of(&root), c.status, lastSync);
    EXPECT_EQ(details.label, c.label);
    EXPECT_EQ(details.tooltip, c.tooltip);
    EXPECT_EQ(details.color, c.color);
}

// A time adds a second line to the tooltip, so 2024-03-05T14:07 reads "Last sync: 3/5/2024 14:07".
// Statuses are matched by exact case: "Synced" falls back to "Not synced", and there even a given
// time adds no line.
INSTANTIATE_TEST_SUITE_P(Statuses, SyncDetails,
    testing::Values(DetailsCase { "synced", u"synced"_s, true, u"Synced"_s,
                        u"Synced\nLast sync: 3/5/2024 14:07"_s, QColor(0x3B, 0x6E, 0x4D) },
        DetailsCase { "syncedWithoutTime", u"synced"_s, false, u"Synced"_s, u"Synced"_s,
            QColor(0x3B, 0x6E, 0x4D) },
        DetailsCase { "pending", u"pending"_s, false, u"Pending sync"_s, u"Pending sync"_s,
            QColor(0x8F, 0x5E, 0x0F) },
        DetailsCase { "conflict", u"conflict"_s, false, u"Sync conflict"_s, u"Sync conflict"_s,
            QColor(0xFF, 0x98, 0x00) },
        DetailsCase { "failed", u"failed"_s, false, u"Sync failed"_s, u"Sync failed"_s,
            QColor(0xA6, 0x3A, 0x2B) },
        DetailsCase { "capitalisedIsNotSynced", u"Synced"_s, true, u"Not synced"_s, u"Not synced"_s,
            QColor(0x9E, 0x9E, 0x9E) }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SyncBadge, InvoiceBadgeIsAlwaysCompact)
{
    QWidget root;
    LocalizationScope language(&root, QLocale(QLocale::English, QLocale::UnitedStates));
    // The first two arguments stay empty and the status still reaches the badge, in line with the
    // failedWithoutId case above.
    auto *badge = QuickbooksSyncBadge::forInvoice({}, {}, u"failed"_s, &root);
    EXPECT_EQ(badge->status(), u"failed"_s);
    // The compact size leaves no room for a label, so the tooltip carries the text.
    EXPECT_EQ(badge->sizeHint(), QSize(16, 16));
    EXPECT_EQ(badge->toolTip(), u"Sync failed"_s);
}

} // namespace quickbooksbadgetest
