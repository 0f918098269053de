/*
 * Drives the workflow designer's dialogs and settings sections with mouse and keys, then compares
 * what was stored or sent with what was entered. Tests on the first fixture sign in to a backend,
 * put the widget under test in a host inside the app window and read the result back through the
 * API client. Tests on the second fixture script the server's replies and hold one back with a
 * gate, which leaves time for another edit while a save is in flight. A parameterised fixture
 * reuses the first one's host and helpers to render the pieces in several languages and widths.
 * Saves and dialogs finish asynchronously, so steps wait for a visible sign, such as a notice or a
 * closed dialog, before going on.
 */
#include "../settings_screen_fixture.h"
#include "designer_driving.h"

#include "http/failure.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/features/settings/shared/icon_picker_dialog.h"
#include "presentation/features/settings/workflow_designer/approval/quote_approval_section.h"
#include "presentation/features/settings/workflow_designer/checklist/add_checklist_category_dialog.h"
#include "presentation/features/settings/workflow_designer/checklist/stage_checklist_section.h"
#include "presentation/features/settings/workflow_designer/designer/stage_properties_section.h"
#include "presentation/features/settings/workflow_designer/designer/stage_transitions_section.h"
#include "presentation/features/settings/workflow_designer/stages/add_stage_dialog.h"
#include "presentation/features/settings/workflow_designer/stages/reorder_stages_dialog.h"
#include "presentation/features/settings/workflow_designer/stages/stage_badge.h"
#include "presentation/features/settings/workflow_designer/stages/stage_dialogs.h"

#include "support/shown_child.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/list_tile.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace workflowstagedialogstest {

using designerdriving::dragRow;
using designerdriving::shownDialog;
using settingstest::Json;
using settingstest::ScriptedReply;
using testsupport::waitUntil;

// The designer's stage dialogs and sections over Ana's shop on the backend stand-in, each shown in
// the window in place of the settings page and driven with the mouse.
class WorkflowStageDialogs : public settingstest::SettingsScreenTest {
protected:
    // A fatal assertion inside a helper only returns from that helper. The wrapper here, and the
    // one around the sign-in in showHost, pass the failure on, so no test body runs with a null
    // host.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(showHost(QLocale(QLocale::English), 1280)); }

    // The app is opened on its settings route as usual, then the routed view is hidden and an
    // empty host takes its place in the same window. Signing in comes first because the page and
    // the later API calls need a user, and the window's layout is used only after open().
    void showHost(const QLocale &locale, int width)
    {
        ASSERT_NO_FATAL_FAILURE(signInToBackend(true));
        open(u"/settings"_s, locale, QSize(width, 720));
        appRouter->view()->hide();
        host = new QWidget(window);
        host->setObjectName(u"workflowStageHost"_s);
        window->layout()->addWidget(host);
        new QVBoxLayout(host);
    }

    // Blocks until the GET is done and returns the "data" member of the reply's envelope, so
    // callers index straight into the record or list. The path is relative to the API client,
    // without the "/api/v1" that the scripted tests spell out.
    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // Needs a signed-in user with a company, as both are dereferenced unchecked. The rest must
    // begin with a slash: "/settings/job-workflow" for company 3 gives
    // "/companies/3/settings/job-workflow".
    QString companyPath(const QString &rest)
    {
        return u"/companies/"_s + container.read(authProvider).user->company->id + rest;
    }

    // Asks the backend afresh on each call, so it sees a stage as soon as it is stored. The match
    // is exact and the first hit wins; callers that dereference the result at once count on that
    // stage being there.
    std::optional<Json> stageNamed(const char *name)
    {
        for (const Json &stage : get(u"/kanban-stages"_s)) {
            if (stage.value("name", std::string()) == name)
                return stage;
        }
        return std::nullopt;
    }

