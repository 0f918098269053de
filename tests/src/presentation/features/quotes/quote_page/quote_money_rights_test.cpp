#include "quote_page_fixture.h"

#include "ui/popup_menu.h"

#include <string_view>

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

struct CatalogPricingCase {
    const char *name;
    const char *role; // a member signed in in place of the owner; none for the owner
    const char *order; // what became of the order made from the quote; none when none was
    bool offered;
};

class QuoteCatalogPricingEntry : public QuoteDetailScreens,
                                 public testing::WithParamInterface<CatalogPricingCase> { };

// Pricing the quote from the catalog again replaces its lines: not offered, in the menu or on the
// warning of a box without a price, once it has an order that stands, nor to whom may not see
// prices.
TEST_P(QuoteCatalogPricingEntry, IsOfferedOnlyWhileTheQuoteHasNoOrderAndToWhoMaySeePrices)
{
    const CatalogPricingCase &c = GetParam();
    const Json maker = post(u"/catalog/manufacturers"_s, Json { { "name", "Oak Works" } });
    const Json catalogLine = post(
        u"/catalog/lines"_s, Json { { "name", "Shaker" }, { "manufacturer_id", maker["id"] } });
    const Json item = post(u"/catalog/items"_s,
        Json { { "line_id", catalogLine["id"] }, { "sku", "B30" }, { "description", "Base 30" } });
    const Json lines = Json::array({ line("Kitchen - Base 30", 2, 450),
        Json { { "type", "cabinet" }, { "name", "B30" }, { "sku", "B30" },
            { "catalog_item_id", item["id"] }, { "qty", 2 }, { "unit_price", 0 } } });
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/quotes/"_s + quoteId, Json { { "line_items", lines } }));
    if (c.order) {
        post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
        const QString order = idText(
            post(u"/orders/from-quote/"_s + quoteId, Json { { "payment_terms", "net_30" } }));
        if (std::string_view(c.order) == "cancelled")
            post(u"/orders/"_s + order + u"/cancel"_s, Json::object());
    }
    if (c.role)
        ASSERT_NO_FATAL_FAILURE(signInAsMember(c.role));
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QWidget>(u"quote-unpriced-banner"_s) != nullptr; }));
    testsupport::runQueuedWork();
    EXPECT_EQ(shown<QWidget>(u"quote-unpriced-set-prices"_s) != nullptr, c.offered);
    const QStringList offered = menuEntries();
    // A quote with an order keeps its lines as ordered: no edit is offered then either.
    const bool ordered = c.order && std::string_view(c.order) != "cancelled";
    EXPECT_EQ(offered.contains(u"edit"_s), !ordered) << offered.join(u',').toStdString();
    EXPECT_EQ(offered.contains(u"catalog"_s), c.offered) << offered.join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Quotes, QuoteCatalogPricingEntry,
    testing::Values(CatalogPricingCase { "noOrder", nullptr, nullptr, true },
        CatalogPricingCase { "activeOrder", nullptr, "active", false },
        CatalogPricingCase { "cancelledOrder", nullptr, "cancelled", true },
        CatalogPricingCase { "activeOrderForTheFinanceMember", "finance", "active", false },
        CatalogPricingCase { "financeMember", "finance", nullptr, true },
        CatalogPricingCase { "salesMember", "sales", nullptr, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotedetailscreentest
