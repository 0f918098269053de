/*
 * Covers the quote widget's settings from stored JSON to the page that edits them. Plain tests
 * check how stored values are read over the defaults, how the responsible user is sent and which
 * template page opens. The page tests run against a scripted HTTP server: replies are set up
 * first, the page loads from them, and control changes are then checked through the bodies of the
 * PUT requests and the embed code. The last tests save pictures of the page.
 */
#include "presentation/features/company/screens/widget/quote_widget_settings.h"
#include "presentation/features/company/widgets/widget/quote_widget_settings_page.h"

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "l10n/localization_scope.h"
#include "presentation/common/projects/kanban_stages_provider.h"

#include "../../../../core/network/network_fixture.h"

#include "support/case_call.h"
#include "support/render_folder.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/snack_bar.h"
#include "ui/theme_controller.h"

#include <nlohmann/json.hpp>

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace quotewidgetsettingstest {

using Json = nlohmann::ordered_json;

// One stored JSON value and the settings that reading it must give.
struct StoredCase {
    const char *name;
    Json stored;
    testsupport::CaseCall<void(QuoteWidgetSettings &)> expected; // changes from the defaults
};

class QuoteWidgetStoredSettings : public testing::TestWithParam<StoredCase> { };

TEST_P(QuoteWidgetStoredSettings, TakeTheStoredValuesAndDefaultTheRest)
{
    QuoteWidgetSettings expected;
    expected.settingsLoaded = true;
    GetParam().expected(expected);
    // Reading starts from default settings, so whatever the JSON does not mention must keep its
    // default.
    const QuoteWidgetSettings read = withStoredSettings({}, GetParam().stored);
    // Fields are compared one by one, so a failure names the setting that differs.
    EXPECT_EQ(read.theme, expected.theme);
    EXPECT_EQ(read.language, expected.language);
    EXPECT_EQ(read.fontFamily, expected.fontFamily);
    EXPECT_EQ(read.hideHeader, expected.hideHeader);
    EXPECT_EQ(read.kanbanStageId, expected.kanbanStageId);
    EXPECT_EQ(read.notifyByEmail, expected.notifyByEmail);
    EXPECT_EQ(read.responsibleUserId, expected.responsibleUserId);
    EXPECT_EQ(read.companyNotification, expected.companyNotification);
    EXPECT_EQ(read.clientConfirmation, expected.clientConfirmation);
}

// A null and an empty font read like a missing key. The notice has no key of its own: a stored
// user id of 15 both switches it on and becomes the text "15".
INSTANTIATE_TEST_SUITE_P(Stored, QuoteWidgetStoredSettings,
    testing::Values(StoredCase { "empty_object", Json::object(), [](QuoteWidgetSettings &) {} },
        StoredCase { "nulls_default",
            Json { { "theme", nullptr }, { "notify_email_user_id", nullptr } },
            [](QuoteWidgetSettings &) {} },
        StoredCase { "responsible_turns_notice_on", Json { { "notify_email_user_id", 15 } },
            [](QuoteWidgetSettings &s) {
                s.notifyByEmail = true;
                s.responsibleUserId = u"15"_s;
            } },
        StoredCase { "empty_font_is_the_website_font", Json { { "font_family", "" } },
            [](QuoteWidgetSettings &) {} },
        StoredCase { "every_key",
            Json { { "theme", "dark" }, { "lang", "pt" }, { "font_family", "Lato" },
                { "hide_header", true }, { "kanban_stage_id", "s3" },
                { "notify_company_enabled", false }, { "notify_client_enabled", false } },
            [](QuoteWidgetSettings &s) {
                s.theme = u"dark"_s;
                s.language = u"pt"_s;
                s.fontFamily = u"Lato"_s;
                s.hideHeader = true;
                s.kanbanStageId = u"s3"_s;
                // Both notices are on by default, so false is the value that proves the stored
                // keys were read.
                s.companyNotification = false;
                s.clientConfirmation = false;
            } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuoteWidgetStoredSettingsFailures, AValueOfTheWrongTypeFails)
{
    // A text in place of a boolean is refused rather than converted, and so is a list in place of
    // the settings object.
    EXPECT_ANY_THROW(withStoredSettings({}, Json { { "hide_header", "yes" } }));
    EXPECT_ANY_THROW(withStoredSettings({}, Json::array()));
}

TEST(QuoteWidgetResponsible, IsSentAsAWholeNumberOrNull)
{
    // The id is held as text but sent as a number: "22" becomes 22. Text that is not a whole
    // number, such as "u-22", becomes null.
    EXPECT_EQ(responsibleUserIdValue(u"22"_s), Json(22));
    EXPECT_EQ(responsibleUserIdValue(u"u-22"_s), Json(nullptr));
}

TEST(QuoteWidgetTemplates, OpenTheFirstTemplateOfTheEventElseTheList)
{
    const auto made = [](const char *id, const char *trigger) {
        WorkflowEmailTemplate t;
        t.id = QString::fromLatin1(id);
        t.triggerEvent = QString::fromLatin1(trigger);
        return t;
    };
    const QList<WorkflowEmailTemplate> templates { made("7", "quote_sent"),
        made("9", "quote_widget_client_confirmation"),
        made("11", "quote_widget_client_confirmation") };
    // Templates 9 and 11 both belong to this event; the earlier one in the list is opened.
    EXPECT_EQ(workflowTemplateLocation(templates, u"quote_widget_client_confirmation"_s),
        u"/settings/workflow-email-templates/form?id=9"_s);
    // None of the templates has this event, so the address is the list's, without a form or an id.
    EXPECT_EQ(workflowTemplateLocation(templates, u"quote_widget_company_notification"_s),
        u"/settings/workflow-email-templates"_s);
}

// Gives the page a container whose HTTP client talks to the scripted server. The replies for the
// team list and for saving are ready from the start; open() adds those that vary by test.
class QuoteWidgetPageTest : public nettest::SharedClientTest {
protected:
    QuoteWidgetPageTest()
    {
        container.overrideWithValue(httpClientProvider, client);
        server.script("GET", u"/api/v1/companies/c1/team"_s,
            testsupport::ScriptedReply::json(200, Json { { "data", Json::array() } }));
        server.script("PUT", u"/api/v1/companies/c1/settings/quote-widget"_s,
            testsupport::ScriptedReply::json(200, Json { { "data", Json::object() } }));
    }

    // Builds a stage in the shape the server sends; the id doubles as the slug.
    static Json stage(const char *id, const char *name, int order, bool active)
    {
        return Json { { "id", id }, { "company_id", "c1" }, { "name", name }, { "slug", id },
            { "sort_order", order }, { "is_active", active } };
    }
    // The page lives inside the window and uses the container, so the window is deleted before the
    // fixture's members and base are destroyed.
    ~QuoteWidgetPageTest() override { delete window; }

    void open(const Json &stored, const QLocale &locale = QLocale(u"en"_s))
    {
        server.script("GET", u"/api/v1/companies/c1/settings/quote-widget"_s,
            testsupport::ScriptedReply::json(200, Json { { "data", stored } }));
        // The member is read here, so a test that wants other stages has to replace it before
        // open().
        server.script("GET", u"/api/v1/kanban-stages"_s,
            testsupport::ScriptedReply::json(200, Json { { "data", stages } }));
        // The replies above are scripted before this point because creating the page starts the
        // loading.
        window = new QWidget;
        new LocalizationScope(window, locale);
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
        window->setPalette(palette);
        auto *layout = new QVBoxLayout(window);
        page = new QuoteWidgetSettingsPage(container, u"c1"_s, true, window);
        layout->addWidget(page);
        window->resize(760, 1900);
        window->show();
        // The flag tells that loading has ended, not that it succeeded; a failed load sets it as
        // well.
        ASSERT_TRUE(testsupport::waitUntil([&] { return page->settings().settingsLoaded; }));
    }

    // The stages have arrived and the page has been told of them.
    void awaitStages()
    {
        // Stages come from a request of their own and may arrive after the settings, so open()
        // alone does not guarantee them.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !container.read(kanbanStagesListProvider).isLoading(); }));
        container.settle();
    }

    // Collects the saves in the order the server received them and leaves out the requests made
    // for loading.
    QList<Json> savedBodies() const
    {
        QList<Json> bodies;
        for (const auto &request : server.requests()) {
            if (request.method == "PUT")
                bodies.append(Json::parse(request.body.toStdString()));
        }
        return bodies;
    }

    // Deliberately out of order, with one inactive stage: by sort order the active ones are "New",
    // then "Lead".
    Json stages = Json::array({ stage("s1", "Lead", 2, true), stage("s2", "Old", 1, false),
        stage("s0", "New", 1, true) });
    QuoteWidgetSettingsPage *page = nullptr;
    QWidget *window = nullptr;
};

TEST_F(QuoteWidgetPageTest, LoadsTheStoredValuesIntoTheControlsAndTheSnippet)
{
    open(Json { { "notify_email_user_id", 15 }, { "hide_header", true } });
    EXPECT_TRUE(window->findChild<ui::Switch *>(u"quoteWidgetNotify"_s)->isChecked());
    EXPECT_TRUE(window->findChild<ui::Switch *>(u"quoteWidgetHideHeader"_s)->isChecked());
    const QString snippet = window->findChild<QLabel *>(u"quoteWidgetSnippet"_s)->text();
    EXPECT_TRUE(snippet.contains(u"data-company-id=\"c1\""_s));
    EXPECT_TRUE(snippet.contains(u"data-notify-email=\"15\""_s));
    // The closing bracket right after this attribute shows that the default padding and radius
    // added no lines.
    EXPECT_TRUE(snippet.contains(u"data-hide-header=\"true\">"_s));
}

TEST_F(QuoteWidgetPageTest, EachChangeSavesItsOwnKeyAndTheColourSavesNothing)
{
    open(Json { { "notify_email_user_id", 15 } });
    // The colour changes the snippet but is not stored, which the count of exactly two saves below
    // confirms.
    page->setPrimaryColor(QColor(0x16, 0xA3, 0x4A));
    EXPECT_TRUE(page->embedCode().contains(u"data-color=\"#16A34A\""_s));

    // The stored user id has switched the notice on, so this click turns it off, and the save
    // clears the id with null.
    window->findChild<ui::Switch *>(u"quoteWidgetNotify"_s)->click();
    window->findChild<ui::Switch *>(u"quoteWidgetClientConfirmation"_s)->click();
    ASSERT_TRUE(testsupport::waitUntil([&] { return savedBodies().size() == 2; }));
    // Each body holds just the changed key, so saving one setting does not overwrite another.
    EXPECT_EQ(savedBodies().at(0), (Json { { "notify_email_user_id", nullptr } }));
    EXPECT_EQ(savedBodies().at(1), (Json { { "notify_client_enabled", false } }));
    EXPECT_FALSE(page->embedCode().contains(u"data-notify-email"_s));
}

TEST_F(QuoteWidgetPageTest, AFailedSaveKeepsTheValueAndSaysSo)
{
    // Scripted after the fixture's accepting reply for the same address, so it comes second in the
    // queue.
    server.script("PUT", u"/api/v1/companies/c1/settings/quote-widget"_s,
        testsupport::ScriptedReply::json(422, Json { { "message", "Nope" } }));
    open(Json::object());
    // The reply scripted first answers the first save; the refusal answers the second.
    auto *hideHeader = window->findChild<ui::Switch *>(u"quoteWidgetHideHeader"_s);
    hideHeader->click();
    // The first save must have reached the server before the next click, so that it takes the
    // accepting reply.
    ASSERT_TRUE(testsupport::waitUntil([&] { return savedBodies().size() == 1; }));
    hideHeader->click();
    hideHeader->click();
    // The refusal reaches the user in the one failure text, the words the settings' store
    // gives a refused save.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        ui::SnackBar *bar = ui::SnackBar::current(window);
        // Compares the start of the message alone, which leaves room for details after it.
        return bar && bar->message().startsWith(u"Failed to update quote widget settings"_s);
    }));
    // The switch starts off, and three clicks make it on, off and on again. The refusal must not
    // undo that last choice.
    EXPECT_TRUE(page->settings().hideHeader);
}