    // Takes an id sent as a string or as a number: dump() gives "12" with its quotes for the one
    // and a bare 12 for the other, and removing the quotes makes both the same text.
    static QString idOf(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    // Finds the button by object name below root and waits until it is enabled, since a mouse
    // click on a disabled button does nothing. The button has to exist already, so callers wait
    // for it first where it appears late.
    static void click(QWidget *root, const QString &name)
    {
        auto *button = root->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(waitUntil([button] { return button->isEnabled(); })) << name.toStdString();
        // A button inside a scrolled list is brought into view first, as the user would.
        for (QWidget *parent = button->parentWidget(); parent; parent = parent->parentWidget()) {
            // The walk goes on past the first scroll area, so a button in nested ones is scrolled
            // into view in each of them.
            if (auto *scroll = qobject_cast<QScrollArea *>(parent))
                scroll->ensureWidgetVisible(button);
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The click gives the inner line edit the focus, and the keys then go in at the cursor. Text
    // already in the field is not cleared; a test that wants to replace it selects it first.
    static void type(QWidget *root, const QString &field, const QString &text)
    {
        auto *input = root->findChild<ui::TextField *>(field);
        ASSERT_NE(input, nullptr) << field.toStdString();
        QTest::mouseClick(input->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(input->lineEdit(), text);
    }

    // The window's layout owns the host as a child widget; this pointer only watches it and turns
    // null once it is deleted.
    QPointer<QWidget> host;
};

// Covers two dialogs in a row: the stage made in the first is the one dragged in the second, so
// the reorder half needs the create half to have reached the backend.
TEST_F(WorkflowStageDialogs, AddsSiteSurveyWithColourAndIconThenMovesItAfterDesign)
{
    openAddStageDialog(container, host);
    auto *dialog = shownDialog<AddStageDialog>();
    ASSERT_NE(dialog, nullptr);
    type(dialog, u"addStageName"_s, u"Site survey"_s);
    click(dialog, u"addStageColor_4CAF50"_s);
    click(dialog, u"addStageIcon_square_foot"_s);
    render(u"workflow-add-stage"_s, dialog);
    click(dialog, u"addStageSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Stage created"_s)) << notice().toStdString();
    // The notice and the closing of the dialog are separate events, so both are awaited before the
    // next dialog is looked up.
    ASSERT_TRUE(waitUntil([] { return !testsupport::shownTopLevel<AddStageDialog>(); }));
    const std::optional<Json> survey = stageNamed("Site survey");
    ASSERT_TRUE(survey.has_value());
    EXPECT_EQ((*survey)["color_hex"], "#4CAF50");
    EXPECT_EQ((*survey)["icon_name"], "square_foot");

    // Read again after the create, because the reorder dialog is handed its list of stages and
    // would not show the new one from an older copy.
    QList<KanbanStage> stages;
    for (const Json &stage : get(u"/kanban-stages"_s))
        stages.append(KanbanStage::fromJson(stage));
    openReorderStagesDialog(container, stages, host);
    auto *reorder = shownDialog<ReorderStagesDialog>();
    ASSERT_NE(reorder, nullptr);
    const QString surveyId = idOf(*survey);
    const QString designId = idOf(*stageNamed("Design"));
    const QStringList before = reorder->order();
    // The drag below relies on this position: with Design at index 1, dropping the new stage on
    // the row at index 2 puts it right behind Design.
    ASSERT_EQ(before.indexOf(designId), 1);
    auto *rows = reorder->findChild<QWidget *>(u"reorderStagesRows"_s);
    dragRow(rows, reorder->findChild<QWidget *>(u"reorderStageHandle_"_s + surveyId),
        reorder->findChild<QWidget *>(u"reorderStage_"_s + before.at(2)));
    // The dialog's own order changes with the drag alone; the backend learns of it only through
    // the save button.
    ASSERT_TRUE(waitUntil([&] { return reorder->order().indexOf(surveyId) == 2; }))
        << reorder->order().join(u',').toStdString();
    render(u"workflow-reorder-stages"_s, reorder);
    click(reorder, u"reorderStagesSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Stages reordered"_s)) << notice().toStdString();

    // Inactive and cancelled stages are left out, so one of them lying between the two stages does
    // not break the check for neighbours. A stage without these fields counts as active and not
    // cancelled.
    QStringList stored;
    for (const Json &stage : get(u"/kanban-stages"_s)) {
        if (stage.value("is_active", true) && !stage.value("is_cancelled", false))
            stored.append(idOf(stage));
    }
    EXPECT_EQ(stored.indexOf(surveyId), stored.indexOf(designId) + 1)
        << stored.join(u',').toStdString();
}

// The stand-in takes names of up to 100 characters: a longer one is refused, and the dialog
// stays with what was typed for another try.
TEST_F(WorkflowStageDialogs, ARefusedCreateKeepsTheDialogAndItsInput)
{
    openAddStageDialog(container, host);
    auto *dialog = shownDialog<AddStageDialog>();
    ASSERT_NE(dialog, nullptr);
    // "Site survey " has 12 characters with its trailing space, so nine of them make 108, which is
    // over the limit of 100.
    const QString tooLong = u"Site survey "_s.repeated(9);
    type(dialog, u"addStageName"_s, tooLong);
    click(dialog, u"addStageColor_FF9800"_s);
    click(dialog, u"addStageSave"_s);
    auto *save = dialog->findChild<QAbstractButton *>(u"addStageSave"_s);
    // A notice together with an enabled save button shows that the refused request has been dealt
    // with; looking earlier could find the dialog still busy.
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty() && save->isEnabled(); }))
        << notice().toStdString();
    EXPECT_FALSE(notice().contains(u"Stage created"_s));
    // Compares pointers, so a fresh dialog opened in place of the first one would fail here even
    // with the same input in it.
    ASSERT_EQ(testsupport::shownTopLevel<AddStageDialog>(), dialog);
    EXPECT_EQ(dialog->nameField()->text(), tooLong);
    EXPECT_EQ(dialog->stage()->colorHex, u"#FF9800"_s);
    EXPECT_FALSE(stageNamed("Site survey").has_value());

    // Selecting everything makes the keys replace the 108 characters; typing without it would only
    // add to the name and be refused again.
    dialog->nameField()->lineEdit()->selectAll();
    QTest::keyClicks(dialog->nameField()->lineEdit(), u"Site survey"_s);
    click(dialog, u"addStageSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Stage created"_s)) << notice().toStdString();
    // The colour was picked before the refusal and not touched since, so finding it stored shows
    // the second try sent the kept input.
    EXPECT_EQ((*stageNamed("Site survey"))["color_hex"], "#FF9800");
}

