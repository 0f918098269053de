#include "../quote_page_fixture.h"

#include "presentation/common/quotes/quote_deposit_payment_link_actions.h"
#include "presentation/features/settings/company/portal/client_portal_settings_screen.h"

#include "ui/buttons/button.h"

#include "ui/text_field.h"

#include <QClipboard>
#include <QGuiApplication>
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
    ASSERT_NO_FATAL_FAILURE(openQuote(1280, 800));
    EXPECT_TRUE(shown<QWidget>(u"onlinePaymentsNotConfigured"_s));
    EXPECT_FALSE(shown<QuoteDepositPaymentLinkActions>(u"quoteDepositPaymentLinkActions"_s));
    renderSettled(u"deposit-card-without-portal-1280"_s);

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
    // The link is the one the stand-in gives the quote now that the portal has an address. The
    // card is made again at each read of the quote: it is looked up afresh each time.
    const Json stored = fetchQuote().value("deposit_payment_url", Json());
    ASSERT_TRUE(stored.is_string());
    const QString link = QString::fromStdString(stored.get<std::string>());
    EXPECT_EQ(link, u"https://smith-cabinets.torvanel.com/quotes/"_s + quoteId + u"/deposit"_s);
    const auto shownLink = [this] {
        auto *actions = shown<QuoteDepositPaymentLinkActions>(u"quoteDepositPaymentLinkActions"_s);
        return actions ? actions->link() : QString();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return location() == u"/quotes/detail/"_s + quoteId && shownLink() == link;
    })) << "the card reads the quote again and offers its link; at "
        << location().toStdString();
    EXPECT_FALSE(shown<QWidget>(u"onlinePaymentsNotConfigured"_s));
    EXPECT_TRUE(shown<ui::Button>(u"copyDepositPaymentLink"_s)->isEnabled());
    EXPECT_TRUE(shown<ui::Button>(u"openDepositPaymentLink"_s)->isEnabled());
    renderSettled(u"deposit-card-payment-link-1280"_s);

    QTest::mouseClick(shown<ui::Button>(u"copyDepositPaymentLink"_s), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    EXPECT_TRUE(testsupport::waitUntil([this] { return notice() == u"Link copied!"_s; }))
        << notice().toStdString();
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
