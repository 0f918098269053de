/*
 * Tests the HTML template form from its smallest parts up to whole flows. It starts with the plain
 * functions that wrap a body, size the preview and group variables, then puts the variables panel,
 * the variable strip and the form in small windows without a backend. The last tests push the form
 * over a list page in a router and talk to the test backend. There workflowEmailForm() supplies
 * the load, save and preview callbacks, which share one loaded template, while the form
 * contributes the name, body and active flag.
 */
#include "../settings_screen_fixture.h"

#include "core/errors/app_exception.h"

#include "core/navigation/router_of.h"
#include "core/utils/provider_future.h"
#include "data/labels/template_document.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/html/safe_rich_text_edit.h"
#include "presentation/common/templates/workflow_email_template_provider.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/templates/html_template_form.h"
#include "presentation/features/settings/templates/template_form_scaffold.h"
#include "presentation/features/settings/templates/template_preview_dialog.h"
#include "presentation/features/settings/templates/trigger_variables_panel.h"
#include "presentation/features/settings/templates/variable_strip.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace htmltemplateformtest {

using settingstest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

// ---- The pieces on their own ----

TEST(WrapTemplateHtml, PutsTheBodyUnchangedIntoThePlainDocument)
{
    // The body holds a bare ampersand and a placeholder: neither may be escaped or filled in on
    // the way.
    const QString document = wrapTemplateHtml(u"<p>Hi {{client_name}} & co</p>"_s);
    EXPECT_TRUE(
        document.startsWith(u"<!DOCTYPE html>\n<html>\n<head>\n  <meta charset=\"utf-8\">\n"_s));
    EXPECT_TRUE(document.contains(
        u"    body { font-family: -apple-system, BlinkMacSystemFont, 'Segoe UI', Roboto, sans-serif; margin: 12px; color: #1a1a1a; }\n"_s));
    // Pins the end of the document to the character, so no blank or line break may come between
    // the body element and the template's own markup.
    EXPECT_TRUE(
        document.endsWith(u"</head>\n<body><p>Hi {{client_name}} & co</p></body>\n</html>\n"_s));
}

struct SizeCase {
    QSize window;
    QSize content;
};

class PreviewDialogSize : public testing::TestWithParam<SizeCase> { };

TEST_P(PreviewDialogSize, TakesItsShareOfTheWindow)
{
    EXPECT_EQ(templatePreviewContentSize(GetParam().window), GetParam().content);
}

// The sizes fit 85% of the window's width, capped at 900, by 75% of its height. For 800 by 600
// that is 680 by 450; for a width of 2000 it would be 1700, so the cap applies. A width of 1059
// gives 900.15 and so sits right at the cap.
INSTANTIATE_TEST_SUITE_P(Windows, PreviewDialogSize,
    testing::Values(SizeCase { { 2000, 1000 }, { 900, 750 } },
        SizeCase { { 800, 600 }, { 680, 450 } }, SizeCase { { 1059, 700 }, { 900, 525 } }));

struct GroupCase {
    const char *name;
    int group;
};

class VariableGroups : public testing::TestWithParam<GroupCase> { };

// Each variable falls in exactly one group, by the start of its name.
TEST_P(VariableGroups, TakeEachVariableByTheStartOfItsName)
{
    const QString name = QString::fromLatin1(GetParam().name);
    const TemplateVariableList one { { name, u"a variable"_s } };
    // Asks all the groups and not just the expected one, so a variable that turned up in two
    // groups, or in none, would fail. For "client_name" the sizes have to be 0, 1, 0 and 0.
    for (int group = 0; group < triggervariables::kGroupCount; ++group)
        EXPECT_EQ(
            triggervariables::filterGroup(one, group).size(), group == GetParam().group ? 1 : 0)
            << GetParam().name << " in group " << group;
}

// The prefix includes its underscore and is case-sensitive. That is why "Client_name",
// "clientname" and "company" end up in group 3, which takes whatever the other groups do not.
INSTANTIATE_TEST_SUITE_P(Names, VariableGroups,
    testing::Values(GroupCase { "company_name", 0 }, GroupCase { "current_year", 0 },
        GroupCase { "client_name", 1 }, GroupCase { "project_code", 2 },
        GroupCase { "quote_number", 2 }, GroupCase { "invoice_number", 3 },
        GroupCase { "stage_name", 3 }, GroupCase { "Client_name", 3 },
        GroupCase { "clientname", 3 }, GroupCase { "company", 3 }));