// Builds a category through nested dialogs, saves once and checks every part of the stored
// settings. The name "Delivery check" becomes the key "delivery_check", which the object names and
// the stored maps use; items are addressed by that key and their index from 0.
TEST_F(WorkflowStageDialogs, SavesACategoryWithItemsAndAnswerOptionsOnAStage)
{
    const Json design = *stageNamed("Design");
    auto *section = new StageChecklistSection(container, KanbanStage::fromJson(design), host);
    host->layout()->addWidget(section);
    section->show();
    ASSERT_TRUE(waitUntil(
        [section] { return section->findChild<QAbstractButton *>(u"checklistAddCategory"_s); }));

    click(section, u"checklistAddCategory"_s);
    auto *add = shownDialog<AddChecklistCategoryDialog>();
    ASSERT_NE(add, nullptr);
    type(add, u"checklistCategoryName"_s, u"Delivery check"_s);
    click(add, u"checklistCategoryIcon"_s);
    auto *picker = shownDialog<IconPickerDialog>();
    ASSERT_NE(picker, nullptr);
    // The search narrows the icons to names such as "local_shipping", which contains "ship",
    // before its cell is clicked.
    type(picker, u"iconPickerSearch"_s, u"ship"_s);
    click(picker, u"iconPickerCell_local_shipping"_s);
    render(u"workflow-icon-picker"_s, picker);
    click(picker, u"iconPickerConfirm"_s);
    // The picker lies over the category dialog, so it must be gone before the button below it is
    // clicked.
    ASSERT_TRUE(waitUntil([] { return !testsupport::shownTopLevel<IconPickerDialog>(); }));
    click(add, u"checklistCategoryAdd"_s);
    ASSERT_TRUE(waitUntil([section] {
        return section->findChild<QAbstractButton *>(u"checklistAddItem_delivery_check"_s);
    }));

    for (const QString &item : { u"Count boxes"_s, u"Check hinges"_s }) {
        click(section, u"checklistAddItem_delivery_check"_s);
        auto *prompt = shownDialog<TextPromptDialog>(u"checklistAddItemDialog"_s);
        ASSERT_NE(prompt, nullptr);
        type(prompt, u"textPromptField"_s, item);
        click(prompt, u"textPromptConfirm"_s);
        // Both rounds look for a prompt with the same name. Without this wait the second round
        // could find the first prompt while it is still closing.
        ASSERT_TRUE(waitUntil([] { return !testsupport::shownTopLevel<TextPromptDialog>(); }));
    }
    // Index 1 is the second item, so once its options button exists both items are in the list and
    // index 0 is "Count boxes".
    ASSERT_TRUE(waitUntil([section] {
        return section->findChild<QAbstractButton *>(u"checklistItemOptions_delivery_check-1"_s);
    }));
    click(section, u"checklistItemOptions_delivery_check-0"_s);
    auto *options = shownDialog<TextPromptDialog>(u"checklistItemOptionsDialog"_s);
    ASSERT_NE(options, nullptr);
    auto *lines = options->findChild<QPlainTextEdit *>(u"textPromptLines"_s);
    ASSERT_NE(lines, nullptr);
    QTest::mouseClick(lines->viewport(), Qt::LeftButton);
    // The lines typed are " All there ", an empty one and "Missing". The stored options are
    // expected to be just "All there" and "Missing", so outer spaces are trimmed and blank lines
    // dropped.
    QTest::keyClicks(lines, u" All there "_s);
    QTest::keyClick(lines, Qt::Key_Return);
    QTest::keyClick(lines, Qt::Key_Return);
    QTest::keyClicks(lines, u"Missing"_s);
    click(options, u"textPromptConfirm"_s);
    // The save button exists only while there are unsaved changes. Its appearance shows the
    // options were taken over, and its absence after the save shows that nothing is left to store.
    ASSERT_TRUE(
        waitUntil([section] { return section->findChild<QAbstractButton *>(u"checklistSave"_s); }));
    render(u"workflow-stage-checklist"_s);
    click(section, u"checklistSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved successfully"_s))
        << notice().toStdString();
    ASSERT_TRUE(waitUntil(
        [section] { return !section->findChild<QAbstractButton *>(u"checklistSave"_s); }));

    const Json stored = get(companyPath(u"/settings/job-workflow"_s));
    EXPECT_EQ(stored["checklist_templates"]["delivery_check"],
        Json::array({ "Count boxes", "Check hinges" }));
    // The stage is stored by its id as a string, so the expected value is built as a JSON string
    // too; a number would not compare equal.
    EXPECT_EQ(
        stored["checklist_category_stages"]["delivery_check"], Json(idOf(design).toStdString()));
    EXPECT_EQ(stored["checklist_category_icons"]["delivery_check"], "local_shipping");
    EXPECT_EQ(stored["checklist_item_styles"]["delivery_check"]["Count boxes"]["options"],
        Json::array({ "All there", "Missing" }));
}

// The section on Design has an unsaved category while the orphan dialog puts "touch_up" on
// Design and saves; the section's save must keep that assignment.
TEST_F(WorkflowStageDialogs, AnOrphanAssignedMeanwhileSurvivesTheSectionsSave)
{
    const Json design = *stageNamed("Design");
    const QString designId = idOf(design);
    // Gives "touch_up" items and a place in the order but no entry in checklist_category_stages,
    // which is what makes it an orphan. It has to be stored before the section loads.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(companyPath(u"/settings/job-workflow"_s),
                Json { { "checklist_templates",
                           { { "touch_up", { "Paint exposed edges", "Fill screw holes" } } } },
                    { "checklist_category_order", { "touch_up" } } }));
    auto *section = new StageChecklistSection(container, KanbanStage::fromJson(design), host);
    host->layout()->addWidget(section);
    ASSERT_TRUE(waitUntil(
        [section] { return section->findChild<QAbstractButton *>(u"checklistAddCategory"_s); }));
    click(section, u"checklistAddCategory"_s);
    auto *add = shownDialog<AddChecklistCategoryDialog>();
    ASSERT_NE(add, nullptr);
    type(add, u"checklistCategoryName"_s, u"Site visit"_s);
    click(add, u"checklistCategoryAdd"_s);
    ASSERT_TRUE(
        waitUntil([section] { return section->findChild<QAbstractButton *>(u"checklistSave"_s); }));

    // The section already holds its unsaved "site_visit" at this point, so what it loaded is older
    // than what this dialog is about to store. The stage list passed is empty, yet Design is still
    // expected among the options.
    openOrphanChecklistDialog(container, {}, host);
    ASSERT_TRUE(waitUntil(
        [this] { return window->findChild<QAbstractButton *>(u"orphanAssign_touch_up"_s); }));
    // Each stage is offered on a 28 px disc of its colour, as the designer shows it.
    testsupport::detail::actOnceFound(
        [this, designId]() -> QObject * {
            auto *option = window->findChild<ui::ListTile *>(u"orphanStageOption_"_s + designId);
            return option && option->isVisible() ? option : nullptr;
        },
        [](QObject *found) {
            auto *option = static_cast<ui::ListTile *>(found);
            const auto *disc = option->findChild<StageBadge *>();
            EXPECT_TRUE(disc && disc->isVisible() && disc->size() == QSize(28, 28));
            QTest::mouseClick(option, Qt::LeftButton);
        });
    click(window, u"orphanAssign_touch_up"_s);
    // This widget stands for an empty orphan list, so it shows that the assignment went through
    // before the dialog is closed.
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"orphanChecklistNone"_s); }));
    testsupport::shownTopLevel<ui::Dialog>()->reject();

    click(section, u"checklistSave"_s);
    ASSERT_TRUE(waitUntil(
        [section] { return !section->findChild<QAbstractButton *>(u"checklistSave"_s); }));
    // Both categories must be on Design, with "touch_up" still first and "site_visit" added after
    // it. A section that wrote back only what it had loaded would lose the stage of "touch_up".
    const Json stored = get(companyPath(u"/settings/job-workflow"_s));
    EXPECT_EQ(stored["checklist_category_stages"]["touch_up"], Json(designId.toStdString()));
    EXPECT_EQ(stored["checklist_category_stages"]["site_visit"], Json(designId.toStdString()));
    EXPECT_EQ(stored["checklist_category_order"], Json::array({ "touch_up", "site_visit" }));
    EXPECT_EQ(stored["checklist_templates"]["touch_up"],
        Json::array({ "Paint exposed edges", "Fill screw holes" }));
}