TEST_F(QuoteWidgetPageTest, OnlyActiveStagesAreOfferedAndAnInactiveStoredStageShowsTheDefault)
{
    open(Json { { "kanban_stage_id", "s2" } });
    // This local name hides the fixture's list of stages for the rest of the test.
    auto *stages = window->findChild<ui::Dropdown *>(u"quoteWidgetStage"_s);
    // Three entries are the default and the two active stages; they appear once the stage request
    // is answered.
    ASSERT_TRUE(testsupport::waitUntil([&] { return stages->comboBox()->count() == 3; }));
    EXPECT_EQ(stages->comboBox()->itemText(1), u"New"_s);
    EXPECT_EQ(stages->comboBox()->itemText(2), u"Lead"_s);
    // The stored stage "s2" is inactive and not on offer, so the default entry is selected.
    EXPECT_EQ(stages->currentIndex(), 0);

    // Entry 2 is "Lead", and choosing it must save that stage's id, "s1", not its name or
    // position.
    stages->setCurrentIndex(2);
    ASSERT_TRUE(testsupport::waitUntil([&] { return savedBodies().size() == 1; }));
    EXPECT_EQ(savedBodies().at(0), (Json { { "kanban_stage_id", "s1" } }));
    EXPECT_TRUE(page->embedCode().contains(u"data-stage-id=\"s1\""_s));
}

