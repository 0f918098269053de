/*
 * Checks which related settings a menu button offers in each place, when the button is visible,
 * and what choosing an entry does. The offer depends on the user's role in the signed-in company,
 * so the tests override that provider before they build a button. The later tests host the button
 * in a routed page and follow one choice through the list of recent settings, the closing callback
 * and the new location.
 */
#include "presentation/common/settings/related_settings_menu_button.h"

#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/recent_settings_provider.h"

#include "../../../core/providers/scratch_container.h"
#include "../../features/auth/screens/auth_screen_fixture.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace relatedsettingsmenutest {

// Written out by hand: the loops below cover just these places, so a new one has to be added here
// to be tested.
constexpr RelatedSettingsScreen kEveryPlace[] = { RelatedSettingsScreen::clients,
    RelatedSettingsScreen::accounts, RelatedSettingsScreen::projects,
    RelatedSettingsScreen::calendar, RelatedSettingsScreen::createActivity,
    RelatedSettingsScreen::financial, RelatedSettingsScreen::team, RelatedSettingsScreen::quotes,
    RelatedSettingsScreen::sendQuote, RelatedSettingsScreen::orders,
    RelatedSettingsScreen::invoices, RelatedSettingsScreen::payments,
    RelatedSettingsScreen::messages, RelatedSettingsScreen::mail,
    RelatedSettingsScreen::liveVisitors, RelatedSettingsScreen::priceLists,
    RelatedSettingsScreen::timeClock, RelatedSettingsScreen::paymentTerms,
    RelatedSettingsScreen::pricing, RelatedSettingsScreen::sendInvoice,
    RelatedSettingsScreen::inventory };

AuthCompany companyAs(const QString &role)
{
    AuthCompany company;
    company.id = u"7"_s;
    company.userRole = role;
    return company;
}

// Keeps the order of the settings, so comparing two results also compares the order of their
// menus.
QStringList routesOf(const QList<RelatedSetting> &settings)
{
    QStringList routes;
    for (const RelatedSetting &setting : settings)
        routes << setting.route;
    return routes;
}

// What the menu of a place offers a user of this role in the company.
QList<RelatedSetting> offeredAt(RelatedSettingsScreen place, const QString &role)
{
    // A new container for each call keeps the role of one call out of the next. The button is
    // never shown, as the offer can be read without a window.
    providertest::ScratchContainer scratch;
    scratch.container.overrideWithValue(
        signedInCompanyProvider, std::optional<AuthCompany>(companyAs(role)));
    RelatedSettingsMenuButton button(scratch.container, place);
    return button.offered();
}

// The time clock is the exception because its menu leads to the user's preferences, which a member
// may open; the other places must come out empty.
TEST(RelatedSettingsOffer, AMemberWhoMayNotEditTheCompanyIsOfferedOnlyPreferences)
{
    for (const RelatedSettingsScreen place : kEveryPlace) {
        const QStringList routes = routesOf(offeredAt(place, u"member"_s));
        if (place == RelatedSettingsScreen::timeClock) {
            EXPECT_EQ(routes, QStringList { u"/settings/preferences"_s });
        } else {
            EXPECT_TRUE(routes.isEmpty()) << int(place) << routes.join(u' ').toStdString();
        }
    }
}

TEST(RelatedSettingsOffer, AnOwnerIsOfferedEveryPlacesWholeListAndTheCalendarsTwoPlacesAgree)
{
    // Equal sizes mean that the role filter took nothing away from the place's list.
    for (const RelatedSettingsScreen place : kEveryPlace)
        EXPECT_EQ(offeredAt(place, u"owner"_s).size(), relatedSettingsOf(place).size())
            << int(place);
    EXPECT_EQ(routesOf(offeredAt(RelatedSettingsScreen::calendar, u"owner"_s)),
        routesOf(offeredAt(RelatedSettingsScreen::createActivity, u"owner"_s)));
    // The fixed number keeps the comparison above from passing on two empty lists.
    EXPECT_EQ(routesOf(offeredAt(RelatedSettingsScreen::calendar, u"owner"_s)).size(), 5);
}