// Sets the rule on screen, then tests its effect through the API: a quote of 1500.00 is over the
// minimum of 1000, so sending it must be refused and leave it a draft.
TEST_F(WorkflowStageDialogs, ApprovalFromOneThousandHoldsBackALargerQuote)
{
    auto *section = new QuoteApprovalSection(container, host);
    host->layout()->addWidget(section);
    section->show();
    ASSERT_TRUE(waitUntil(
        [section] { return section->findChild<QAbstractButton *>(u"quoteApprovalRequired"_s); }));
    click(section, u"quoteApprovalRequired"_s);
    type(section, u"quoteApprovalMinimum"_s, u"1000"_s);
    EXPECT_EQ(section->findChild<ui::TextField *>(u"quoteApprovalMinimum"_s)->text(), u"1000"_s);
    render(u"workflow-quote-approval"_s);
    click(section, u"quoteApprovalSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Workflow settings saved successfully"_s))
        << notice().toStdString();
    const Json stored = get(companyPath(u"/settings/quote-workflow"_s));
    EXPECT_EQ(stored["approval_required"], true);
    // JSON numbers are compared by value, so this holds whether the backend returns 1000 or
    // 1000.0.
    EXPECT_EQ(stored["min_amount_for_approval"], 1000);

    const auto client = container.read(apiClientProvider);
    const Json customer = testsupport::awaitTask(
        client->post(
            u"/clients"_s, Json { { "name", "Tom Hill" }, { "email", "tom@example.com" } }))
                              .data["data"];
    // The amounts add up: 2 × 700.25 is 1400.50, and 99.50 of tax brings the total to 1500.00.
    const Json quote = testsupport::awaitTask(
        client->post(u"/quotes"_s,
            Json { { "client_id", customer["id"] },
                { "line_items",
                    Json::array({ Json { { "name", "Tall pantry P2484" }, { "qty", 2 },
                        { "unit_price", 700.25 }, { "total", 1400.50 } } }) },
                { "subtotal", 1400.50 }, { "tax", 99.50 }, { "total", 1500.00 } }))
                           .data["data"];
    // awaitTask throws http::Failure for the refusal, and the response is kept for the checks
    // below. If the quote were sent after all, this would stay empty and the assertion on it would
    // fail.
    std::optional<http::Response> refused;
    try {
        testsupport::awaitTask(client->post(u"/quotes/"_s + idOf(quote) + u"/send"_s,
            Json { { "send_pdf", false }, { "send_link", true } }));
    } catch (const http::Failure &failure) {
        refused = failure.response();
    }
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->statusCode, 422);
    EXPECT_EQ(refused->data.value("error_code", std::string()), "approval_required");
    EXPECT_EQ(get(u"/quotes/"_s + idOf(quote))["status"], "draft");
}

// Takes the plain settings fixture rather than the one with the host, because each test must
// script its replies before the app opens. The sections go straight into the window's layout.
class WorkflowSavesInFlight : public settingstest::SettingsScreenTest { };

