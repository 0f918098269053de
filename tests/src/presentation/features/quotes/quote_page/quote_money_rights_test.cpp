#include "quote_page_fixture.h"

#include "ui/popup_menu.h"

namespace quotedetailscreentest {

struct DepositRightsCase {
    const char *name;
    const char *role;
    bool mayRecord; // the role's default right to record payments
};

// A quote whose deposit of 30 % is still to pay, opened by a member of the owner's company.
class QuoteDepositRights : public QuoteDetailScreens,
                           public testing::WithParamInterface<DepositRightsCase> {
protected:
    void SetUp() override
    {
        QuoteDetailScreens::SetUp();
        post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/quotes/"_s + quoteId,
                    Json { { "payment_terms", "custom" }, { "deposit_required", true },
                        { "deposit_percentage", 30 } }));
        ASSERT_NO_FATAL_FAILURE(signInAsMember(GetParam().role));
    }

    QStringList menuEntries()
    {
        QStringList offered;
        testsupport::whenShown<ui::PopupMenu>([&offered](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                offered.append(action->data().toString());
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        click(u"quoteDetailMenu"_s);
        return offered;
    }
};

TEST_P(QuoteDepositRights, OffersRecordingTheDepositOnlyWithTheRightToRecordPayments)
{
    const DepositRightsCase &c = GetParam();
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QWidget>(u"quoteDepositPendingCard"_s) != nullptr; }));
    testsupport::runQueuedWork();
    EXPECT_EQ(shown<QWidget>(u"recordManualDepositButton"_s) != nullptr, c.mayRecord);
    EXPECT_EQ(menuEntries().contains(u"payment"_s), c.mayRecord);

    click(u"quoteTermsEdit"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTermsEditor"_s); }));
    testsupport::runQueuedWork();
    EXPECT_EQ(shown<QWidget>(u"quoteTermsEditorPaid"_s) != nullptr, c.mayRecord);
}

INSTANTIATE_TEST_SUITE_P(Roles, QuoteDepositRights,
    testing::Values(DepositRightsCase { "admin", "admin", true },
        DepositRightsCase { "facilityManager", "facility_manager", true },
        DepositRightsCase { "sales", "sales", false }),
    [](const auto &info) { return std::string(info.param.name); });

struct RefundRightsCase {
    const char *name;
    const char *role; // a member signed in in place of the owner; none for the owner
    bool mayRefund; // the role's default right to refund payments
};

class SupersedeRefundRights : public QuoteDetailScreens,
                              public testing::WithParamInterface<RefundRightsCase> { };

// Accepting the fixture's quote beside one accepted with 300 paid asks what becomes of it.
TEST_P(SupersedeRefundRights, OffersTheRefundOnlyWithTheRightToRefund)
{
    const RefundRightsCase &c = GetParam();
    paidAcceptedQuote();
    if (c.role)
        ASSERT_NO_FATAL_FAILURE(signInAsMember(c.role));
    ASSERT_NO_FATAL_FAILURE(acceptUpToTheSupersedeDialog());
    testsupport::runQueuedWork();
    EXPECT_EQ(shown<QWidget>(u"supersedeChoiceSecond"_s) != nullptr, c.mayRefund);
    EXPECT_EQ(shown<QWidget>(u"supersedeOnlyChoice"_s) != nullptr, !c.mayRefund);
    click(u"supersedeCancel"_s);
}

INSTANTIATE_TEST_SUITE_P(Roles, SupersedeRefundRights,
    testing::Values(RefundRightsCase { "owner", nullptr, true },
        RefundRightsCase { "admin", "admin", false },
        RefundRightsCase { "facilityManager", "facility_manager", false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotedetailscreentest
