#include "core/network/api_client.h"
#include "l10n/app_localizations.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/dashboard/providers/onboarding_settings_provider.h"
#include "presentation/features/dashboard/setup/onboarding_checklist_card.h"
#include "presentation/features/dashboard/setup/setup_step_tile.h"
#include "presentation/features/dashboard/setup/setup_steps.h"

#include "../../auth/screens/auth_screen_fixture.h"
#include "support/case_call.h"
#include "support/when_shown.h"
#include "support/windows_shown.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace setupchecklisttest {

// A company with nothing set up: every built-in step is pending.
const QStringList kEveryBuiltInStep { u"first_kitchen"_s, u"first_quote"_s, u"company_logo"_s,
    u"company_description"_s, u"contact_phone"_s, u"whatsapp"_s, u"address"_s, u"map_location"_s,
    u"tax_rates"_s, u"price_list"_s, u"clients"_s, u"facilities"_s, u"team"_s, u"payment_methods"_s,
    u"ai_assistants"_s };

QStringList without(QStringList keys, const QStringList &dropped)
{
    for (const QString &key : dropped)
        keys.removeAll(key);
    return keys;
}

struct StepsCase {
    const char *name;
    testsupport::CaseCall<void(SetupFacts &)> change;
    QSet<QString> skipped;
    QStringList pending;
};

TEST(SetupSteps, ListWhatIsNeitherDoneNorSkippedInTheChecklistsOrder)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    const StepsCase cases[] = {
        { "nothing set up", [](SetupFacts &) {}, {}, kEveryBuiltInStep },
        { "a complete profile",
            [](SetupFacts &facts) {
                facts.company.logo = u"logo.png"_s;
                facts.company.description = u"Cabinets"_s;
                facts.company.phone = u"555-0101"_s;
                facts.company.whatsapp = u"555-0102"_s;
                facts.company.address = u"1 Main St"_s;
                facts.company.latitude = 42.5;
                facts.company.longitude = -71.1;
            },
            {},
            without(kEveryBuiltInStep,
                { u"company_logo"_s, u"company_description"_s, u"contact_phone"_s, u"whatsapp"_s,
                    u"address"_s, u"map_location"_s }) },
        { "latitude without longitude and an empty phone stay pending",
            [](SetupFacts &facts) {
                facts.company.latitude = 42.5;
                facts.company.phone = u""_s;
            },
            {}, kEveryBuiltInStep },
        { "the first kitchen and quote from the onboarding settings",
            [](SetupFacts &facts) {
                facts.hasKitchenLayout = true;
                facts.hasFirstQuote = true;
            },
            {}, without(kEveryBuiltInStep, { u"first_kitchen"_s, u"first_quote"_s }) },
        { "an owner alone is no team", [](SetupFacts &facts) { facts.teamSize = 1; }, {},
            kEveryBuiltInStep },
        { "two members are a team", [](SetupFacts &facts) { facts.teamSize = 2; }, {},
            without(kEveryBuiltInStep, { u"team"_s }) },
        { "the lists with entries",
            [](SetupFacts &facts) {
                facts.hasTaxRates = true;
                facts.hasOwnPriceList = true;
                facts.hasClients = true;
                facts.hasFacilities = true;
                facts.hasPaymentMethods = true;
            },
            {},
            without(kEveryBuiltInStep,
                { u"tax_rates"_s, u"price_list"_s, u"clients"_s, u"facilities"_s,
                    u"payment_methods"_s }) },
        { "features in the catalogue's order, before the assistants; only QuickBooks is done",
            [](SetupFacts &facts) {
                facts.featureInterests = { u"quickbooks"_s, u"sms"_s, u"webhooks"_s };
                facts.quickBooksActive = true;
            },
            {},
            without(kEveryBuiltInStep, { u"ai_assistants"_s })
                + QStringList { u"interest_sms"_s, u"interest_webhooks"_s, u"ai_assistants"_s } },
        { "webhooks are done once there is one",
            [](SetupFacts &facts) {
                facts.featureInterests = { u"webhooks"_s };
                facts.hasWebhooks = true;
            },
            {}, kEveryBuiltInStep },
        { "an interest outside the catalogue is no step",
            [](SetupFacts &facts) { facts.featureInterests = { u"teleport"_s }; }, {},
            kEveryBuiltInStep },
        { "skipped steps drop out, the assistants too", [](SetupFacts &) {},
            { u"first_kitchen"_s, u"ai_assistants"_s, u"no_such_step"_s },
            without(kEveryBuiltInStep, { u"first_kitchen"_s, u"ai_assistants"_s }) },
    };
    for (const StepsCase &c : cases) {
        SetupFacts facts;
        c.change(facts);
        QStringList keys;
        for (const SetupStep &step : pendingSetupSteps(setupSteps(facts, l10n), c.skipped))
            keys.append(step.key);
        EXPECT_EQ(keys, c.pending) << c.name;
    }
}