TEST_F(QuoteWidgetPageTest, ACompanyWithoutActiveStagesHasNoStageRow)
{
    // Replaced before open(), which puts the list into the server's reply.
    stages = Json::array({ stage("s2", "Old", 1, false) });
    open(Json::object());
    // Without this wait, a hidden row could simply mean that the stages had not arrived yet.
    awaitStages();
    EXPECT_FALSE(window->findChild<QWidget *>(u"quoteWidgetStageSection"_s)->isVisible());
}

TEST_F(QuoteWidgetPageTest, AFailedLoadKeepsTheInitialValues)
{
    server.script("GET", u"/api/v1/companies/c1/settings/quote-widget"_s,
        testsupport::ScriptedReply::json(500, Json { { "message", "down" } }));
    // The page is made by hand because open() would script a successful load for the same address.
    window = new QWidget;
    page = new QuoteWidgetSettingsPage(container, u"c1"_s, true, window);
    // The flag turns true after a failure too, so the page leaves its loading state with the
    // default values.
    ASSERT_TRUE(testsupport::waitUntil([&] { return page->settings().settingsLoaded; }));
    EXPECT_EQ(page->settings().theme, u"auto"_s);
    EXPECT_TRUE(page->settings().companyNotification);
}

struct RenderCase {
    const char *name;
    bool dark;
    const char *locale;
};