TEST(VariableGroups, KeepTheMapsOrderAndTakeAnIndexPastTheLastAsTheEventGroup)
{
    const TemplateVariableList variables { { u"stage_name"_s, u"Stage"_s },
        { u"client_name"_s, u"Client"_s }, { u"payment_amount"_s, u"Amount"_s },
        { u"due_date"_s, u"Due"_s } };
    // "client_name" belongs to group 1 and drops out; the remaining three keep their order, so
    // "due_date" moves from index 3 to index 2.
    const TemplateVariableList events = triggervariables::filterGroup(variables, 3);
    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events.at(0).first, u"stage_name"_s);
    EXPECT_EQ(events.at(2).first, u"due_date"_s);
    // An index outside 0 to 3, on either side, gives the same result as the last group and not an
    // empty list.
    EXPECT_EQ(triggervariables::filterGroup(variables, 7), events);
    EXPECT_EQ(triggervariables::filterGroup(variables, -1), events);
}

// `chosen` is the group the user picked and `shown` the one that is displayed, with no value when
// there are no variables at all.
struct ShownCase {
    const char *name;
    TemplateVariableList variables;
    int chosen;
    std::optional<int> shown;
};

class ShownGroup : public testing::TestWithParam<ShownCase> { };

TEST_P(ShownGroup, IsTheChosenOneWhenItHasVariables)
{
    EXPECT_EQ(
        triggervariables::shownGroup(GetParam().variables, GetParam().chosen), GetParam().shown);
}