TEST(SetupSteps, RouteWhereEachStepIsDone)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    SetupFacts facts;
    facts.featureInterests = { u"sms"_s };
    QHash<QString, QString> routes;
    for (const SetupStep &step : setupSteps(facts, l10n))
        routes.insert(step.key, step.route);
    EXPECT_EQ(routes.value(u"first_kitchen"_s), QString());
    EXPECT_EQ(routes.value(u"first_quote"_s), QString());
    EXPECT_EQ(routes.value(u"map_location"_s), u"/company/edit"_s);
    EXPECT_EQ(routes.value(u"tax_rates"_s), u"/settings/tax-rates"_s);
    EXPECT_EQ(routes.value(u"price_list"_s), u"/catalog"_s);
    EXPECT_EQ(routes.value(u"team"_s), u"/company/team"_s);
    EXPECT_EQ(routes.value(u"payment_methods"_s), u"/settings/payment-methods"_s);
    EXPECT_EQ(routes.value(u"ai_assistants"_s), u"/settings/ai-assistants"_s);
    EXPECT_FALSE(routes.value(u"interest_sms"_s).isEmpty());
}

CatalogLine line(std::optional<QString> companyId, bool starter, qint64 items)
{
    CatalogLine made;
    made.companyId = std::move(companyId);
    made.isStarter = starter;
    made.itemsCount = items;
    return made;
}

TEST(OwnPriceList, NeedsAnOwnLineThatIsNoStarterAndHasItems)
{
    const struct {
        const char *name;
        QList<CatalogLine> lines;
        bool own;
    } cases[] = {
        { "no lines", {}, false },
        { "the starter line", { line(u"c1"_s, true, 40) }, false },
        { "an own line without items", { line(u"c1"_s, false, 0) }, false },
        { "a library line", { line(std::nullopt, false, 40) }, false },
        { "an own line with items among others",
            { line(u"c1"_s, true, 40), line(u"c1"_s, false, 3) }, true },
    };
    for (const auto &c : cases)
        EXPECT_EQ(hasOwnPriceList(c.lines), c.own) << c.name;
}

/// The dashboard against the backend stand-in, for the owner of a company set up a moment ago.
class SetupChecklistLive : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        preferences().setBool(dashboardprefs::kSidebarCollapsedKey, true);
        open(u"/dashboard"_s, QLocale(QLocale::English), QSize(1280, 900));
        ASSERT_TRUE(testsupport::waitUntil([this] {
            card = window->findChild<OnboardingChecklistCard *>();
            return card && !card->pendingSteps().isEmpty() && card->isVisible();
        }));
    }

    [[nodiscard]] QWidget *tile(const QString &key) const
    {
        for (auto *shown : window->findChildren<SetupStepTile *>(u"setup_checklist_"_s + key)) {
            if (shown->isVisible())
                return shown;
        }
        return nullptr;
    }

    [[nodiscard]] QAbstractButton *visibleButton(const QString &name) const
    {
        for (auto *button : window->findChildren<QAbstractButton *>(name)) {
            if (button->isVisible())
                return button;
        }
        return nullptr;
    }

    void clickVisible(const QString &name)
    {
        ASSERT_TRUE(testsupport::waitUntil([this, name] { return visibleButton(name) != nullptr; }))
            << name.toStdString();
        QTest::mouseClick(visibleButton(name), Qt::LeftButton);
    }

    static void confirmNextQuestion()
    {
        testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
        });
    }

    void skip(const QString &key)
    {
        ASSERT_TRUE(testsupport::waitUntil([this, key] { return tile(key) != nullptr; }));
        confirmNextQuestion();
        QTest::mouseClick(
            tile(key)->findChild<QAbstractButton *>(u"setupStepSkip"_s), Qt::LeftButton);
    }

    bool serverSkipped(const QString &key)
    {
        return testsupport::waitUntil([this, key] {
            const auto settings = container.read(onboardingSettingsProvider);
            return settings.hasValue() && settings.value().dismissedItems.contains(key);
        });
    }

    OnboardingChecklistCard *card = nullptr;
};

