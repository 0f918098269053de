/*
 * Checks which sign-off template counts as the one in use, then walks through the document
 * template lists of the settings. The rule itself is tested on plain lists of active flags. The
 * end-to-end tests post templates through the API, open a list, and act on its rows, switch and
 * add button. What the screen did is then compared with the stored settings and with the requests
 * that were sent.
 */
#include "../home_row_click.h"
#include "../settings_screen_fixture.h"

#include "data/models/projects/install_sign_off_template.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/settings/templates/documents/document_template_lists.h"
#include "presentation/features/settings/templates/documents/require_sign_off_card.h"
#include "presentation/features/settings/templates/html_template_form.h"
#include "presentation/features/settings/templates/template_preview_dialog.h"

#include "support/sent_request_log.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/switch.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace documenttemplateliststest {

using settingstest::Json;
using testsupport::waitUntil;

// `active` holds the flags in list order. `inUse` is the expected id, which the test numbers from
// one, or no value when no template is in use. `name` becomes part of the test's name, so it may
// hold letters and digits but no spaces.
struct InUseCase {
    const char *name;
    QList<bool> active;
    std::optional<QString> inUse;
};

class SignOffTemplateInUse : public testing::TestWithParam<InUseCase> { };

TEST_P(SignOffTemplateInUse, IsTheFirstActiveOneInTheListsOrder)
{
    QList<InstallSignOffTemplate> templates;
    for (const bool active : GetParam().active) {
        InstallSignOffTemplate each;
        // The size is read before the append, so the ids run "1", "2", "3" in list order.
        each.id = QString::number(templates.size() + 1);
        each.isActive = active;
        templates.append(each);
    }
    EXPECT_EQ(templateInUse(templates), GetParam().inUse);
}

// In the first case the ids are 1, 2 and 3: 1 is inactive and passed over, 2 is the first active
// one, and 3 is active too but comes later, so "2" is expected.
INSTANTIATE_TEST_SUITE_P(Lists, SignOffTemplateInUse,
    testing::Values(InUseCase { "InactiveActiveActive", { false, true, true }, u"2"_s },
        InUseCase { "NoneActive", { false, false }, std::nullopt },
        InUseCase { "Empty", {}, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

class DocumentTemplateListsEndToEnd : public settingstest::SettingsScreenTest {
protected:
    // The sign-in has to succeed first, as the calendar helpers below dereference the signed-in
    // user and its company.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInToBackend(true)); }

    /// The settings home, then its row `title`, as the user goes.
    void openFromHome(const QString &title, QSize size = { 1280, 720 })
    {
        open(u"/settings"_s, QLocale(QLocale::English), size);
        settingstest::clickHomeRow(window, title);
    }

    // Returns the inner object when the reply is wrapped in "data" and the reply itself otherwise,
    // so callers can read a setting's key directly in both cases.
    Json calendarSettings()
    {
        const QString company = container.read(authProvider).user->company->id;
        const Json reply = testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/companies/"_s + company + u"/settings/calendar"_s))
                               .data;
        return reply.contains("data") ? reply["data"] : reply;
    }

    // Blocks until the request has finished, so a page opened afterwards loads the new value.
    void putCalendarSettings(const Json &settings)
    {
        const QString company = container.read(authProvider).user->company->id;
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/companies/"_s + company + u"/settings/calendar"_s, settings));
    }
};

// From the home's row to a contract's form, whose preview renders the body with the backend's
// sample values.
TEST_F(DocumentTemplateListsEndToEnd, AContractTemplateIsOpenedFromItsListAndPreviewed)
{
    openFromHome(u"Contract Templates"_s);
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<EmptyState *>() && window->findChild<EmptyState *>()->isVisible();
    }));
    EXPECT_FALSE(
        window->findChild<ui::FloatingActionButton *>(u"contractTemplatesAdd"_s)->isVisible())
        << "the empty list offers its own add";

    // Posted through the API while the list is already open, so the screen goes on showing its
    // empty state until it reads again. This template leaves out "is_active" and the next one sets
    // it to false, which gives one row without the inactive mark and one with it.
    const QString id = postedId(u"/contract-templates"_s,
        Json { { "name", "Cabinet agreement" },
            { "body_html", "<p>Between {{company_name}} and {{client_name}}.</p>" } });
    postedId(u"/contract-templates"_s,
        Json {
            { "name", "Old agreement" }, { "body_html", "<p>Old</p>" }, { "is_active", false } });
    // The refresh shortcut reads the list again.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(
        window->findChild<QWidget *>(u"contractTemplatesScreen"_s), Qt::Key_R, Qt::ControlModifier);
    // Filled in by the wait itself, since the row does not exist until the refreshed list has been
    // built.
    QWidget *row = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        row = window->findChild<QWidget *>(u"documentTemplateRow_"_s + id);
        return row != nullptr;
    }));
    EXPECT_FALSE(row->findChild<QWidget *>(u"documentTemplateInactive"_s));
    // Counted over the whole window: together with the check above, the single mark must belong to
    // the other template.
    EXPECT_EQ(window->findChildren<QWidget *>(u"documentTemplateInactive"_s).size(), 1);
    // Without a position QTest would press the centre. This presses a third of the way across at
    // half height, so (300, 30) on a row of 900 by 60.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 3, row->height() / 2));

    HtmlTemplateForm *form = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        form = window->findChild<HtmlTemplateForm *>();
        return form && form->findChild<QWidget *>(u"templateFormPage"_s)->isVisible();
    }));
    TemplatePreviewDialog *dialog = nullptr;
    testsupport::whenShown<TemplatePreviewDialog>(
        [&](TemplatePreviewDialog *shown) { dialog = shown; });
    QTest::mouseClick(form->findChild<QAbstractButton *>(u"templateFormPreview"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog != nullptr; }));
    // The plain text is compared, in which an escaped ampersand of the markup reads as "&" again.
    EXPECT_TRUE(dialog->preview()->browser()->toPlainText().contains(
        u"Between Oak & Co and Maria Santos."_s))
        << dialog->preview()->browser()->toPlainText().toStdString();
}