// When the chosen group is empty another one with variables takes its place: group 0 gives way to
// 1 when there are client variables alone, and group 3 gives way to 0 when there are company
// variables alone.
INSTANTIATE_TEST_SUITE_P(Cases, ShownGroup,
    testing::Values(ShownCase { "OnlyClientVariables", { { u"client_name"_s, u""_s } }, 0, 1 },
        ShownCase { "ChosenEventGroupHasSome",
            { { u"company_name"_s, u""_s }, { u"stage_name"_s, u""_s } }, 3, 3 },
        ShownCase { "ChosenEventGroupHasNone", { { u"company_name"_s, u""_s } }, 3, 0 },
        ShownCase { "NoVariables", {}, 0, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// A window in English to hold a piece, as a page would.
class PieceWindow : public testing::Test {
protected:
    // The column gives the window the layout that the tests add their piece to; without it
    // window.layout() would be null.
    PieceWindow()
    {
        new LocalizationScope(&window, QLocale(QLocale::English));
        window.resize(700, 600);
        ui::column(&window, 0);
    }
    // Searches the whole tree below the window by object name and gives null when nothing matches,
    // so the tests use it to check absence too.
    template <typename T> T *child(const QString &name) const
    {
        return window.findChild<T *>(name);
    }

    // Widgets added to the window's layout become its children and are destroyed with it, so the
    // tests do not delete what they create.
    QWidget window;
};

// The first event has variables in groups 0, 1 and 3, the second in group 1 alone. Switching from
// one to the other therefore takes a chosen group 3 away and brings it back.
const TriggerEventVariables kEvents {
    { u"stage_changed"_s,
        { { u"company_name"_s, u"The company's name"_s }, { u"client_name"_s, u"The client"_s },
            { u"stage_name"_s, u"The stage reached"_s } } },
    { u"quote_sent"_s, { { u"client_name"_s, u"The client"_s } } },
};

TEST_F(PieceWindow, TheVariablesPanelFollowsTheEventAndRemembersTheChosenGroup)
{
    QStringList inserted;
    auto *panel = new TriggerVariablesPanel({ .hint = &texts::clickToInsertVariable,
        .onInsert = [&](const QString &name) { inserted << name; } });
    window.layout()->addWidget(panel);
    window.show();
    // The event is set before there is any data, which leaves the panel in its loading state until
    // setVariables() is called.
    panel->setTriggerEvent(u"stage_changed"_s);
    EXPECT_TRUE(child<QWidget>(u"triggerVariablesLoading"_s));

    panel->setVariables(state::AsyncValue<TriggerEventVariables>::data(kEvents));
    ASSERT_TRUE(waitUntil([&] { return child<ui::Chip>(u"triggerVariableGroup-3"_s); }));
    QTest::mouseClick(child<ui::Chip>(u"triggerVariableGroup-3"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return child<ui::Chip>(u"triggerVariable-stage_name"_s); }));
    // "client_name" is among this event's variables but belongs to group 1, so it must not show
    // while group 3 is chosen.
    EXPECT_FALSE(child<ui::Chip>(u"triggerVariable-client_name"_s));
    QTest::mouseClick(child<ui::Chip>(u"triggerVariable-stage_name"_s), Qt::LeftButton);
    EXPECT_EQ(inserted, QStringList { u"stage_name"_s }) << "the bare name; the form adds braces";

    // An event with client variables only: the Client group shows, chosen or not.
    panel->setTriggerEvent(u"quote_sent"_s);
    ASSERT_TRUE(waitUntil([&] { return child<ui::Chip>(u"triggerVariable-client_name"_s); }));
    EXPECT_FALSE(child<ui::Chip>(u"triggerVariableGroup-0"_s));
    EXPECT_TRUE(child<ui::Chip>(u"triggerVariableGroup-1"_s)->isChecked());
    // The fallback changes what is displayed and not what was chosen. The choice stays at 3, which
    // is why group 3 opens again below as soon as the event has variables for it.
    EXPECT_EQ(panel->selectedGroup(), 3);
    panel->setTriggerEvent(u"stage_changed"_s);
    ASSERT_TRUE(waitUntil([&] { return child<ui::Chip>(u"triggerVariable-stage_name"_s); }));
    EXPECT_TRUE(child<ui::Chip>(u"triggerVariableGroup-3"_s)->isChecked());

    // An event the backend does not know shows no card at all.
    panel->setTriggerEvent(u"moon_landing"_s);
    EXPECT_FALSE(panel->isVisible());
    // Passes both when the card has been removed and when it is still there but hidden; existence
    // is tested first so that a null is not dereferenced.
    EXPECT_FALSE(child<QWidget>(u"triggerVariablesCard"_s)
        && child<QWidget>(u"triggerVariablesCard"_s)->isVisible());

    // The panel was hidden for the unknown event. A failed read must bring it back, or the user
    // would not learn that the variables could not be loaded.
    panel->setVariables(state::AsyncValue<TriggerEventVariables>::error(
        std::make_exception_ptr(AppException(u"The server did not answer."_s, 503))));
    ASSERT_TRUE(waitUntil([&] { return child<ErrorState>(u"triggerVariablesError"_s); }));
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(PieceWindow, TheVariableStripFiltersByItsTabsAndShowsNoResults)
{
    QStringList inserted;
    // Each tab is a label with the name prefix it filters by. No tab here has the prefix
    // "company_", so "company_name" cannot be reached in this strip even though it is in the data.
    auto *strip = new VariableStrip({ { u"Client"_s, u"client_"_s }, { u"Quote"_s, u"quote_"_s } },
        [&](const QString &name) { inserted << name; });
    window.layout()->addWidget(strip);
    window.show();
    EXPECT_TRUE(child<QWidget>(u"variableStripLoading"_s));
    strip->setVariables(state::AsyncValue<TemplateVariableList>::data({}));
    EXPECT_FALSE(strip->isVisible()) << "an empty map shows no strip";

    // Data that arrives after an empty map has to bring the hidden strip back.
    strip->setVariables(state::AsyncValue<TemplateVariableList>::data(
        { { u"client_name"_s, u"The client"_s }, { u"company_name"_s, u"The company"_s } }));
    ASSERT_TRUE(waitUntil([&] { return child<ui::Chip>(u"variableChip-client_name"_s); }));
    EXPECT_EQ(child<ui::Chip>(u"variableChip-client_name"_s)->toolTip(), u"The client"_s);
    EXPECT_FALSE(child<ui::Chip>(u"variableChip-company_name"_s));
    QTest::mouseClick(child<QAbstractButton>(u"variableTab-1"_s), Qt::LeftButton);
    // The strip stays up with a message when one tab has no match, whereas it hid itself when
    // there were no variables at all. Its tabs must remain usable, as the way back to the Client
    // tab below needs them.
    ASSERT_TRUE(waitUntil([&] { return child<QLabel>(u"variableStripNoResults"_s); }));
    EXPECT_EQ(child<QLabel>(u"variableStripNoResults"_s)->text(), u"No results"_s);
    QTest::mouseClick(child<QAbstractButton>(u"variableTab-0"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return child<ui::Chip>(u"variableChip-client_name"_s); }));
    QTest::mouseClick(child<ui::Chip>(u"variableChip-client_name"_s), Qt::LeftButton);
    EXPECT_EQ(inserted, QStringList { u"client_name"_s });

    // The strip hides on a failure, unlike the variables panel, which shows an error state in its
    // place.
    strip->setVariables(state::AsyncValue<TemplateVariableList>::error(
        std::make_exception_ptr(AppException(u"The server did not answer."_s, 503))));
    EXPECT_FALSE(strip->isVisible()) << "the editor stays usable without the strip";
}

// `sidePane` is the expected width of the side pane in pixels. It is read for two columns only, so
// the 0 of the one-column case is not compared with anything.
struct LayoutCase {
    int width;
    bool twoColumns;
    int sidePane;
};

class HtmlTemplateFormLayout : public testing::TestWithParam<LayoutCase> { };

TEST_P(HtmlTemplateFormLayout, StandsBesideItsPaneFromNineHundredWide)
{
    state::Container container;
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    // The configuration has no template id, so this is a new template and no backend is needed.
    auto *form = new HtmlTemplateForm(container, { .bodyLabel = &texts::emailBody }, &window);
    ui::column(&window, 0, { form });
    window.resize(GetParam().width, 700);
    window.show();
    // The columns depend on the form's own width, so the checks wait until the layout has given it
    // the full width of the window.
    ASSERT_TRUE(waitUntil([&] { return form->width() == GetParam().width; }));
    EXPECT_EQ(form->isTwoColumns(), GetParam().twoColumns);
    if (GetParam().twoColumns)
        EXPECT_EQ(
            form->findChild<QWidget *>(u"htmlTemplateSidePane"_s)->width(), GetParam().sidePane);
    EXPECT_FALSE(form->findChild<QWidget *>(u"templateFormPreview"_s))
        << "a new template has no preview of the backend's";
}

// 899 and 900 stand on either side of the switch to two columns. The pane is 520 wide at both 900
// and 1000, and has grown to 960 at 2000.
INSTANTIATE_TEST_SUITE_P(Widths, HtmlTemplateFormLayout,
    testing::Values(LayoutCase { 899, false, 0 }, LayoutCase { 900, true, 520 },
        LayoutCase { 1000, true, 520 }, LayoutCase { 2000, true, 960 }));

// A new template: a body of blanks is not saved, markup without text is; the preview card of a
// narrow page folds away and back.
TEST_F(PieceWindow, ANewTemplateNeedsANameAndABody)
{
    state::Container container;
    QList<HtmlTemplateFormValues> saves;
    HtmlTemplateFormConfig config { .bodyLabel = &texts::emailBody };
    // Records the values in place of a store. The co_return is needed although there is nothing to
    // wait for, because it is what makes the lambda a coroutine that yields the Task. For a new
    // template the form must pass no id.
    config.saveTemplate = [&saves](state::Scope &, std::optional<QString> id,
                              HtmlTemplateFormValues values) -> QCoro::Task<void> {
        EXPECT_FALSE(id.has_value());
        saves.append(values);
        co_return;
    };
    auto *form = new HtmlTemplateForm(container, std::move(config));
    window.layout()->addWidget(form);
    window.show();
    auto *save = form->findChild<SaveButtonBar *>(u"templateFormSaveBar"_s)->button();

    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(saves.isEmpty()) << "no name";
    QTest::keyClicks(
        form->findChild<ui::TextField *>(u"htmlTemplateName"_s)->lineEdit(), u"Welcome"_s);
    // The name is filled in by now, so the body is the one thing left that can hold the save back.
    form->editor()->setHtml(u"  \n "_s);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_TRUE(saves.isEmpty()) << "a body of blanks";
    form->editor()->setHtml(u"<p></p>"_s);
    // The switch starts on, so a single click makes the saved template inactive.
    QTest::mouseClick(form->findChild<ui::Switch *>(u"htmlTemplateActive"_s), Qt::LeftButton);
    QTest::mouseClick(save, Qt::LeftButton);
    // Waiting for exactly one save also confirms that the two refused clicks did not leave one
    // behind to arrive late.
    ASSERT_TRUE(waitUntil([&] { return saves.size() == 1; }));
    EXPECT_EQ(saves.first().name, u"Welcome"_s);
    // The markup comes back just as it was set, and not as the rich text editor would write it
    // out.
    EXPECT_EQ(saves.first().bodyHtml, u"<p></p>"_s);
    EXPECT_FALSE(saves.first().isActive);
    // The keyboard's save saves as the bar does.
    QApplication::setActiveWindow(&window);
    // A shortcut goes by the active window and its focus, so both are settled before the key is
    // pressed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit *name = form->findChild<ui::TextField *>(u"htmlTemplateName"_s)->lineEdit();
    name->setFocus();
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    // The second save needs no further edit: the form is still open and its values are still valid
    // after the first.
    ASSERT_TRUE(waitUntil([&] { return saves.size() == 2; }));

    auto *toggle = form->findChild<QAbstractButton *>(u"htmlTemplatePreviewToggle"_s);
    QWidget *preview = form->findChild<QWidget *>(u"htmlTemplateInlinePreview"_s);
    EXPECT_TRUE(preview->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(preview->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(preview->isVisible());
}

// ---- The form against the backend stand-in ----

// What a host page gives the form for a workflow e-mail: the store's reads and writes, and the
// trigger variables panel of the template's event.
HtmlTemplateFormConfig workflowEmailForm(state::Scope &scope, std::optional<QString> id)
{
    // Shared by the three callbacks below. The load fills it, and the save and the preview take
    // from it the subject and the trigger event, which the form does not edit. Until a load has
    // succeeded it holds a default-constructed template, so the other two depend on the load
    // having come first.
    auto loaded = std::make_shared<WorkflowEmailTemplate>();
    HtmlTemplateFormConfig config;
    config.templateId = std::move(id);
    config.bodyLabel = &texts::emailBody;
    config.leaveTo = u"/list"_s;
    // Builds the panel when the form asks for it, with the form's own insert callback. The scope
    // is captured by reference and so has to outlive the form.
    config.variables = VariablesPane { [&scope](auto insert, bool inForm) -> QWidget * {
        auto *panel = new TriggerVariablesPanel(
            { .hint = &texts::clickToInsertVariable, .onInsert = insert, .inForm = inForm });
        panel->setTriggerEvent(u"stage_changed"_s);
        // Ties the watch to the panel's life. The callback holds a raw pointer to the panel, so it
        // must not be called after the panel is destroyed.
        state::keepUntilDestroyed(panel,
            state::watch(scope, triggerEventVariablesProvider, panel,
                [panel](const auto &value) { panel->setVariables(value); }));
        return panel;
    } };
    config.loadTemplate
        = [loaded](state::Scope &scope, QString id) -> QCoro::Task<HtmlTemplateFormValues> {
        *loaded = co_await readProviderFuture(scope, workflowEmailTemplateByIdProvider(id));
        co_return HtmlTemplateFormValues { loaded->name, loaded->bodyHtml, loaded->isActive };
    };
    config.saveTemplate = [loaded](state::Scope &scope, std::optional<QString> id,
                              HtmlTemplateFormValues values) -> QCoro::Task<void> {
        const auto store = scope.notifier(workflowEmailTemplateProvider);
        // Passes the new values and then the ones that were loaded. Subject and trigger event are
        // the same in both, so a save from this form leaves them as they were. The id is
        // dereferenced, so this configuration is for existing templates and not for new ones.
        co_await store->updateTemplate(*id,
            { .name = values.name,
                .subject = loaded->subject,
                .bodyHtml = values.bodyHtml,
                .triggerEvent = loaded->triggerEvent,
                .isActive = values.isActive },
            { .name = loaded->name,
                .subject = loaded->subject,
                .bodyHtml = loaded->bodyHtml,
                .triggerEvent = loaded->triggerEvent,
                .isActive = loaded->isActive });
    };
    config.openPreview
        = [loaded](QWidget *context, state::Scope &scope, QString body) -> QCoro::Task<void> {
        const auto store = scope.notifier(workflowEmailTemplateProvider);
        // The page can be closed while the backend renders. The guarded pointer turns null in that
        // case, where a raw one would dangle after the co_await.
        const QPointer<QWidget> view(context);
        const std::optional<Json> rendered = co_await store->previewTemplate(
            { .bodyHtml = body, .subject = loaded->subject, .triggerEvent = loaded->triggerEvent });
        // Stops when the page is gone or when there is no rendering to show; no dialog opens in
        // either case.
        if (!view || !rendered)
            co_return;
        auto *subject = new QLabel(QString::fromStdString(rendered->value("subject", "")));
        subject->setObjectName(u"templatePreviewSubject"_s);
        // As plain text, a subject with "<" or "&" in it is shown as written and not read as
        // markup.
        subject->setTextFormat(Qt::PlainText);
        TemplatePreviewDialog::open(
            wrapTemplateHtml(QString::fromStdString(rendered->value("body_html", ""))), subject,
            view);
    };
    return config;
}

class HtmlTemplateFormEndToEnd : public settingstest::SettingsScreenTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInToBackend(true)); }

    // The default body has a gap before its comma, "Hello , your", into which the first test
    // inserts a variable. The subject holds two variables of its own, so that its rendering can be
    // checked as well.
    QString storedTemplate(const char *body = "<p>Hello , your kitchen moved.</p>")
    {
        return postedId(u"/workflow-email-templates"_s,
            Json { { "name", "Stage update" }, { "subject", "{{company_name}}: {{stage_name}}" },
                { "body_html", body }, { "trigger_event", "stage_changed" } });
    }

    /// Opens the list, then pushes the form of `id` over it, in a window of `size`.
    HtmlTemplateForm *openForm(const QString &id, QSize size = { 1280, 720 },
        const QLocale &locale = QLocale(QLocale::English))
    {
        // Takes the base's window, or the one of an earlier call, with all its widgets before the
        // router is replaced below. The last test calls this six times in a row.
        delete window;
        window = new QWidget;
        window->resize(size);
        new LocalizationScope(window, locale);
        const router::PageBuilder list
            = [](const router::RouteState &) -> QWidget * { return new QLabel(u"list"_s); };
        // The id comes from the query of the pushed location, so "/form?id=7" builds a form that
        // loads template 7.
        const router::PageBuilder form = [this](const router::RouteState &state) -> QWidget * {
            return new HtmlTemplateForm(
                container, workflowEmailForm(container, state.queryParameters.value(u"id"_s)));
        };
        router::RouterOptions options;
        options.initialLocation = u"/list"_s;
        appRouter = std::make_unique<router::Router>(
            std::vector<router::Route> {
                { .path = u"/list"_s, .builder = list }, { .path = u"/form"_s, .builder = form } },
            options);
        attachRouter(*appRouter);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(appRouter->view());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // A new holder for each call. A push left unfinished by an earlier call keeps its own
        // holder and cannot write its answer into this one.
        pushed = std::make_shared<std::optional<QVariant>>();
        // The lambda captures nothing on purpose: its closure is a temporary that ends with this
        // statement, while parameters are copied into the coroutine and live as long as it does.
        // The task starts at once and goes on after its Task object is dropped, so the test
        // continues while the push waits for the page to close.
        [](router::Router *router, QString id,
            std::shared_ptr<std::optional<QVariant>> result) -> QCoro::Task<void> {
            *result = co_await router->push(u"/form?id="_s + id);
        }(appRouter.get(), id, pushed);
        EXPECT_TRUE(waitUntil([this] { return window->findChild<HtmlTemplateForm *>(); }));
        return window->findChild<HtmlTemplateForm *>();
    }

    Json stored(const QString &id)
    {
        return awaitTask(
            container.read(apiClientProvider)->get(u"/workflow-email-templates/"_s + id))
            .data["data"];
    }

    // The answer of the pushed form page. The inner optional is empty as long as the page is open,
    // and holds the result once it has closed.
    std::shared_ptr<std::optional<QVariant>> pushed;
};

TEST_F(HtmlTemplateFormEndToEnd, LoadsInsertsAVariableAtTheCaretPreviewsAndSaves)
{
    const QString id = storedTemplate();
    HtmlTemplateForm *form = openForm(id);
    ASSERT_TRUE(form);
    ASSERT_TRUE(
        waitUntil([&] { return form->findChild<QWidget *>(u"templateFormPage"_s)->isVisible(); }));
    EXPECT_EQ(form->findChild<ui::TextField *>(u"htmlTemplateName"_s)->text(), u"Stage update"_s);
    EXPECT_TRUE(form->isTwoColumns());

    // The caret after "Hello ", then the variable's chip in the side pane.
    SafeRichTextEdit *edit = form->editor()->textEdit();
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    // "Hello " is six characters long, so six steps from the start put the caret between the space
    // and the comma.
    for (int step = 0; step < 6; ++step)
        QTest::keyClick(edit, Qt::Key_Right);
    ASSERT_TRUE(
        waitUntil([&] { return form->findChild<ui::Chip *>(u"triggerVariableGroup-1"_s); }));
    // Group 1 holds the names starting with "client_", so its chip has to be chosen before the one
    // for the first name exists.
    QTest::mouseClick(form->findChild<ui::Chip *>(u"triggerVariableGroup-1"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [&] { return form->findChild<ui::Chip *>(u"triggerVariable-client_first_name"_s); }));
    QTest::mouseClick(
        form->findChild<ui::Chip *>(u"triggerVariable-client_first_name"_s), Qt::LeftButton);
    // The panel hands over the bare name and the form adds the braces. The text around the caret
    // must not change.
    EXPECT_EQ(edit->toPlainText(), u"Hello {{client_first_name}}, your kitchen moved."_s);
    EXPECT_TRUE(waitUntil([&] {
        return form->findChild<HtmlPreviewWidget *>(u"htmlTemplateSidePreview"_s)
            ->browser()
            ->toPlainText()
            .contains(u"Hello {{client_first_name}}, your kitchen"_s);
    })) << "the live preview follows the edit";

    // The backend's rendering, with its sample values escaped, in the sanitised preview.
    TemplatePreviewDialog *dialog = nullptr;
    testsupport::whenShown<TemplatePreviewDialog>(
        [&](TemplatePreviewDialog *shown) { dialog = shown; });
    QTest::mouseClick(form->findChild<QAbstractButton *>(u"templateFormPreview"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog != nullptr; }));
    // The subject was stored as "{{company_name}}: {{stage_name}}" and arrives filled in. The form
    // has no part in it: it comes from the loaded template by way of the preview callback.
    EXPECT_EQ(dialog->findChild<QLabel *>(u"templatePreviewSubject"_s)->text(),
        u"Oak & Co: Installation"_s);
    EXPECT_TRUE(
        dialog->preview()->browser()->toPlainText().contains(u"Hello Maria, your kitchen moved."_s))
        << dialog->preview()->browser()->toPlainText().toStdString();
    // For a window of 1280 by 720 that is 900 by 540: 85% of the width would be 1088, which is
    // over the cap, and 75% of 720 is 540.
    EXPECT_EQ(dialog->content()->size(), templatePreviewContentSize(window->size()));
    QTest::mouseClick(
        dialog->findChild<QAbstractButton *>(u"templatePreviewClose"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); }));

    QTest::mouseClick(
        form->findChild<SaveButtonBar *>(u"templateFormSaveBar"_s)->button(), Qt::LeftButton);
    // The answer comes when the page closes, so it has to be there before the next line
    // dereferences the optional.
    ASSERT_TRUE(waitUntil([this] { return pushed->has_value(); }));
    EXPECT_EQ(**pushed, QVariant(true)) << "the page closes answering true";
    EXPECT_TRUE(waitForNoticeContaining(u"Template updated successfully"_s));
    const Json saved = stored(id);
    EXPECT_NE(
        saved["body_html"].get<std::string>().find("Hello {{client_first_name}}, your kitchen"),
        std::string::npos)
        << saved.dump();
    // An unchanged subject shows that the save sent back the loaded one, and neither an empty one
    // nor the rendered text of the preview.
    EXPECT_EQ(saved["subject"], "{{company_name}}: {{stage_name}}");
}

