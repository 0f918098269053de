#include "presentation/features/onboarding/screens/fabricator_onboarding_screen.h"

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "presentation/features/onboarding/providers/fabricator_onboarding_provider.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "http/response.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/list_tile.h"

#include <QScrollArea>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

using authtest::Json;

const QStringList kRecommended
    = { u"workflow"_s, u"calendar"_s, u"document_templates"_s, u"import_data"_s };

// The tour in a window of its own. Tests that need a session sign a new user of the backend
// stand-in in, with or without a company.
class OnboardingTour : public authtest::AuthScreenTest {
protected:
    /// Signs a new user in; with `company`, creates it first (the user becomes its owner).
    void signIn(const std::optional<Json> &company)
    {
        ASSERT_TRUE(useBackend());
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        const auto notifier = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(notifier->login(u"ana@shop.com"_s, u"correct horse"_s)));
        if (!company)
            return;
        const auto client = container.read(apiClientProvider);
        const http::Response created
            = testsupport::awaitTask(client->post(u"/companies"_s, *company));
        companyId = QString::fromStdString(created.data["data"]["id"].get<std::string>());
        testsupport::awaitTask(notifier->refreshUserSilently());
        ASSERT_TRUE(container.read(authProvider).user->company.has_value());
    }

    /// The backend's answer to a GET of `path`, or null when it has none.
    Json fetch(const QString &path)
    {
        try {
            const auto client = container.read(apiClientProvider);
            return testsupport::awaitTask(client->get(path)).data;
        } catch (const std::exception &) {
            return nullptr;
        }
    }

    /// How many times the backend stand-in answered `method` on exactly `path`.
    qsizetype backendCalls(const QString &method, const QString &path)
    {
        fetch(u"/system/health"_s); // lets the log catch up with earlier requests
        const QStringList lines = backend->log().split(u'\n');
        return std::count_if(lines.begin(), lines.end(), [&](const QString &line) {
            return line.contains(u' ' + method + u' ') && line.contains(path + u' ');
        });
    }

    FabricatorOnboardingScreen *tour()
    {
        return find<FabricatorOnboardingScreen>("fabricatorOnboardingScreen");
    }

    void click(const char *objectName)
    {
        QTest::mouseClick(find<QWidget>(objectName), Qt::LeftButton);
    }

    void goToPage(int page)
    {
        while (tour()->currentPage() < page)
            click("onboardingNext");
    }

    /// What `fabricatorOnboardingCompletedProvider` answers.
    bool completedAsFirstRead()
    {
        EXPECT_TRUE(testsupport::waitUntil(
            [this] { return container.read(fabricatorOnboardingCompletedProvider).hasValue(); }));
        return container.read(fabricatorOnboardingCompletedProvider).valueOr(true);
    }

    [[nodiscard]] std::optional<bool> storedCompletedFlag()
    {
        return preferences().getBool(kFabricatorOnboardingCompletedKey);
    }

    bool waitForLocation(const QString &expected)
    {
        return testsupport::waitUntil([&] { return location() == expected; });
    }

    QString companyId;
};

TEST_F(OnboardingTour, PagesFollowTheButtonsAndTheArrowKeys)
{
    open(u"/fabricator-onboarding"_s);
    auto *position = find<QLabel>("onboardingPosition");
    auto *back = find<ui::IconButton>("onboardingBack");
    auto *next = find<ui::Button>("onboardingNext");
    EXPECT_EQ(position->text(), u"1 / 7"_s);
    EXPECT_FALSE(back->isVisible());
    EXPECT_EQ(next->text(), u"Next"_s);

    click("onboardingNext");
    EXPECT_EQ(position->text(), u"2 / 7"_s);
    EXPECT_TRUE(back->isVisible());
    click("onboardingBack");
    EXPECT_EQ(tour()->currentPage(), 0);

    QTest::keyClick(tour(), Qt::Key_Right);
    QTest::keyClick(tour(), Qt::Key_Right);
    EXPECT_EQ(tour()->currentPage(), 2);
    QTest::keyClick(tour(), Qt::Key_Left);
    EXPECT_EQ(tour()->currentPage(), 1);
    QTest::keyClick(tour(), Qt::Key_Left);
    QTest::keyClick(tour(), Qt::Key_Left);
    EXPECT_EQ(tour()->currentPage(), 0);

    goToPage(4);
    goToPage(5);
    goToPage(6);
    EXPECT_EQ(position->text(), u"7 / 7"_s);
    EXPECT_EQ(next->text(), u"Get Started"_s);
    // Nothing was picked by hand: the list is the tour's suggestion.
    EXPECT_EQ(
        find<QLabel>("onboardingSuggestedPicksHeading")->text(), u"Suggested for your shop"_s);
    EXPECT_EQ(window->findChild<QWidget *>(u"onboardingChosenPicks"_s), nullptr);
    QTest::keyClick(tour(), Qt::Key_Right); // moving on by key never finishes the tour
    EXPECT_EQ(location(), u"/fabricator-onboarding"_s);
}