// The Brazilian shop's approval rule is saved while Ana already turns on the automatic order;
// that second change is not what went out, so it stays unsaved once the first save succeeds.
TEST_F(WorkflowSavesInFlight, AnEditDuringTheSaveStaysUnsaved)
{
    signInScripted();
    const QString path = u"/api/v1/companies/3/settings/quote-workflow"_s;
    const Json stored { { "approval_required", true }, { "approver_roles", { "owner", "admin" } },
        { "min_amount_for_approval", 1500.0 }, { "notify_channels", { "push", "email" } },
        { "auto_approve_below", 250.75 }, { "auto_create_order_on_acceptance", false } };
    server.script("GET", path, ScriptedReply::json(200, authtest::envelope(stored)));
    // Shared between the test and the scripted reply: the server receives the PUT at once but does
    // not answer until the test opens the gate.
    const auto gate = std::make_shared<testsupport::ReplyGate>();
    // The reply repeats the old settings whatever was sent, so the checks below read the request's
    // body instead of fetching the settings again.
    server.script("PUT", path, ScriptedReply::json(200, authtest::envelope(stored)).heldBy(gate));
    open(u"/settings"_s, QLocale(u"pt_BR"_s), QSize(1280, 720));
    appRouter->view()->hide();
    auto *section = new QuoteApprovalSection(container, window);
    window->layout()->addWidget(section);
    ASSERT_TRUE(waitUntil(
        [section] { return section->findChild<ui::TextField *>(u"quoteApprovalMinimum"_s); }));
    // 1500.0 is shown the Brazilian way, with a point for thousands and a comma for decimals. The
    // check on the sent body then proves it is read back as 1500.0 and not as 1.5.
    EXPECT_EQ(
        section->findChild<ui::TextField *>(u"quoteApprovalMinimum"_s)->text(), u"1.500,00"_s);

    // The owner is among the loaded approver roles, so this click takes the role out and leaves
    // only "admin" to be sent.
    QTest::mouseClick(
        section->findChild<QAbstractButton *>(u"quoteApproverRole_owner"_s), Qt::LeftButton);
    QTest::mouseClick(
        section->findChild<QAbstractButton *>(u"quoteApprovalSave"_s), Qt::LeftButton);
    // Once the PUT has reached the server its body is fixed. Clicking any earlier could let the
    // second change slip into the first save.
    ASSERT_TRUE(waitUntil([this] {
        return std::ranges::any_of(
            server.requests(), [](const auto &r) { return r.method == "PUT"; });
    }));
    QTest::mouseClick(
        section->findChild<QAbstractButton *>(u"quoteAutoCreateOrder"_s), Qt::LeftButton);
    gate->open();
    ASSERT_TRUE(waitForNoticeContaining(u"sucesso"_s)) << notice().toStdString();

    const auto put
        = std::ranges::find_if(server.requests(), [](const auto &r) { return r.method == "PUT"; });
    const Json sent = put->json();
    EXPECT_EQ(sent["approver_roles"], Json::array({ "admin" }));
    EXPECT_EQ(sent["min_amount_for_approval"], 1500.0);
    EXPECT_EQ(sent["auto_approve_below"], 250.75);
    // The switch was turned on after the request left, so the body must still carry false, and the
    // save button must stay to offer the rest.
    EXPECT_EQ(sent["auto_create_order_on_acceptance"], false);
    auto *save = section->findChild<QAbstractButton *>(u"quoteApprovalSave"_s);
    EXPECT_TRUE(save->isVisible() && save->isEnabled());
}