TEST_F(HtmlTemplateFormEndToEnd, AFailedLoadShowsTheFailureAndARetryAndNoSave)
{
    // Stored although the form does not open it, so that the end of the test can check that the
    // failure left it alone.
    const QString id = storedTemplate();
    // Another template's id, which the stand-in does not know.
    HtmlTemplateForm *form = openForm(u"90909"_s);
    ASSERT_TRUE(form);
    ASSERT_TRUE(waitUntil(
        [&] { return form->findChild<ErrorState *>(u"templateFormError"_s)->isVisible(); }));
    EXPECT_FALSE(form->findChild<SaveButtonBar *>(u"templateFormSaveBar"_s)->isVisible());
    // With an id the preview button exists and is merely hidden, whereas the form of a new
    // template does not have one at all.
    EXPECT_FALSE(form->findChild<QWidget *>(u"templateFormPreview"_s)->isVisible());
    // The save shortcut saves nothing either.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The key goes to the error state because it is the visible part of the form.
    QTest::keyClick(
        form->findChild<QWidget *>(u"templateFormError"_s), Qt::Key_S, Qt::ControlModifier);
    testsupport::settleLayouts();
    // A save that went through would have closed the page and filled in the answer.
    EXPECT_FALSE(pushed->has_value());

    // Taken just before the click and compared with "more than" afterwards, so the test does not
    // depend on how many reads the first load made.
    const qsizetype tries = backend->log().count(u"GET /api/v1/workflow-email-templates/90909"_s);
    auto *retry = form->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_TRUE(retry) << "a failure that may pass is offered a retry";
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        return backend->log().count(u"GET /api/v1/workflow-email-templates/90909"_s) > tries;
    }));
    // The id is still unknown, so the retry fails as well and the form must come back to its error
    // state and not stay in loading.
    ASSERT_TRUE(waitUntil(
        [&] { return form->findChild<ErrorState *>(u"templateFormError"_s)->isVisible(); }));
    EXPECT_EQ(stored(id)["name"], "Stage update");
}

