#include "l10n/app_localizations.h"
#include "presentation/features/orders/order_page/order_email_rules.h"
#include "presentation/features/orders/order_page/order_quickbooks_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(DepositRequestRecipients, StopSendUntilSomebodyWellFormedReceivesIt)
{
    struct Case {
        const char *name;
        QString address;
        QStringList copies;
        DepositRequestProblem problem;
    };
    const Case cases[] {
        { "address", u"ash@example.com"_s, {}, DepositRequestProblem::None },
        { "addressWithBlanks", u"  ash@example.com "_s, {}, DepositRequestProblem::None },
        { "copyOnly", {}, { u"bo@example.com"_s }, DepositRequestProblem::None },
        { "nobody", {}, {}, DepositRequestProblem::NoRecipient },
        { "blanksOnly", u"   "_s, {}, DepositRequestProblem::NoRecipient },
        { "malformedAddress", u"ash@example"_s, { u"bo@example.com"_s },
            DepositRequestProblem::MalformedAddress },
        { "malformedCopy", u"ash@example.com"_s, { u"bo@example.com"_s, u"bo at home"_s },
            DepositRequestProblem::MalformedCopy },
    };
    for (const Case &c : cases)
        EXPECT_EQ(depositRequestProblem(c.address, c.copies), c.problem) << c.name;
}

TEST(DepositRequestRecipients, AContactMadeTheAddressLeavesTheCopiesWhateverItsCapitals)
{
    EXPECT_EQ(copiesWithout({ u"Ash@Example.com"_s, u"bo@example.com"_s }, u"ash@example.com"_s),
        QStringList { u"bo@example.com"_s });
}

TEST(QuickBooksExportMenu, OpensTheDialogOnlyForAnOrderStillToExport)
{
    EXPECT_EQ(quickBooksMenuStep(QuickBooksStatus::Exported), QuickBooksMenuStep::TellExported);
    EXPECT_EQ(quickBooksMenuStep(QuickBooksStatus::Disabled), QuickBooksMenuStep::TellDisabled);
    EXPECT_EQ(quickBooksMenuStep(QuickBooksStatus::NotExported), QuickBooksMenuStep::OpenDialog);
    EXPECT_EQ(quickBooksMenuStep(QuickBooksStatus::NeedsAttention), QuickBooksMenuStep::OpenDialog);
}

struct QuickBooksModeCase {
    const char *name;
    QuickBooksStatus status;
    std::optional<QString> error;
    bool retry;
    const char *title;
    const char *confirm;
    bool offersDisable;
    const char *previousError;
};

class QuickBooksExportDialogMode : public testing::TestWithParam<QuickBooksModeCase> { };

TEST_P(QuickBooksExportDialogMode, FollowsTheOrdersExportState)
{
    const QuickBooksModeCase &c = GetParam();
    Order order;
    order.quickbooksStatus = c.status;
    order.quickbooksError = c.error;
    const QuickBooksDialogMode mode = quickBooksDialogMode(order, AppLocalizations(u"en"_s));
    EXPECT_EQ(mode.retry, c.retry);
    EXPECT_EQ(mode.title, QString::fromUtf8(c.title));
    EXPECT_EQ(mode.confirm, QString::fromUtf8(c.confirm));
    EXPECT_EQ(mode.offersDisable, c.offersDisable);
    EXPECT_EQ(mode.previousError, QString::fromUtf8(c.previousError));
}

INSTANTIATE_TEST_SUITE_P(OrderPage, QuickBooksExportDialogMode,
    testing::Values(QuickBooksModeCase { "firstExport", QuickBooksStatus::NotExported, std::nullopt,
                        false, "Export to QuickBooks", "Export", true, "" },
        QuickBooksModeCase { "firstExportIgnoresAnOldError", QuickBooksStatus::NotExported,
            u"Old"_s, false, "Export to QuickBooks", "Export", true, "" },
        QuickBooksModeCase { "retryWithTheError", QuickBooksStatus::NeedsAttention,
            u"Duplicate name"_s, true, "Try Again", "Try Again", false,
            "Previous error: Duplicate name" },
        QuickBooksModeCase { "retryWithoutAnError", QuickBooksStatus::NeedsAttention, std::nullopt,
            true, "Try Again", "Try Again", false, "" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
