#include "designer_driving.h"
#include "designer_screen_fixture.h"

#include "data/models/projects/crm_workflow_settings.h"
#include "data/models/projects/kanban_stage.h"
#include "http/failure.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/checklist/project_checklist_card.h"
#include "presentation/common/notifications/notification_preview_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/features/settings/workflow_designer/checklist/add_checklist_category_dialog.h"
#include "presentation/features/settings/workflow_designer/designer/restore_stages_dialog.h"
#include "presentation/features/settings/workflow_designer/diagnostics/workflow_diagnostics.h"
#include "presentation/features/settings/workflow_designer/stages/add_stage_dialog.h"
#include "presentation/features/settings/workflow_designer/stages/reorder_stages_dialog.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/pickers/time_picker.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeZone>
#include <QVBoxLayout>

#include <iostream>

namespace workflowdesignertest {

using designerdriving::dragRow;
using designerdriving::shownChild;
using designerdriving::shownDialog;
using designerdriving::typeInto;

// The whole road of a shop's workflow: a stage of its own with its moves, actions, checklist and
// the rule that brings accepted quotes to it, then a quote held for approval, accepted by the
// client and landing there with what the stage does, and the stage kept, a deleted one back and
// the defaults restored, the diagnostics following each change. The stand-in's clock stands
// still, so that "two days on" is a fixed day.
class WorkflowRoad : public WorkflowDesignerTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper leaves just that helper, so the macro is needed to stop
        // SetUp as well. GoogleTest then skips the test body.
        ASSERT_NO_FATAL_FAILURE(signInToBackend(true));
        ASSERT_TRUE(backend->setClock(kNow));
    }

    Json api(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        const auto client = container.read(apiClientProvider);
        try {
            // GET, PUT and PATCH are told apart by name, and any other method is sent as POST. The
            // body is not used for a GET.
            const Json reply = method == "GET" ? testsupport::awaitTask(client->get(path)).data
                : method == "PUT"   ? testsupport::awaitTask(client->put(path, body)).data
                : method == "PATCH" ? testsupport::awaitTask(client->patch(path, body)).data
                                    : testsupport::awaitTask(client->post(path, body)).data;
            // Replies that wrap their content in "data" are unwrapped here, so callers index the
            // record directly. A reply without that key is returned whole.
            return reply.contains("data") ? reply["data"] : reply;
        } catch (const http::Failure &failure) {
            // Said here, since a refusal the road expects is caught by the caller.
            std::cerr << method.toStdString() << ' ' << path.toStdString() << ": "
                      << (failure.response() ? failure.response()->data.dump() : failure.what())
                      << '\n';
            // The failure goes on to the caller after being printed, which lets EXPECT_THROW check
            // a refusal, while an unexpected one ends the test with its reason already in the
            // output.
            throw;
        }
    }

    static QString idText(const Json &record)
    {
        // Works for ids of either kind: the number 17 dumps as 17, the text "ab" dumps with
        // quotes, which are removed. The result fits both paths and object names.
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    QString companyPath(const char *settings)
    {
        // Needs a signed-in user with a company, as both are read without a check.
        return u"/companies/"_s + container.read(authProvider).user->company->id + u"/settings/"_s
            + QString::fromLatin1(settings);
    }

    // The titles the diagnostics show now, in their order; empty when all is well.
    QStringList shownFindings() const
    {
        QStringList titles;
        // findChildren also returns labels that are hidden, so the list can lag behind a change.
        // It is read directly only after diagnosticsFollow has seen the new state.
        for (const QLabel *title : window->findChildren<QLabel *>(u"diagnosticTitle"_s))
            titles.append(title->text());
        return titles;
    }

    // What the diagnostics find in the stages and rules the stand-in holds now.
    QStringList storedFindings()
    {
        QList<KanbanStage> shown;
        for (const Json &stage : stages())
            shown.append(KanbanStage::fromJson(stage));
        // Stages and rules are read afresh from the server and parsed with the application's own
        // models, so the expectation does not depend on what the screen holds in memory.
        const CrmWorkflowSettings settings
            = CrmWorkflowSettings::fromJson(api("GET", companyPath("crm-workflow")));
        QStringList titles;
        // Runs the same diagnostics as the screen, in English so that the titles can be compared.
        // No activity types are passed, so a rule for a type that is gone would not be expected
        // here.
        for (const DiagnosticItem &item :
            runWorkflowDiagnostics(shown, settings.automaticTransitions, AppLocalizations(u"en"_s)))
            titles.append(item.title);
        return titles;
    }

    // The section shows what the stored workflow holds after the change just made.
    testing::AssertionResult diagnosticsFollow()
    {
        // The expected titles are fetched once, before the waiting starts. The change must
        // therefore already be stored when this is called, which is why callers first wait for the
        // notice of the save. When a change alters no title, the check succeeds at once.
        const QStringList expected = storedFindings();
        if (waitUntil([&] { return shownFindings() == expected; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
            << "shown: " << shownFindings().join(u" | "_s).toStdString()
            << "\nstored: " << expected.join(u" | "_s).toStdString();
    }

    // Uses fatal assertions, so it returns nothing, and callers wrap it to stop on a failure. The
    // card is looked up anew on each try, and the pointer left by the last try is the visible one
    // used below.
    void chooseRuleTarget(const char *event, const QString &slug)
    {
        QWidget *card = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            card = window->findChild<QWidget *>(u"transitionRule_"_s + QString::fromLatin1(event));
            return card && card->isVisible();
        }));
        designerdriving::pickStageInSheet(card->findChild<ui::Chip *>(u"ruleTarget"_s), slug);
    }

    void openPanelSection(const QString &tile)
    {
        auto *section = panel()->findChild<ui::ExpansionTile *>(tile);
        ASSERT_NE(section, nullptr) << tile.toStdString();
        // A click on the header toggles the section, so one that is already open must be left
        // alone or it would close.
        if (!section->isExpanded())
            QTest::mouseClick(section->header(), Qt::LeftButton);
    }

    QString projectStage(const QString &project)
    {
        // A project without a stage makes the conversion to text throw, which ends the test
        // instead of comparing with an empty slug.
        return QString::fromStdString(
            api("GET", u"/projects/"_s + project)["kanban_stage"]["slug"].get<std::string>());
    }

    // Tom accepts the quote through the link he was sent, as his browser posts it.
    void acceptByLink(const QString &quote)
    {
        const QString url = QString::fromStdString(
            api("POST", u"/quotes/"_s + quote + u"/share-link"_s)["url"].get<std::string>());
        // A network manager of its own, apart from the application's API client, so the request
        // carries none of the session of the signed-in user. The link alone must be enough.
        QNetworkAccessManager network;
        QNetworkRequest request((QUrl(url + u"/approve"_s)));
        request.setHeader(
            QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
        // In form encoding the plus sign stands for a space, so the signer is "Tom Hill".
        QNetworkReply *reply = network.post(request, QByteArray("signer_name=Tom+Hill"));
        ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200)
            << reply->readAll().toStdString();
        reply->deleteLater();
    }

    // Two days on from this is 2026-03-12, the date checked on the activity later. The time of day
    // differs from the 09:00 chosen in the action, so the two cannot be confused.
    const QDateTime kNow { QDate(2026, 3, 10), QTime(14, 30), QTimeZone::utc() };
};