// A stage's properties and its allowed transitions are saved while Ana changes them again: the
// later change is not what went out, so it stays to be saved once the save succeeds.
TEST_F(WorkflowSavesInFlight, AStagesPropertiesAndTransitionsChangedWhileSavingStayUnsaved)
{
    signInScripted();
    // Null for allowed_transitions means no restriction, so both other stages start out allowed.
    // Clicking stage 3 therefore removes it, and the save sends just "4".
    const Json designJson { { "id", "2" }, { "name", "Design" }, { "slug", "design" },
        { "company_id", "3" }, { "sort_order", 1 }, { "is_active", true },
        { "allowed_transitions", nullptr } };
    const Json quotedJson { { "id", "3" }, { "name", "Quoted" }, { "slug", "quoted" },
        { "company_id", "3" }, { "sort_order", 2 }, { "is_active", true } };
    const Json approvedJson { { "id", "4" }, { "name", "Approved" }, { "slug", "approved" },
        { "company_id", "3" }, { "sort_order", 3 }, { "is_active", true } };
    server.script("GET", u"/api/v1/kanban-stages"_s,
        ScriptedReply::json(
            200, authtest::envelope(Json::array({ designJson, quotedJson, approvedJson }))));
    // Both sections save to the same stage path, so this one gate holds back both replies until
    // all four edits are made.
    const auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("PATCH", u"/api/v1/kanban-stages/2"_s,
        ScriptedReply::json(200, authtest::envelope(designJson)).heldBy(gate));
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 900));
    appRouter->view()->hide();
    const KanbanStage design = KanbanStage::fromJson(designJson);
    const QList<KanbanStage> stages { design, KanbanStage::fromJson(quotedJson),
        KanbanStage::fromJson(approvedJson) };
    auto *properties = new StagePropertiesSection(container, design, window);
    auto *transitions = new StageTransitionsSection(container, design, stages, window);
    window->layout()->addWidget(properties);
    window->layout()->addWidget(transitions);
    // Counts the saves that have arrived so far. Waiting for 1 and then 2 also fixes the order of
    // the requests, which the checks on sent[0] and sent[1] depend on.
    const auto patches = [this] {
        return std::ranges::count_if(
            server.requests(), [](const auto &r) { return r.method == "PATCH"; });
    };

    QTest::mouseClick(
        properties->findChild<QWidget *>(u"stagePropertiesDefault"_s), Qt::LeftButton);
    QTest::mouseClick(properties->findChild<QWidget *>(u"stagePropertiesSave"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return patches() == 1; }));
    QTest::mouseClick(properties->findChild<QWidget *>(u"stagePropertiesFinal"_s), Qt::LeftButton);

    QTest::mouseClick(transitions->findChild<QWidget *>(u"stageTransition_3"_s), Qt::LeftButton);
    QTest::mouseClick(transitions->findChild<QWidget *>(u"stageTransitionsSave"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return patches() == 2; }));
    // Changes the selection again after ["4"] has gone out, so what is on screen no longer matches
    // what is being saved.
    QTest::mouseClick(transitions->findChild<QWidget *>(u"stageTransition_4"_s), Qt::LeftButton);
    gate->open();
    ASSERT_TRUE(waitForNoticeContaining(u"Transitions updated successfully"_s));

    std::vector<Json> sent;
    for (const auto &request : server.requests()) {
        if (request.method == "PATCH")
            sent.push_back(request.json());
    }
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["is_default"], true);
    EXPECT_EQ(sent[0]["is_final"], false);
    EXPECT_EQ(sent[1]["allowed_transitions"], Json::array({ "4" }));
    // A section that took the success reply as covering its present state would hide or disable
    // its button here, and the later click would be lost.
    for (QWidget *save : { properties->findChild<QWidget *>(u"stagePropertiesSave"_s),
             transitions->findChild<QWidget *>(u"stageTransitionsSave"_s) }) {
        ASSERT_NE(save, nullptr);
        EXPECT_TRUE(save->isVisible() && save->isEnabled()) << save->objectName().toStdString();
    }
}

struct LookCase {
    // Used in picture names and, with its dash replaced, in test names. It must be two letters, a
    // dash and the width, and be unique among the cases.
    const char *name;
    const char *locale;
    int width;
};

class WorkflowStageDialogsLook : public WorkflowStageDialogs,
                                 public testing::WithParamInterface<LookCase> {
protected:
    // Replaces the base set-up instead of calling it, so the app is opened once, in the case's own
    // language and width.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            showHost(QLocale(QString::fromLatin1(GetParam().locale)), GetParam().width));
    }

    // Puts the piece and the case together, so no case overwrites another's picture: "reorder" in
    // case "pt-800" gives "workflow-reorder-pt-800".
    QString picture(const char *piece) const
    {
        return u"workflow-"_s + QString::fromLatin1(piece) + u'-'
            + QString::fromLatin1(GetParam().name);
    }
};