// The welcome page, the picker, the module switches and the last page, light and dark, at a
// desktop's width and a phone's, for a person to look at.
TEST_F(OnboardingTour, ShowsItsPagesInBothThemesAndWidths)
{
    signIn(Json { { "name", "Oak & Co" } });
    iconsJudged = true; // the steps' accents are fixed colours: a dark theme must still show them
    open(u"/fabricator-onboarding"_s);
    for (const int page : { 0, 4, 5, 6 }) {
        goToPage(page);
        ASSERT_EQ(tour()->currentPage(), page);
        renderAtWidths(u"onboarding-page-"_s + QString::number(page + 1));
    }
}

// A new page comes in from the side it lies on; a press before the slide ends leaves no page
// aside.
TEST_F(OnboardingTour, ANewPageSlidesInFromItsSideAndEndsInPlace)
{
    open(u"/fabricator-onboarding"_s);
    auto *pages = find<QStackedWidget>("onboardingPages");
    click("onboardingNext");
    QWidget *second = pages->currentWidget();
    EXPECT_GT(second->x(), 0);
    click("onboardingNext");
    EXPECT_EQ(second->pos(), QPoint(0, 0));
    click("onboardingBack");
    ASSERT_EQ(pages->currentWidget(), second);
    EXPECT_LT(second->x(), 0);
    testsupport::settleWindow(*window);
    EXPECT_EQ(second->pos(), QPoint(0, 0));
}

TEST_F(OnboardingTour, ThePickerStartsWithTheRecommendedEntriesAndTogglesByMouseAndKey)
{
    open(u"/fabricator-onboarding"_s);
    EXPECT_EQ(tour()->selectedInterests(), kRecommended);
    goToPage(4);
    EXPECT_TRUE(find<ui::Card>("featureTile_workflow")->property("selected").toBool());
    EXPECT_FALSE(find<ui::Card>("featureTile_webhooks")->property("selected").toBool());

    click("featureTile_calendar");
    click("featureTile_webhooks");
    auto *sms = find<ui::Card>("featureTile_sms");
    sms->setFocus();
    QTest::keyClick(sms, Qt::Key_Space);
    click("featureTile_calendar");
    // A key removed and picked again comes last.
    EXPECT_EQ(tour()->selectedInterests(),
        (QStringList { u"workflow"_s, u"document_templates"_s, u"import_data"_s, u"webhooks"_s,
            u"sms"_s, u"calendar"_s }));
    EXPECT_TRUE(find<ui::Card>("featureTile_webhooks")->property("selected").toBool());
    find<QScrollArea>("featurePickerPage")
        ->ensureWidgetVisible(find<QWidget>("featureTile_webhooks"));

    goToPage(6);
    // The closing page lists what the user turned on apart from the recommended entries left
    // on, each in catalogue order.
    const auto rowsOf = [this](const char *group) {
        QStringList rows;
        for (ui::ListTile *row : find<QWidget>(group)->findChildren<ui::ListTile *>())
            rows << row->objectName();
        return rows;
    };
    EXPECT_EQ(find<QLabel>("onboardingChosenPicksHeading")->text(), u"What you picked"_s);
    EXPECT_EQ(rowsOf("onboardingChosenPicks"),
        (QStringList { u"pick_sms"_s, u"pick_calendar"_s, u"pick_webhooks"_s }));
    EXPECT_EQ(
        find<QLabel>("onboardingSuggestedPicksHeading")->text(), u"Suggested for your shop"_s);
    EXPECT_EQ(rowsOf("onboardingSuggestedPicks"),
        (QStringList { u"pick_workflow"_s, u"pick_document_templates"_s, u"pick_import_data"_s }));
}

TEST_F(OnboardingTour, SkippingAtOnceSavesTheRecommendedPicksOnlyAndGoesHome)
{
    signIn(Json { { "name", "Oak & Co" } });
    ASSERT_FALSE(companyId.isEmpty());
    EXPECT_FALSE(completedAsFirstRead());
    open(u"/fabricator-onboarding"_s);

    click("onboardingSkip");
    ASSERT_TRUE(waitForLocation(u"/dashboard"_s)) << location().toStdString();

    const Json stored = fetch(u"/companies/"_s + companyId + u"/settings/onboarding"_s);
    EXPECT_EQ(stored["data"]["feature_interests"],
        Json::parse(R"(["workflow","calendar","document_templates","import_data"])"))
        << stored.dump();
    EXPECT_EQ(backendCalls(u"PUT"_s, u"/companies/"_s + companyId), 0);
    EXPECT_EQ(storedCompletedFlag(), true);
    EXPECT_TRUE(container.read(fabricatorOnboardingNotifierProvider));
    // Readers that asked once keep the answer of the start of the run.
    EXPECT_FALSE(completedAsFirstRead());
}

