#include "../quote_page_fixture.h"

#include "presentation/features/settings/company/portal/client_portal_settings_screen.h"

#include "ui/text_field.h"

#include <QLineEdit>

namespace quotedetailscreentest {

// An accepted quote whose deposit of 30 % is still to pay and that has no payment link yet.
class OnlinePaymentsSetUp : public QuoteDetailScreens {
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
    }

    Json storedCompany()
    {
        return get(u"/companies/"_s + container.read(authProvider).user->company->id);
    }

    /// Opens the quote at 1280 by 800 and, from its deposit card, the portal page; `screen` is
    /// the page once it has loaded.
    void openThePortalFromTheCard(ClientPortalSettingsScreen *&screen)
    {
        ASSERT_NO_FATAL_FAILURE(openQuote(1280, 800));
        ASSERT_NO_FATAL_FAILURE(click(u"setUpOnlinePaymentsButton"_s));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            screen = shown<ClientPortalSettingsScreen>(u"clientPortalSettingsScreen"_s);
            return screen && screen->isLoaded();
        })) << "the portal page opens on top of the quote and loads";
    }
};

TEST_F(OnlinePaymentsSetUp, TheCardsButtonOpensThePortalPageWhereTheAddressIsSavedAndLeadsBack)
{
    ClientPortalSettingsScreen *screen = nullptr;
    ASSERT_NO_FATAL_FAILURE(openThePortalFromTheCard(screen));
    EXPECT_EQ(location(), u"/settings/client-portal"_s);

    auto *field = shown<ui::TextField>(u"portalSubdomainField"_s);
    ASSERT_TRUE(field);
    QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(field->lineEdit(), u"smith-cabinets"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return storedCompany().value("subdomain", Json()) == "smith-cabinets";
    })) << notice().toStdString();

    click(u"settingsBack"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location() == u"/quotes/detail/"_s + quoteId
            && shown<QWidget>(u"quoteDepositPendingCard"_s);
    })) << location().toStdString();
    EXPECT_EQ(storedCompany().value("subdomain", Json()), "smith-cabinets");
}

TEST_F(OnlinePaymentsSetUp, RendersThePortalPageOpenedFromTheCard)
{
    ClientPortalSettingsScreen *screen = nullptr;
    ASSERT_NO_FATAL_FAILURE(openThePortalFromTheCard(screen));
    renderSettled(u"client-portal-from-deposit-1280"_s);
    // As narrow as the window goes with the quote's page beneath.
    window->resize(500, 900);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"portalPreviewPane"_s); }));
    renderSettled(u"client-portal-from-deposit-narrow"_s);
}

} // namespace quotedetailscreentest