TEST_F(HtmlTemplateFormEndToEnd, APageClosedWhileItsTemplateLoadsTakesNoAnswer)
{
    const QString id = storedTemplate();
    // The space at the end closes the id: without it, a search for template 1 would also match a
    // line about template 12.
    const QString read = u"GET /api/v1/workflow-email-templates/"_s + id + u' ';
    ASSERT_TRUE(openForm(id));
    // The read has to have reached the backend before the window goes; deleted earlier, the form
    // might not have asked for anything yet.
    ASSERT_TRUE(waitUntil([&] { return backend->log().contains(read); }));
    delete window;
    // Lets pending events run with the form already destroyed, so an answer that still reached for
    // it would show up within this test.
    testsupport::settleLayouts();
    EXPECT_EQ(stored(id)["name"], "Stage update");
}

// Pictures of the form beside its variables and of the preview, in both themes, in each
// language, wide and narrow; every text on them can be read.
TEST_F(HtmlTemplateFormEndToEnd, TheFormAndThePreviewReadInEachLanguageThemeAndWidth)
{
    // Two variables of the event, a bold one among them, and three paragraphs give the preview
    // both values and formatting to draw.
    const QString id = storedTemplate("<p>Hello {{client_first_name}},</p><p>your kitchen "
                                      "moved to <strong>{{stage_name}}</strong>.</p><p>"
                                      "{{company_name}}</p>");
    for (const char *language : { "en", "pt_BR", "es" }) {
        for (const QSize size : { QSize(1280, 720), QSize(800, 720) }) {
            HtmlTemplateForm *form = openForm(id, size, QLocale(QString::fromLatin1(language)));
            ASSERT_TRUE(form);
            // Waits for the variables as well as the page, or the picture could show the panel
            // still loading.
            ASSERT_TRUE(waitUntil([&] {
                return form->findChild<QWidget *>(u"templateFormPage"_s)->isVisible()
                    && form->findChild<ui::Chip *>(u"triggerVariable-company_name"_s);
            }));
            // Gives names such as "html-template-form-pt_BR-800", so the six forms do not
            // overwrite each other's pictures.
            const QString name = u"html-template-form-"_s + QString::fromLatin1(language) + u'-'
                + QString::number(size.width());
            render(name);
            // The scroll area is looked up at both widths but is visible in the one-column layout
            // alone: 800 is below the 900 at which the side pane appears, 1280 is above it.
            if (auto *narrow = form->findChild<QScrollArea *>(u"htmlTemplateNarrowScroll"_s);
                narrow->isVisible()) {
                // The variables and the preview under the form's cards.
                for (TriggerVariablesPanel *panel : form->findChildren<TriggerVariablesPanel *>())
                    if (panel->isVisible())
                        narrow->ensureWidgetVisible(panel, 0, 0);
                // The scrolling has to take effect before the second picture, which would
                // otherwise repeat the first.
                testsupport::settleLayouts();
                render(name + u"-end"_s);
            }
            TemplatePreviewDialog *dialog = nullptr;
            testsupport::whenShown<TemplatePreviewDialog>(
                [&](TemplatePreviewDialog *shown) { dialog = shown; });
            QTest::mouseClick(
                form->findChild<QAbstractButton *>(u"templateFormPreview"_s), Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return dialog != nullptr; }));
            render(u"template-preview-"_s + QString::fromLatin1(language) + u'-'
                    + QString::number(size.width()),
                dialog);
            // Closes the dialog directly and not by its button. It must be gone before the next
            // round, where openForm() deletes the window it was opened from.
            dialog->done(0);
            ASSERT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); }));
        }
    }
}

} // namespace htmltemplateformtest