TEST(RelatedSettingsTitles, EveryTitleIsReadInTheMenusLanguage)
{
    for (const QLocale &locale :
        { QLocale(QLocale::English), QLocale(u"pt_BR"_s), QLocale(u"es"_s) }) {
        // The titles are looked up through the scope set on this widget, so each language gets a
        // new host and scope.
        QWidget host;
        LocalizationScope scope(&host, locale);
        const AppLocalizations l10n = AppLocalizations::of(&host);
        for (const RelatedSettingsScreen place : kEveryPlace)
            for (const RelatedSetting &setting : relatedSettingsOf(place)) {
                EXPECT_FALSE(setting.title(l10n).isEmpty()) << setting.route.toStdString();
                EXPECT_TRUE(setting.route.startsWith(u'/')) << setting.route.toStdString();
            }
    }
}

// A page builds the button before it places it: the button shows with the page, never before as
// a window of its own, which on a desktop flashes and, taking the focus, closes an open menu.
TEST(RelatedSettingsPlacing, TheButtonShowsOnlyInItsPageAndOnlyWhenItOffersSomething)
{
    for (const auto &[role, offers] :
        { std::pair { u"owner"_s, true }, std::pair { u"member"_s, false } }) {
        providertest::ScratchContainer scratch;
        scratch.container.overrideWithValue(
            signedInCompanyProvider, std::optional<AuthCompany>(companyAs(role)));
        auto *button
            = new RelatedSettingsMenuButton(scratch.container, RelatedSettingsScreen::invoices);
        EXPECT_FALSE(button->isVisible()) << role.toStdString();
        // Declared after the container, so it goes first and takes the button with it, which the
        // layout has made its child.
        QWidget page;
        (new QHBoxLayout(&page))->addWidget(button);
        page.show();
        // Showing a page also shows its children unless they were hidden on purpose, so a member's
        // button has to stay hidden by itself.
        EXPECT_EQ(button->isVisible(), offers) << role.toStdString();
    }
}

// The menu inside a page of the application's routes.
class RelatedSettingsChoice : public authtest::AuthScreenTest {
protected:
    RelatedSettingsMenuButton *hostButton(RelatedSettingsScreen place, const QString &at)
    {
        container.overrideWithValue(
            signedInCompanyProvider, std::optional<AuthCompany>(companyAs(u"owner"_s)));
        QWidget *page = open(at);
        // The callback copies the recent routes at the moment of closing, which lets a test see
        // what had been recorded by then.
        auto *button = new RelatedSettingsMenuButton(
            container, place,
            [this] { recentWhenClosed = container.read(recentSettingsProvider).routes; }, page);
        button->show();
        return button;
    }

    // Empty until the callback has run, which tells a holder that was never closed from one closed
    // with nothing recorded.
    std::optional<QStringList> recentWhenClosed;
};

TEST_F(RelatedSettingsChoice, ASettingIsRecordedThenTheHolderClosesThenItOpens)
{
    RelatedSettingsMenuButton *button = hostButton(RelatedSettingsScreen::invoices, u"/settings"_s);
    ASSERT_TRUE(routesOf(button->offered()).contains(u"/settings/tax-rates"_s));
    // Finding the route in the copy made at closing proves that it was recorded before the holder
    // closed. The location is waited for, since the page may open later.
    button->open(u"/settings/tax-rates"_s);
    ASSERT_TRUE(recentWhenClosed.has_value());
    EXPECT_EQ(*recentWhenClosed, QStringList { u"/settings/tax-rates"_s });
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/settings/tax-rates"; }))
        << location().toStdString();
}

// Starts on the preferences page so that arriving at `/settings` is a real move.
TEST_F(RelatedSettingsChoice, AllSettingsOpensTheHomeAndRecordsNothing)
{
    RelatedSettingsMenuButton *button
        = hostButton(RelatedSettingsScreen::team, u"/settings/preferences"_s);
    button->open(u"/settings"_s);
    EXPECT_TRUE(recentWhenClosed.has_value()) << "the holder closes first";
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == u"/settings"; }))
        << location().toStdString();
    EXPECT_TRUE(container.read(recentSettingsProvider).routes.isEmpty());
}

} // namespace relatedsettingsmenutest