TEST_F(DocumentTemplateListsEndToEnd, RequiringTheSignOffIsStoredInTheCalendarSettings)
{
    // Starts from a known value, so that the switch is off at first and one click turns it on.
    putCalendarSettings(Json { { "require_install_sign_off", false } });
    postedId(u"/install-sign-off-templates"_s,
        Json { { "name", "Draft sign-off" }, { "body_html", "<p>Draft</p>" },
            { "is_active", false } });
    // Of the three templates the first is inactive and the last two are active, so the mark is
    // expected on this one alone.
    const QString used = postedId(u"/install-sign-off-templates"_s,
        Json { { "name", "Install sign-off" }, { "body_html", "<p>Signed</p>" } });
    postedId(u"/install-sign-off-templates"_s,
        Json { { "name", "Second sign-off" }, { "body_html", "<p>Also</p>" } });
    openFromHome(u"Install Sign-Off Templates"_s);

    ui::Switch *require = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        require = window->findChild<ui::Switch *>(u"requireSignOffSwitch"_s);
        return require && require->isVisible();
    }));
    EXPECT_FALSE(require->isChecked());
    const QList<QWidget *> inUse = window->findChildren<QWidget *>(u"documentTemplateInUse"_s);
    ASSERT_EQ(inUse.size(), 1);
    // Finding one mark is not enough; being inside this row ties it to the right template.
    EXPECT_TRUE(window->findChild<QWidget *>(u"documentTemplateRow_"_s + used)
                    ->isAncestorOf(inUse.first()));
    EXPECT_FALSE(window->findChild<QWidget *>(u"installSignOffNoActiveTemplate"_s));

    // Attached after the set-up, which keeps the PUT of putCalendarSettings() out of the list
    // compared at the end.
    const auto sent = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    QTest::mouseClick(require, Qt::LeftButton);
    // Checked with no wait in between, so the switch has to be disabled by the click itself and
    // not when the reply arrives.
    EXPECT_FALSE(require->isEnabled()) << "one save at a time";
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved successfully"_s))
        << notice().toStdString();
    ASSERT_TRUE(waitUntil([&] { return require->isEnabled(); }));
    EXPECT_TRUE(require->isChecked());
    EXPECT_EQ(calendarSettings()["require_install_sign_off"], true);
    // The switch sends itself only, never the rest of the calendar settings.
    QList<Json> puts;
    // Reads such as the one calendarSettings() has just made are not of interest here, hence the
    // filter on the method.
    for (const auto &request : sent->sent) {
        if (request.method == "PUT")
            puts.append(request.json);
    }
    // Comparing the whole list also catches a second PUT or an extra key. The parentheses around
    // the object keep its comma from splitting the macro's arguments.
    EXPECT_EQ(puts, QList<Json> { (Json { { "require_install_sign_off", true } }) });
}

TEST_F(DocumentTemplateListsEndToEnd, ASignOffListWithNoActiveTemplateSaysSoAndAddsFromItsButton)
{
    postedId(u"/install-sign-off-templates"_s,
        Json { { "name", "Draft sign-off" }, { "body_html", "<p>Draft</p>" },
            { "is_active", false } });
    // The one template is inactive, so the list has a row but none in use. That differs from an
    // empty list, where the add button tested here is hidden.
    open(u"/settings/install-sign-off-templates"_s, QLocale(QLocale::English), { 800, 720 });
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QWidget *>(u"installSignOffNoActiveTemplate"_s); }));
    EXPECT_TRUE(window->findChildren<QWidget *>(u"documentTemplateInUse"_s).isEmpty());
    QTest::mouseClick(
        window->findChild<ui::FloatingActionButton *>(u"installSignOffTemplatesAdd"_s),
        Qt::LeftButton);
    // The location carries no id, which is how the form knows to start a new template.
    ASSERT_TRUE(
        waitUntil([this] { return location() == u"/settings/install-sign-off-templates/form"_s; }));
}

} // namespace documenttemplateliststest