TEST_F(WorkflowRoad, AStageOfItsOwnTakesTheAcceptedQuotesProjectWithWhatItDoes)
{
    // Rui joins the shop: the survey is his, and he approves what Ana quotes.
    const QString company = container.read(authProvider).user->company->id;
    api("POST", u"/companies/"_s + company + u"/team/create-with-user"_s,
        Json { { "name", "Rui Costa" }, { "email", "rui@shop.com" }, { "password", "rui-secret-1" },
            { "role", "admin" }, { "facility_ids", Json::array() } });
    // Signs Rui in through a separate request and keeps his token for the approval later. The
    // application itself stays signed in as before.
    const Json signedIn = sendToBackend("POST", u"/auth/login"_s,
        Json { { "email", "rui@shop.com" }, { "password", "rui-secret-1" } }, {});
    // Kept as raw JSON, so that it compares equal with the ids in stored records whether those are
    // numbers or text.
    const Json rui = signedIn["data"]["user"]["id"];
    // The placeholder in the subject is what the mail check near the end relies on: it looks for
    // the subject with the project's title filled in.
    api("POST", u"/workflow-email-templates"_s,
        Json { { "name", "Survey booked" }, { "slug", "survey-booked" },
            { "trigger_event", "stage_changed" },
            { "subject", "Your site survey for {{project_name}}" },
            { "body_html", "<p>Hello {{client_name}}, we will measure on site.</p>" } });

    KanbanWorkflowDesignerScreen *designer = openDesigner();
    ASSERT_TRUE(waitUntil([&] { return panel() != nullptr; }));
    ASSERT_TRUE(diagnosticsFollow());

    // Site survey, teal with a ruler, added at the end of the flow and moved after Design.
    click(window, u"stageFlowAddStage"_s);
    auto *add = shownDialog<AddStageDialog>();
    ASSERT_NE(add, nullptr);
    typeInto(add, u"addStageName"_s, u"Site survey"_s);
    click(add, u"addStageColor_009688"_s);
    click(add, u"addStageIcon_square_foot"_s);
    click(add, u"addStageSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Stage created"_s)) << notice().toStdString();
    // The slug site_survey comes from the typed name "Site survey". Everything below finds the
    // stage by this slug or by the id taken from it here.
    const Json survey = stageOf("site_survey");
    ASSERT_FALSE(survey.is_null());
    EXPECT_EQ(survey["color_hex"], "#009688");
    EXPECT_EQ(survey["icon_name"], "square_foot");
    const QString surveyId = idText(survey);
    ASSERT_TRUE(diagnosticsFollow());
    click(window, u"workflowDesignerReorder"_s);
    auto *reorder = shownDialog<ReorderStagesDialog>();
    ASSERT_NE(reorder, nullptr);
    const QStringList before = reorder->order();
    // The new stage stands at the end, so Design has a row after it. Dropping the stage on that
    // row puts it at design + 1: moving it up from below leaves the rows above the target where
    // they are.
    const qsizetype design = before.indexOf(idOf("design"));
    ASSERT_GE(design, 0);
    dragRow(reorder->findChild<QWidget *>(u"reorderStagesRows"_s),
        reorder->findChild<QWidget *>(u"reorderStageHandle_"_s + surveyId),
        reorder->findChild<QWidget *>(u"reorderStage_"_s + before.at(design + 1)));
    // Checks the order in the dialog before saving, so that a drag that went wrong is told apart
    // from a save that did.
    ASSERT_TRUE(waitUntil([&] { return reorder->order().indexOf(surveyId) == design + 1; }))
        << reorder->order().join(u',').toStdString();
    click(reorder, u"reorderStagesSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Stages reordered"_s)) << notice().toStdString();
    QStringList working;
    for (const Json &stage : stages()) {
        // Inactive and cancelled stages are left out, so that one standing between the two cannot
        // upset the comparison of neighbouring positions.
        if (stage["is_active"] == true && stage["is_cancelled"] != true)
            working.append(idText(stage));
    }
    EXPECT_EQ(working.indexOf(surveyId), working.indexOf(idOf("design")) + 1);
    ASSERT_TRUE(diagnosticsFollow());

    // Site survey may go on to two stages only: the board refuses a move anywhere else.
    const QString quoted = idOf("quoted");
    const QString lost = idOf("lost");
    selectOnFlow(surveyId);
    openPanelSection(u"stagePanelTransitionsTile"_s);
    for (const Json &stage : stages()) {
        const QString id = idText(stage);
        // A new stage allows every move, so each click takes one away. Skipping Quoted and Lost
        // leaves exactly these two; the stage itself and inactive stages are passed over.
        if (id != surveyId && id != quoted && id != lost && stage["is_active"] == true)
            click(panel(), u"stageTransition_"_s + id);
    }
    click(panel(), u"stageTransitionsSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Transitions updated"_s)) << notice().toStdString();
    EXPECT_EQ(stageOf("site_survey")["allowed_transitions"],
        Json::array({ quoted.toStdString(), lost.toStdString() }));
    ASSERT_TRUE(diagnosticsFollow());
    const QString pantry
        = idText(api("POST", u"/projects"_s, Json { { "title", "Walnut pantry" } }));
    // This visit happens before the stage has any actions, so it creates no activity and no mail.
    api("PATCH", u"/projects/"_s + pantry + u"/stage"_s, Json { { "stage", "site_survey" } });
    // Approved was one of the targets clicked away above. The refusal shows that the server
    // enforces the list, and that it is not just a matter of what the screen offers.
    EXPECT_THROW(
        api("PATCH", u"/projects/"_s + pantry + u"/stage"_s, Json { { "stage", "approved" } }),
        std::exception);
    // Also empties Site survey again. The refusal to delete the stage further down counts one
    // project, and that must be the kitchen alone.
    api("PATCH", u"/projects/"_s + pantry + u"/stage"_s, Json { { "stage", "quoted" } });
    EXPECT_EQ(projectStage(pantry), u"quoted"_s);

    // On entering Site survey: Rui's survey two days on at 09:00, and the client told from a
    // template, previewed with sample values since no project is at hand.
    openPanelSection(u"stagePanelActionsTile"_s);
    QWidget *actions = panel()->findChild<QWidget *>(u"stageAutoActionsSection"_s);
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(
        waitUntil([&] { return actions->findChild<QWidget *>(u"actionCard_create_activity"_s); }));
    QTest::mouseClick(
        shownChild<ui::Checkbox>(actions, u"actionSwitch_create_activity"_s), Qt::LeftButton);
    designerdriving::openActionCard(actions, u"create_activity"_s);
    typeInto(actions, u"activityDaysFromNow"_s, u"2"_s);
    // Set up before the click that opens the picker, so that it is answered as soon as it is
    // visible. The cast in the second function holds because the first returns nothing but a time
    // picker.
    testsupport::detail::actOnceFound(
        [this]() -> QObject * {
            auto *picker = window->findChild<ui::TimePicker *>();
            return picker && picker->isVisible() ? picker : nullptr;
        },
        [](QObject *found) {
            auto *picker = static_cast<ui::TimePicker *>(found);
            picker->hourBox()->setValue(9);
            picker->minuteBox()->setValue(0);
            picker->accept();
        });
    QTest::mouseClick(shownChild<QWidget>(actions, u"activityTime"_s), Qt::LeftButton);
    // The choice of specific members comes first because the chip for Rui, clicked next, belongs
    // to that choice.
    ASSERT_NO_FATAL_FAILURE(
        designerdriving::choose(actions, u"activityAssignTo"_s, u"specific_members"_s));
    QTest::mouseClick(shownChild<ui::Chip>(actions,
                          u"memberChip_"_s + QString::fromStdString(rui.dump()).remove(u'"')),
        Qt::LeftButton);
    QTest::mouseClick(
        shownChild<ui::Checkbox>(actions, u"actionSwitch_notify_client"_s), Qt::LeftButton);
    designerdriving::openActionCard(actions, u"notify_client"_s);
    ASSERT_NO_FATAL_FAILURE(
        designerdriving::choose(actions, u"notifyClientTemplateField"_s, u"survey-booked"_s));
    QTest::mouseClick(shownChild<QWidget>(actions, u"previewNotification"_s), Qt::LeftButton);
    auto *preview = shownChild<NotificationPreviewDialog>(window, u"notificationPreviewDialog"_s);
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(
        waitUntil([preview] { return preview->findChild<QWidget *>(u"sampleDataNote"_s); }));
    // Closes the preview before going on to save. It was opened just to see the note about sample
    // data.
    preview->reject();
    click(actions, u"saveAutoActions"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Auto actions updated successfully"_s))
        << notice().toStdString();
    const Json stored = stageOf("site_survey")["auto_actions"];
    // Stops here when the count is wrong, since the next checks index both entries: the activity
    // first, the client notification second.
    ASSERT_EQ(stored.size(), 2u) << stored.dump();
    EXPECT_EQ(stored[0]["activities"][0]["member_ids"], Json::array({ rui }));
    EXPECT_EQ(stored[1]["template_slug"], "survey-booked");
    ASSERT_TRUE(diagnosticsFollow());

    // A quote the client accepts brings its project to Site survey.
    ASSERT_NO_FATAL_FAILURE(chooseRuleTarget("quote_accepted_by_client", u"site_survey"_s));
    click(window, u"automaticTransitionsSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Automatic transition settings saved"_s));
    EXPECT_EQ(
        api("GET",
            companyPath(
                "crm-workflow"))["automatic_transitions"]["quote_accepted_by_client"]["to_slug"],
        "site_survey");
    ASSERT_TRUE(diagnosticsFollow());
    // The rule for internal acceptance still leads to another stage, so sending client acceptances
    // to Site survey makes the two disagree. The finding is expected and shows that the comparison
    // above was not between two empty lists.
    EXPECT_TRUE(shownFindings().contains(u"Conflicting acceptance destinations"_s));

    // The stage's checklist: a survey category of two items, the first with answers.
    openPanelSection(u"stagePanelChecklistTile"_s);
    QWidget *checklist = panel()->findChild<QWidget *>(u"stageChecklistSection"_s);
    ASSERT_NE(checklist, nullptr);
    click(checklist, u"checklistAddCategory"_s);
    auto *category = shownDialog<AddChecklistCategoryDialog>();
    ASSERT_NE(category, nullptr);
    typeInto(category, u"checklistCategoryName"_s, u"Survey check"_s);
    click(category, u"checklistCategoryAdd"_s);
    for (const QString &item : { u"Wall lengths"_s, u"Water and power points"_s }) {
        click(checklist, u"checklistAddItem_survey_check"_s);
        auto *prompt = shownDialog<TextPromptDialog>(u"checklistAddItemDialog"_s);
        ASSERT_NE(prompt, nullptr);
        typeInto(prompt, u"textPromptField"_s, item);
        click(prompt, u"textPromptConfirm"_s);
        // The prompt must be gone before the next round, or the search for the second prompt could
        // find the first one again.
        ASSERT_TRUE(waitUntil([] { return !testsupport::shownTopLevel<TextPromptDialog>(); }));
    }
    // The number is the item's position in the category, so 0 is "Wall lengths". The category's
    // key survey_check comes from its typed name.
    click(checklist, u"checklistItemOptions_survey_check-0"_s);
    auto *answers = shownDialog<TextPromptDialog>(u"checklistItemOptionsDialog"_s);
    ASSERT_NE(answers, nullptr);
    auto *lines = answers->findChild<QPlainTextEdit *>(u"textPromptLines"_s);
    // In a text edit the mouse is handled by the viewport, so the click goes there. Each line
    // typed below becomes one answer, with Return between the two.
    QTest::mouseClick(lines->viewport(), Qt::LeftButton);
    QTest::keyClicks(lines, u"Measured"_s);
    QTest::keyClick(lines, Qt::Key_Return);
    QTest::keyClicks(lines, u"Needs a second visit"_s);
    click(answers, u"textPromptConfirm"_s);
    click(checklist, u"checklistSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved successfully"_s))
        << notice().toStdString();
    const Json jobs = api("GET", companyPath("job-workflow"));
    EXPECT_EQ(jobs["checklist_templates"]["survey_check"],
        Json::array({ "Wall lengths", "Water and power points" }));
    // The category is tied to the stage by id. This link is what brings the items into a project's
    // checklist once the project arrives there.
    EXPECT_EQ(jobs["checklist_category_stages"]["survey_check"], survey["id"]);
    EXPECT_EQ(jobs["checklist_item_styles"]["survey_check"]["Wall lengths"]["options"],
        Json::array({ "Measured", "Needs a second visit" }));

    // Quotes from 1,000 wait for approval.
    QWidget *approval = window->findChild<QWidget *>(u"quoteApprovalSection"_s);
    ASSERT_NE(approval, nullptr);
    click(approval, u"quoteApprovalRequired"_s);
    typeInto(approval, u"quoteApprovalMinimum"_s, u"1000"_s);
    // Makes sure that the field holds the typed amount unchanged before it is saved, so that a
    // lost or reformatted digit does not surface later as a missing approval.
    EXPECT_EQ(approval->findChild<ui::TextField *>(u"quoteApprovalMinimum"_s)->text(), u"1000"_s);
    click(approval, u"quoteApprovalSave"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Workflow settings saved successfully"_s))
        << notice().toStdString();

    // Hill's kitchen, quoted at 1,500.00 with a discount and tax.
    const QString client = idText(api(
        "POST", u"/clients"_s, Json { { "name", "Tom Hill" }, { "email", "tom@example.com" } }));
    const QString kitchen = idText(api("POST", u"/projects"_s,
        Json { { "title", "Hill kitchen" }, { "client_id", client.toStdString() } }));
    // The sums agree: 3 x 412.50 is 1237.50, less 10 percent is 1113.75; 5 x 27.25 is 136.25;
    // together 1250.00. Tax at 20 percent adds 250.00, so the total is 1500.00, above the minimum
    // of 1000 and held for approval.
    const QString quote = idText(api("POST", u"/quotes"_s,
        Json { { "project_id", kitchen.toStdString() }, { "client_id", client.toStdString() },
            { "line_items",
                Json::array(
                    { Json { { "name", "Base B24 maple" }, { "qty", 3 }, { "unit_price", 412.5 },
                          { "discount_type", "percentage" }, { "discount_value", 10 },
                          { "tax_rate", 20 }, { "total", 1113.75 } },
                        Json { { "name", "Crown moulding, per foot" }, { "qty", 5 },
                            { "unit_price", 27.25 }, { "tax_rate", 20 }, { "total", 136.25 } } }) },
            { "subtotal", 1250.0 }, { "tax", 250.0 }, { "total", 1500.0 } }));
    // Called twice with the same request: refused while the quote is unapproved, accepted
    // afterwards. What changes in between is the approval.
    const auto send = [&] {
        return api("POST", u"/quotes/"_s + quote + u"/send"_s,
            Json { { "send_pdf", false }, { "send_link", true } });
    };
    EXPECT_THROW(send(), std::exception);
    EXPECT_EQ(api("GET", u"/quotes/"_s + quote)["status"], "draft");
    api("POST", u"/quotes/"_s + quote + u"/submit-for-approval"_s);
    // Sent with Rui's token, so that the approval comes from a second person and not from the one
    // who made the quote. This helper returns the whole reply, hence the check of "success".
    const Json approved = sendToBackend("POST", u"/quotes/"_s + quote + u"/approve"_s,
        Json::object(), QString::fromStdString(signedIn["data"]["token"].get<std::string>()));
    ASSERT_EQ(approved.value("success", false), true) << approved.dump();
    send();
    // Fixes the starting point: the project is in Quoted, so its arrival in Site survey after the
    // next call is the work of the acceptance rule.
    ASSERT_EQ(projectStage(kitchen), u"quoted"_s);
    ASSERT_NO_FATAL_FAILURE(acceptByLink(quote));
    EXPECT_EQ(projectStage(kitchen), u"site_survey"_s);
    const Json activities = api("GET", u"/activities?all=true&project_id="_s + kitchen);
    // Exactly one, so the stage's action ran once on arrival.
    ASSERT_EQ(activities.size(), 1u) << activities.dump();
    EXPECT_EQ(activities[0]["title"], "Appointment - Hill kitchen");
    EXPECT_EQ(activities[0]["scheduled_date"], "2026-03-12");
    EXPECT_EQ(activities[0]["scheduled_time"], "09:00");
    EXPECT_EQ(activities[0]["assigned_to"], rui);
    // The client's e-mail is in the company's log, and not sent: this server delivers none.
    Json surveyMails = Json::array();
    for (const Json &mail : api("GET", u"/email-logs?all=true&project_id="_s + kitchen)) {
        // Other mails of the project may be in the log, so the count is taken by subject. A match
        // also proves that the template's placeholder was filled with the project's title.
        if (mail["subject"] == "Your site survey for Hill kitchen")
            surveyMails.push_back(mail);
    }
    ASSERT_EQ(surveyMails.size(), 1u);
    EXPECT_EQ(surveyMails[0]["recipient_email"], "tom@example.com");
    EXPECT_EQ(surveyMails[0]["status"], "queued");
    EXPECT_TRUE(surveyMails[0]["sent_at"].is_null());

    // The project's checklist, as its page shows it: made when the project came to Site survey,
    // with the survey's items, and the survey's category open.
    QWidget page;
    // Owned by the page and put there before the card is created. The page lives on the stack, so
    // it takes both with it when the test ends.
    new LocalizationScope(&page, QLocale(QLocale::English));
    page.resize(800, 700);
    (new QVBoxLayout(&page))->addWidget(new ProjectChecklistCard(container, kitchen));
    page.show();
    // The chip appears once the card has loaded, and being checked means that the survey's
    // category is the one open.
    ASSERT_TRUE(waitUntil([&] {
        auto *chip = page.findChild<QAbstractButton *>(u"checklistCategory_survey_check"_s);
        return chip && chip->isChecked();
    }));
    // Reads the items from the server, not from the card, and keeps those of the survey's
    // category, as the project's list may hold others.
    const auto surveyItems = [&] {
        QStringList names;
        const Json checklist = api("GET", u"/projects/"_s + kitchen + u"/checklist"_s);
        for (const Json &item : checklist["custom_items"]) {
            if (item["category"] == "survey_check")
                names.append(QString::fromStdString(item["name"].get<std::string>()));
        }
        return names;
    };
    EXPECT_TRUE(waitUntil([&] {
        return surveyItems() == QStringList({ u"Wall lengths"_s, u"Water and power points"_s });
    })) << surveyItems().join(u", "_s).toStdString();
    page.hide();

    // A stage holding a project stays, with the stand-in's reason.
    selectOnFlow(surveyId);
    // The kitchen project still stands in Site survey. The deletion is confirmed in the dialog and
    // yet refused, and the stage stays selected in the designer.
    confirm([this] { click(panel(), u"stageDetailDelete"_s); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"still holds 1 project"_s)) << notice().toStdString();
    EXPECT_EQ(designer->selectedStageId(), surveyId);

    // An empty stage goes to the trash and comes back from it.
    const QString production = idOf("production");
    selectOnFlow(production);
    confirm([this] { click(panel(), u"stageDetailDelete"_s); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Stage deleted"_s)) << notice().toStdString();
    EXPECT_TRUE(idOf("production").isEmpty());
    ASSERT_TRUE(diagnosticsFollow());
    // Prepared before the menu entry is chosen, so that it is in place when the dialog opens. The
    // id is captured by value.
    testsupport::whenShown<RestoreStagesDialog>([this, production](RestoreStagesDialog *dialog) {
        click(dialog, u"restoreStage_"_s + production);
    });
    chooseInMenu(u"restore"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Stage restored"_s)) << notice().toStdString();
    EXPECT_EQ(idOf("production"), production);
    // Restoring a stage does not close the dialog, so it is dismissed here before the menu is used
    // again.
    window->findChild<RestoreStagesDialog *>()->reject();
    ASSERT_TRUE(diagnosticsFollow());

    // The default stages again: the rule to Site survey, a stage gone, is switched off, so that
    // it blocks no save and breaks nothing.
    chooseInMenu(u"reset"_s);
    // The confirmation is answered by hand: wait until it is the active modal window, then press
    // its confirm button.
    ASSERT_TRUE(waitUntil(
        [] { return qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget()); }));
    QTest::mouseClick(qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget())
                          ->findChild<QAbstractButton *>(u"confirmationConfirm"_s),
        Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Stages reset to defaults"_s)) << notice().toStdString();
    EXPECT_TRUE(idOf("site_survey").isEmpty());
    ASSERT_TRUE(diagnosticsFollow());
    // The rule's target is gone after the reset. The finding stays away because the rule is off,
    // and rules that are off are not checked for missing stages.
    EXPECT_FALSE(shownFindings().contains(u"Broken transition: Quote Accepted (Client)"_s))
        << shownFindings().join(u" | "_s).toStdString();
    // The rule is still stored, just switched off, so the entry can be read here instead of being
    // absent.
    EXPECT_EQ(
        api("GET",
            companyPath(
                "crm-workflow"))["automatic_transitions"]["quote_accepted_by_client"]["enabled"],
        false);
}

} // namespace workflowdesignertest