TEST_F(OnboardingTour, FinishingSendsThePicksAndTheSwitchesKeepingKeysThatHaveNoSwitch)
{
    signIn(Json { { "name", "Oak & Co" }, { "disabled_modules", { "project_card.notes" } } });
    open(u"/fabricator-onboarding"_s);
    goToPage(4);
    click("featureTile_calendar");
    click("featureTile_webhooks");
    goToPage(5);
    EXPECT_TRUE(find<ui::Switch>("moduleSwitch_quotes")->isChecked());
    click("moduleSwitch_quotes");
    click("moduleSwitch_reports");
    click("moduleSwitch_reports");
    goToPage(6);
    click("onboardingNext");
    ASSERT_TRUE(waitForLocation(u"/dashboard"_s)) << location().toStdString();

    const Json stored = fetch(u"/companies/"_s + companyId + u"/settings/onboarding"_s);
    EXPECT_EQ(stored["data"]["feature_interests"],
        Json::parse(R"(["workflow","document_templates","import_data","webhooks"])"))
        << stored.dump();
    const Json company = fetch(u"/companies/"_s + companyId);
    EXPECT_EQ(
        company["data"]["disabled_modules"], Json::parse(R"(["project_card.notes","quotes"])"))
        << company.dump();
    // The user's own menu follows at once.
    EXPECT_EQ(container.read(authProvider).user->company->disabledModules,
        (QStringList { u"project_card.notes"_s, u"quotes"_s }));
}

TEST_F(OnboardingTour, DeselectingEveryPickAndTurningASwitchBackSendsNothing)
{
    signIn(Json { { "name", "Oak & Co" } });
    open(u"/fabricator-onboarding"_s);
    goToPage(4);
    for (const QString &key : kRecommended)
        QTest::mouseClick(
            find<QWidget>(("featureTile_" + key).toLatin1().constData()), Qt::LeftButton);
    goToPage(5);
    click("moduleSwitch_quotes");
    click("moduleSwitch_quotes");
    goToPage(6);
    EXPECT_EQ(window->findChild<QWidget *>(u"onboardingPicks"_s), nullptr);
    click("onboardingNext");
    ASSERT_TRUE(waitForLocation(u"/dashboard"_s)) << location().toStdString();

    EXPECT_EQ(backendCalls(u"PUT"_s, u"/companies/"_s + companyId), 0);
    EXPECT_EQ(backendCalls(u"PUT"_s, u"/companies/"_s + companyId + u"/settings/onboarding"_s), 0);
    EXPECT_EQ(storedCompletedFlag(), true);
}

TEST_F(OnboardingTour, WithoutACompanyNothingIsSavedAndAPickOpensOverTheCompanySetUp)
{
    signIn(std::nullopt);
    open(u"/fabricator-onboarding"_s);
    goToPage(6);
    click("pick_workflow");
    ASSERT_TRUE(waitForLocation(u"/settings/kanban-workflow-designer"_s))
        << location().toStdString();
    ASSERT_TRUE(appRouter->canPop());
    appRouter->pop();
    ASSERT_TRUE(waitForLocation(u"/company/setup"_s)) << location().toStdString();
    EXPECT_EQ(backendCalls(u"PUT"_s, u"/settings/onboarding"_s), 0);
    EXPECT_EQ(storedCompletedFlag(), true);
}

TEST_F(OnboardingTour, AFailedSaveIsToldAndTheTourStays)
{
    signIn(Json { { "name", "Oak & Co" } });
    open(u"/fabricator-onboarding"_s);
    backend.reset(); // every request now fails to connect

    for (int attempt = 0; attempt < 2; ++attempt) {
        if (ui::SnackBar *shown = ui::SnackBar::current(window))
            shown->dismiss();
        ASSERT_TRUE(testsupport::waitUntil([this] { return notice().isEmpty(); }));
        click("onboardingSkip");
        ASSERT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); })) << attempt;
        // The one failure text, the refused save's own words, where the tour once wrapped
        // them in words of its own.
        EXPECT_TRUE(notice().startsWith(u"Failed to save feature interests"_s))
            << notice().toStdString();
        EXPECT_EQ(location(), u"/fabricator-onboarding"_s);
    }
    EXPECT_FALSE(storedCompletedFlag().has_value());
    EXPECT_FALSE(container.read(fabricatorOnboardingNotifierProvider));
}

} // namespace