TEST_F(SetupChecklistLive, UnfoldsSkipsForGoodAndBringsBackASkipTheBackendRefused)
{
    ASSERT_TRUE(testsupport::waitUntil([this] { return tile(u"first_kitchen"_s) != nullptr; }));
    EXPECT_EQ(tile(u"company_logo"_s), nullptr);
    ASSERT_NO_FATAL_FAILURE(clickVisible(u"setupChecklistMore"_s));
    ASSERT_TRUE(testsupport::waitUntil([this] { return tile(u"company_logo"_s) != nullptr; }));
    EXPECT_EQ(visibleButton(u"setupChecklistMore"_s)->text(), u"Show less"_s);
    render(u"setup-checklist"_s);

    ASSERT_NO_FATAL_FAILURE(skip(u"company_logo"_s));
    ASSERT_TRUE(testsupport::waitUntil([this] { return tile(u"company_logo"_s) == nullptr; }));
    EXPECT_TRUE(serverSkipped(u"company_logo"_s));

    // A drag toward the start asks for the skip as the cross does.
    QWidget *description = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (description = tile(u"company_description"_s)) != nullptr; }));
    confirmNextQuestion();
    const QPoint end(description->width() - 10, description->height() / 2);
    QTest::mousePress(description, Qt::LeftButton, {}, end);
    QTest::mouseRelease(
        description, Qt::LeftButton, {}, end - QPoint(SetupStepTile::kSwipeDistance + 10, 0));
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return tile(u"company_description"_s) == nullptr; }));
    EXPECT_TRUE(serverSkipped(u"company_description"_s));

    backend.reset(); // every request fails from here on
    ASSERT_NO_FATAL_FAILURE(skip(u"whatsapp"_s));
    EXPECT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_TRUE(testsupport::waitUntil([this] { return tile(u"whatsapp"_s) != nullptr; }));
    EXPECT_EQ(tile(u"company_logo"_s), nullptr);
}

TEST_F(SetupChecklistLive, HidingTheListGoesForGood)
{
    confirmNextQuestion();
    ASSERT_NO_FATAL_FAILURE(clickVisible(u"setupChecklistHide"_s));
    ASSERT_TRUE(testsupport::waitUntil([this] { return !card->isVisible(); }));
    EXPECT_TRUE(testsupport::waitUntil([this] {
        const auto settings = container.read(onboardingSettingsProvider);
        return settings.hasValue() && settings.value().checklistDismissed;
    }));
}

TEST_F(SetupChecklistLive, AHideTheBackendRefusedIsReportedAndTheListStays)
{
    backend.reset(); // every request fails from here on
    confirmNextQuestion();
    ASSERT_NO_FATAL_FAILURE(clickVisible(u"setupChecklistHide"_s));
    ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return visibleButton(u"setupChecklistHide"_s) != nullptr; }));
    EXPECT_TRUE(card->isVisible());
}

TEST_F(SetupChecklistLive, ReadsInPortugueseAndSpanish)
{
    const struct {
        QLocale locale;
        const char *file;
        QString title;
    } cases[] = {
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "setup-checklist-pt", u"Começar"_s },
        { QLocale(QLocale::Spanish), "setup-checklist-es", u"Comenzar"_s },
    };
    for (const auto &c : cases) {
        delete window;
        window = nullptr;
        appRouter.reset();
        const testsupport::WindowsShown windows;
        open(u"/dashboard"_s, c.locale, QSize(1280, 900));
        ASSERT_TRUE(testsupport::waitUntil([this, &c] {
            const auto *title = window->findChild<QLabel *>(u"setupChecklistTitle"_s);
            return title && title->isVisible() && title->text() == c.title;
        })) << c.file;
        // Built over the steps already read, the list shows in the page, not as a window.
        EXPECT_EQ(windows.names(), QStringList { u"QWidget"_s }) << c.file;
        render(QString::fromLatin1(c.file));
    }
}

} // namespace setupchecklisttest