// Every dialog and section of the stage dialogs and sections, with a checklist that has a category
// on Design, one on no stage and one whose stage is gone.
TEST_P(WorkflowStageDialogsLook, ShowsEveryPieceReadably)
{
    const Json design = *stageNamed("Design");
    const std::string designId = idOf(design).toStdString();
    // Only delivery_check is given a stage; the other two categories have none, and
    // final_walkthrough has no items either. Its list is written as Json::array() because empty
    // braces would become null, not an empty array.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(companyPath(u"/settings/job-workflow"_s),
                Json { { "checklist_templates",
                           { { "delivery_check", { "Count boxes", "Check hinges for soft close" } },
                               { "touch_up", { "Paint exposed edges" } },
                               { "final_walkthrough", Json::array() } } },
                    { "checklist_category_order",
                        { "delivery_check", "touch_up", "final_walkthrough" } },
                    { "checklist_category_stages", { { "delivery_check", designId } } },
                    { "checklist_category_icons", { { "delivery_check", "local_shipping" } } },
                    { "checklist_item_styles",
                        { { "delivery_check",
                            { { "Count boxes",
                                { { "options", { "All there", "Missing" } } } } } } } } }));
    QList<KanbanStage> stages;
    for (const Json &stage : get(u"/kanban-stages"_s))
        stages.append(KanbanStage::fromJson(stage));

    openAddStageDialog(container, host);
    auto *add = shownDialog<AddStageDialog>();
    ASSERT_NE(add, nullptr);
    // Looks for the label in the case's own language, so a dialog that ignored the locale would
    // fail here and not just look wrong in the picture.
    EXPECT_TRUE(testsupport::showsLabel(
        *add, texts::color(AppLocalizations(QLocale(QString::fromLatin1(GetParam().locale))))));
    render(picture("add-stage"), add);
    add->reject();
    // The orphan dialog below is looked up by the general ui::Dialog type, so each earlier dialog
    // must be gone before the next one opens.
    ASSERT_TRUE(waitUntil([] { return !testsupport::shownTopLevel<AddStageDialog>(); }));

    openReorderStagesDialog(container, stages, host);
    auto *reorder = shownDialog<ReorderStagesDialog>();
    ASSERT_NE(reorder, nullptr);
    render(picture("reorder"), reorder);
    reorder->reject();
    ASSERT_TRUE(waitUntil([] { return !testsupport::shownTopLevel<ReorderStagesDialog>(); }));

    openOrphanChecklistDialog(container, stages, host);
    // Waits for a category row and not just for the dialog, so the picture does not show it before
    // its content has arrived.
    ASSERT_TRUE(waitUntil([] {
        auto *dialog = testsupport::shownTopLevel<ui::Dialog>();
        return dialog && dialog->findChild<QWidget *>(u"orphanCategory_touch_up"_s);
    }));
    auto *orphans = testsupport::shownTopLevel<ui::Dialog>();
    render(picture("orphans"), orphans);
    orphans->reject();
    ASSERT_TRUE(waitUntil([] { return !testsupport::shownTopLevel<ui::Dialog>(); }));

    // Lives on the stack, so it is opened with open(), which returns at once where exec() would
    // block, and is closed before the function ends.
    IconPickerDialog picker(u"local_shipping"_s, window);
    picker.open();
    render(picture("icon-picker"), &picker);
    picker.reject();

    // Both sections start without a parent; the column's layout and then the scroll area take them
    // over, so deleting the host deletes them as well.
    auto *checklist = new StageChecklistSection(container, KanbanStage::fromJson(design));
    auto *approval = new QuoteApprovalSection(container);
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->addWidget(checklist);
    layout->addWidget(approval);
    layout->addStretch(1);
    auto *scroll = new QScrollArea;
    // Lets the column follow the width of the view, so the 800 px cases show the sections laid out
    // narrow instead of cut off.
    scroll->setWidgetResizable(true);
    scroll->setWidget(column);
    host->layout()->addWidget(scroll);
    ASSERT_TRUE(waitUntil([&] {
        return checklist->findChild<QWidget *>(u"checklistCategory_delivery_check"_s)
            && approval->findChild<QAbstractButton *>(u"quoteApprovalRequired"_s);
    }));
    // Turns the approval rule on so that the picture shows the section in that state. The click
    // helper also scrolls the button into view, so the picture is taken from that position.
    click(approval, u"quoteApprovalRequired"_s);
    render(picture("sections"));
}

// GoogleTest allows only letters, digits and underscores in these names, so the dash at index 2 is
// replaced: "en-1280" becomes "en_1280".
INSTANTIATE_TEST_SUITE_P(Languages, WorkflowStageDialogsLook,
    testing::Values(LookCase { "en-1280", "en_US", 1280 }, LookCase { "en-800", "en_US", 800 },
        LookCase { "pt-1280", "pt_BR", 1280 }, LookCase { "pt-800", "pt_BR", 800 },
        LookCase { "es-1280", "es_ES", 1280 }, LookCase { "es-800", "es_ES", 800 }),
    [](const auto &info) { return std::string(info.param.name).replace(2, 1, "_"); });

} // namespace workflowstagedialogstest