// The parameter comes in through WithParamInterface because the page fixture already derives from
// testing::Test.
class QuoteWidgetRender : public QuoteWidgetPageTest,
                          public testing::WithParamInterface<RenderCase> {
protected:
    // Restores the light theme, which is shared by the process, when a case ends.
    ~QuoteWidgetRender() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(QuoteWidgetRender, SettingsPage)
{
    // Comes before open(), which takes the window's background from the current theme.
    testsupport::applyAppTheme(GetParam().dark);
    open(Json { { "font_family", "Playfair Display" }, { "hide_header", true } },
        QLocale(QString::fromLatin1(GetParam().locale)));
    // Ensures that the stage row is in the picture instead of depending on when the reply arrives.
    awaitStages();
    // A window that has not come to rest would give a picture caught midway, so the test stops
    // here.
    ASSERT_TRUE(testsupport::settleWindow(*window));
    const QString file = testsupport::renderFolder()
        + u"/quote-widget-%1.png"_s.arg(QString::fromLatin1(GetParam().name));
    EXPECT_TRUE(window->grab().toImage().save(file));
}

// The names use underscores because googletest accepts letters, digits and underscores there. They
// also name the files, such as quote-widget-light_pt_BR.png.
INSTANTIATE_TEST_SUITE_P(Table, QuoteWidgetRender,
    testing::Values(RenderCase { "light_en", false, "en" }, RenderCase { "dark_en", true, "en" },
        RenderCase { "light_pt_BR", false, "pt_BR" }, RenderCase { "dark_pt_BR", true, "pt_BR" },
        RenderCase { "light_es", false, "es" }, RenderCase { "dark_es", true, "es" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotewidgetsettingstest
