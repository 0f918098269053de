// Renders the move dialog and the action results in both themes and the three languages into
// PNG files for people to look at: build/ui-renders/stage-move-*.png. Every text must be readable.

#include "stage_move_fixture.h"

#include "presentation/common/projects/stage_move/action_results_dialog.h"

#include "core/theme/app_theme.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "ui/theme_controller.h"

using namespace Qt::StringLiterals;

namespace movestagerendertest {

using stagemovefixture::Json;

// The name goes into the PNG file name as it stands and, with its hyphens replaced, into the test
// name. Two cases with the same name would overwrite each other's pictures.
struct RenderCase {
    const char *name;
    ui::Brightness brightness;
    QLocale locale;
};

// One preview that fills many kinds of action together. Its ids tie in with other data: u1 and u2
// are members of the fixture's team, while e1 and t1 are the templates that SetUp answers with, so
// an id has to change in both places.
Json richPreview()
{
    // nlohmann reads a brace list as an object when its elements are all pairs that start with a
    // string, so the lists here are spelled out with Json::array to stay arrays.
    return Json { { "email_notification",
                      { { "client_email", "ana.souza@example.com" },
                          { "recipients",
                              Json::array({ { { "email", "ana.souza@example.com" } },
                                  { { "email", "office@example.com" } } }) } } },
        { "send_email",
            { { "subject", "Your kitchen project moved to Quoted" }, { "template_id", "e1" } } },
        { "notify_team",
            { { "recipients",
                Json::array({ { { "member_id", "u1" } }, { { "member_id", "u2" } } }) } } },
        { "scheduled_activities",
            Json::array({ { { "scheduled_date", "2026-12-21" }, { "time", "09:30" },
                              { "title", "Site measurement" }, { "activity_type", "measurement" },
                              { "days_from_now", 3 } },
                { { "scheduled_date", "2026-12-28" }, { "activity_type", "install" },
                    { "days_from_now", 10 } } }) },
        { "update_fields",
            Json::array(
                { { { "field", "priority" }, { "label", "Priority" }, { "value", "high" } } }) },
        { "tasks",
            Json::array(
                { { { "title", "Prepare the quote" } }, { { "title", "Call the client" } } }) },
        { "deposit_request", { { "amount", 1500 }, { "client_email", "ana.souza@example.com" } } },
        { "send_contract", { { "contract_template_id", "t1" } } },
        { "review_request", { { "delay_hours", 48 } } },
        { "quote_info", { { "has_quote", true } } } };
}

class MoveStageRender : public stagemovefixture::StageMoveTest,
                        public testing::WithParamInterface<RenderCase> {
protected:
    // Runs after the fixture's constructor and before the test opens the dialog. The stage's icon
    // and colour and the scripted answers must be in place by then, because openDialog hands the
    // stage over and waits for the preview.
    void SetUp() override
    {
        const RenderCase &c = GetParam();
        testsupport::applyAppTheme(c.brightness == ui::Brightness::Dark);
        language.setLocale(c.locale);
        stage.iconName = u"request_quote"_s;
        stage.colorHex = u"#7E57C2"_s;
        answerPreview(richPreview());
        answer("GET", u"/kanban-stages/contract-templates"_s,
            Json::array(
                { { { "id", "t1" }, { "slug", "std" }, { "name", "Standard contract" } } }));
        answer("GET", u"/kanban-stages/workflow-email-templates"_s,
            Json::array({ { { "id", "e1" }, { "slug", "signed" }, { "name", "Contract sent" },
                { "trigger_event", "contract_sent" } } }));
        answer("GET", u"/projects/p1/travel-info"_s,
            Json { { "available", true }, { "duration_text", "25 min" }, { "distance_miles", 12.4 },
                { "facility_name", "Main workshop" } });
    }
    // Without this, a dark case would leave its theme to the tests that run after it in the same
    // process.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    void save(QWidget *widget, const QString &what)
    {
        // For example, "dialog" in the case "dark-es" is saved as stage-move-dialog-dark-es.png.
        const QString stem = testsupport::renderFolder() + u"/stage-move-"_s + what + u'-'
            + QString::fromLatin1(GetParam().name);
        // A failed save skips the text check below, but the calling test goes on, since
        // ASSERT_TRUE returns from this method alone.
        ASSERT_TRUE(widget->grab().toImage().save(stem + u".png"_s));
        const QStringList unreadable = testsupport::unreadableTexts(widget);
        EXPECT_TRUE(unreadable.isEmpty()) << what.toStdString() << "\n"
                                          << unreadable.join(u'\n').toStdString();
    }
};

TEST_P(MoveStageRender, MoveDialog)
{
    window.resize(1280, 1500);
    openDialog(u"ana.souza@example.com"_s);
    // openDialog waits for the preview alone. The travel line and the contract dropdown are polled
    // for separately, and settle rebuilds the dialog in each round so that they can turn up.
    testsupport::waitUntil([&] {
        settle();
        return find(u"travelLine"_s) && find(u"contractTemplateDropdown"_s);
    });
    settle();
    save(dialog->surface(), u"dialog"_s);
    window.resize(1280, 1900);
    dialog->resize(1280, 1900);
    // Opens the first activity for editing. The settle that follows rebuilds the dialog, so the
    // picture shows the edited state.
    dialog->setEditingActivityIndex(0);
    settle();
    save(dialog->surface(), u"dialog-editing"_s);
}

TEST_P(MoveStageRender, NarrowMoveDialog)
{
    // The window is narrowed before the dialog is built over it. No client e-mail is passed here,
    // unlike in MoveDialog.
    window.resize(500, 1500);
    openDialog();
    testsupport::waitUntil([&] {
        settle();
        return find(u"travelLine"_s) != nullptr;
    });
    settle();
    save(dialog->surface(), u"dialog-narrow"_s);
}

TEST_P(MoveStageRender, ActionResults)
{
    window.resize(1280, 800);
    ActionResultsDialog results(
        { { u"create_activity"_s, u"success"_s, u"Site measurement on Dec 21"_s },
            { u"notify_client"_s, u"skipped"_s, u"Switched off for this move"_s },
            { u"send_email"_s, u"error"_s, u"Not sent: e-mail is not set up"_s },
            { u"create_task"_s, u"success"_s, u"2 tasks created"_s } },
        &window);
    // The qualified call picks the plain widget show even if the class declares its own. It
    // doesn't block as exec would, so the test can go on to take the picture.
    results.QDialog::show();
    QApplication::processEvents();
    save(results.surface(), u"results"_s);
}

INSTANTIATE_TEST_SUITE_P(Themes, MoveStageRender,
    testing::Values(RenderCase { "light-en", ui::Brightness::Light,
                        QLocale(QLocale::English, QLocale::UnitedStates) },
        RenderCase {
            "dark-en", ui::Brightness::Dark, QLocale(QLocale::English, QLocale::UnitedStates) },
        RenderCase {
            "light-pt_BR", ui::Brightness::Light, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase {
            "dark-pt_BR", ui::Brightness::Dark, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "light-es", ui::Brightness::Light, QLocale(QLocale::Spanish, QLocale::Spain) },
        RenderCase { "dark-es", ui::Brightness::Dark, QLocale(QLocale::Spanish, QLocale::Spain) }),
    [](const auto &info) {
        // GoogleTest accepts just letters, digits and underscores in these names, so "light-pt_BR"
        // becomes "light_pt_BR".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace movestagerendertest
