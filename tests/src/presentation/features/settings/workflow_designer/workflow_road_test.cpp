#include "designer_screen_fixture.h"

#include "data/models/projects/crm_workflow_settings.h"
#include "data/models/projects/kanban_stage.h"
#include "http/failure.h"
#include "l10n/app_localizations.h"
#include "presentation/features/settings/widgets/workflow_designer/designer/restore_stages_dialog.h"
#include "presentation/features/settings/widgets/workflow_designer/diagnostics/workflow_diagnostics.h"

#include "ui/buttons/chip.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimeZone>

#include <iostream>

namespace workflowdesignertest {

// The whole road of a shop's workflow: a stage of its own with its moves, actions, checklist and
// the rule that brings accepted quotes to it, then a quote held for approval, accepted by the
// client and landing there with what the stage does, and the stage kept, a deleted one back and
// the defaults restored, the diagnostics following each change. The stand-in's clock stands
// still, so that "two days on" is a fixed day.
class WorkflowRoad : public WorkflowDesignerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(signInToBackend(true));
        ASSERT_TRUE(backend->setClock(kNow));
    }

    Json api(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        const auto client = container.read(apiClientProvider);
        try {
            const Json reply = method == "GET" ? testsupport::awaitTask(client->get(path)).data
                : method == "PUT"   ? testsupport::awaitTask(client->put(path, body)).data
                : method == "PATCH" ? testsupport::awaitTask(client->patch(path, body)).data
                                    : testsupport::awaitTask(client->post(path, body)).data;
            return reply.contains("data") ? reply["data"] : reply;
        } catch (const http::Failure &failure) {
            // Said here, since a refusal the road expects is caught by the caller.
            std::cerr << method.toStdString() << ' ' << path.toStdString() << ": "
                      << (failure.response() ? failure.response()->data.dump() : failure.what())
                      << '\n';
            throw;
        }
    }

    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    QString companyPath(const char *settings)
    {
        return u"/companies/"_s + container.read(authProvider).user->company->id + u"/settings/"_s
            + QString::fromLatin1(settings);
    }

    // The titles the diagnostics show now, in their order; empty when all is well.
    QStringList shownFindings() const
    {
        QStringList titles;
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
        const CrmWorkflowSettings settings
            = CrmWorkflowSettings::fromJson(api("GET", companyPath("crm-workflow")));
        QStringList titles;
        for (const DiagnosticItem &item :
            runWorkflowDiagnostics(shown, settings.automaticTransitions, AppLocalizations(u"en"_s)))
            titles.append(item.title);
        return titles;
    }

    // The section shows what the stored workflow holds after the change just made.
    testing::AssertionResult diagnosticsFollow()
    {
        const QStringList expected = storedFindings();
        if (waitUntil([&] { return shownFindings() == expected; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
            << "shown: " << shownFindings().join(u" | "_s).toStdString()
            << "\nstored: " << expected.join(u" | "_s).toStdString();
    }

    void chooseRuleTarget(const char *event, const QString &slug)
    {
        QWidget *card = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            card = window->findChild<QWidget *>(u"transitionRule_"_s + QString::fromLatin1(event));
            return card && card->isVisible();
        }));
        QTest::mouseClick(card->findChild<ui::Chip *>(u"ruleTarget"_s), Qt::LeftButton);
        ui::ListTile *row = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            QWidget *sheet = QApplication::activeModalWidget();
            row = sheet ? sheet->findChild<ui::ListTile *>(u"stageChoice_"_s + slug) : nullptr;
            return row && row->isVisible();
        }));
        QTest::mouseClick(row, Qt::LeftButton);
    }

    QString projectStage(const QString &project)
    {
        return QString::fromStdString(
            api("GET", u"/projects/"_s + project)["kanban_stage"]["slug"].get<std::string>());
    }

    // Tom accepts the quote through the link he was sent, as his browser posts it.
    void acceptByLink(const QString &quote)
    {
        const QString url = QString::fromStdString(
            api("POST", u"/quotes/"_s + quote + u"/share-link"_s)["url"].get<std::string>());
        QNetworkAccessManager network;
        QNetworkRequest request((QUrl(url + u"/approve"_s)));
        request.setHeader(
            QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
        QNetworkReply *reply = network.post(request, QByteArray("signer_name=Tom+Hill"));
        ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200)
            << reply->readAll().toStdString();
        reply->deleteLater();
    }

    const QDateTime kNow { QDate(2026, 3, 10), QTime(14, 30), QTimeZone::utc() };
};

TEST_F(WorkflowRoad, AStageOfItsOwnTakesTheAcceptedQuotesProjectWithWhatItDoes)
{
    // Rui joins the shop: the survey is his, and he approves what Ana quotes.
    const QString company = container.read(authProvider).user->company->id;
    api("POST", u"/companies/"_s + company + u"/team/create-with-user"_s,
        Json { { "name", "Rui Costa" }, { "email", "rui@shop.com" }, { "password", "rui-secret-1" },
            { "role", "admin" }, { "facility_ids", Json::array() } });
    const Json signedIn = sendToBackend("POST", u"/auth/login"_s,
        Json { { "email", "rui@shop.com" }, { "password", "rui-secret-1" } }, {});
    const Json rui = signedIn["data"]["user"]["id"];
    api("POST", u"/workflow-email-templates"_s,
        Json { { "name", "Survey booked" }, { "slug", "survey-booked" },
            { "trigger_event", "stage_changed" },
            { "subject", "Your site survey for {{project_name}}" },
            { "body_html", "<p>Hello {{client_name}}, we will measure on site.</p>" } });

    // The stage, its place after Design, its actions and its checklist.
    const Json survey = api("POST", u"/kanban-stages"_s,
        Json { { "name", "Site survey" }, { "slug", "site_survey" }, { "color_hex", "#009688" },
            { "icon_name", "straighten" }, { "sort_order", 2 } });
    const QString surveyId = idText(survey);
    Json order = Json::array();
    for (const Json &stage : stages()) {
        if (idText(stage) != surveyId)
            order.push_back(stage["id"]);
        if (stage["slug"] == "design")
            order.push_back(survey["id"]);
    }
    api("POST", u"/kanban-stages/reorder"_s, Json { { "stage_ids", order } });
    api("PATCH", u"/kanban-stages/"_s + surveyId,
        Json { { "auto_actions",
            Json::array({ Json { { "type", "create_activity" }, { "enabled", true },
                              { "activities",
                                  Json::array({ Json { { "activity_type", "appointment" },
                                      { "title", "Site survey - :project" }, { "days_from_now", 2 },
                                      { "time", "09:00" }, { "assign_to", "specific_members" },
                                      { "member_ids", Json::array({ rui }) },
                                      { "initial_status", "unconfirmed" } } }) } },
                Json { { "type", "notify_client" }, { "enabled", true },
                    { "template_slug", "survey-booked" },
                    { "channels", Json::array({ "email" }) } } }) } });

    KanbanWorkflowDesignerScreen *designer = openDesigner();
    ASSERT_TRUE(waitUntil([&] { return panel() != nullptr; }));
    ASSERT_TRUE(diagnosticsFollow());

    // Site survey may go on to two stages only: the board refuses a move anywhere else.
    const QString quoted = idOf("quoted");
    const QString lost = idOf("lost");
    selectOnFlow(surveyId);
    auto *transitions = panel()->findChild<ui::ExpansionTile *>(u"stagePanelTransitionsTile"_s);
    QTest::mouseClick(transitions->header(), Qt::LeftButton);
    for (const Json &stage : stages()) {
        const QString id = idText(stage);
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
    api("PATCH", u"/projects/"_s + pantry + u"/stage"_s, Json { { "stage", "site_survey" } });
    EXPECT_THROW(
        api("PATCH", u"/projects/"_s + pantry + u"/stage"_s, Json { { "stage", "approved" } }),
        std::exception);
    api("PATCH", u"/projects/"_s + pantry + u"/stage"_s, Json { { "stage", "quoted" } });
    EXPECT_EQ(projectStage(pantry), u"quoted"_s);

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
    EXPECT_TRUE(shownFindings().contains(u"Conflicting acceptance destinations"_s));

    // Hill's kitchen, quoted at 1,500.00 with a discount and tax.
    const QString client = idText(api(
        "POST", u"/clients"_s, Json { { "name", "Tom Hill" }, { "email", "tom@example.com" } }));
    const QString kitchen = idText(api("POST", u"/projects"_s,
        Json { { "title", "Hill kitchen" }, { "client_id", client.toStdString() } }));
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
    const auto send = [&] {
        return api("POST", u"/quotes/"_s + quote + u"/send"_s,
            Json { { "send_pdf", false }, { "send_link", true } });
    };
    send();
    ASSERT_EQ(projectStage(kitchen), u"quoted"_s);
    ASSERT_NO_FATAL_FAILURE(acceptByLink(quote));
    EXPECT_EQ(projectStage(kitchen), u"site_survey"_s);
    const Json activities = api("GET", u"/activities?all=true&project_id="_s + kitchen);
    ASSERT_EQ(activities.size(), 1u) << activities.dump();
    EXPECT_EQ(activities[0]["title"], "Site survey - :project");
    EXPECT_EQ(activities[0]["scheduled_date"], "2026-03-12");
    EXPECT_EQ(activities[0]["scheduled_time"], "09:00");
    EXPECT_EQ(activities[0]["assigned_to"], rui);

    // A stage holding a project stays, with the stand-in's reason.
    selectOnFlow(surveyId);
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
    testsupport::whenShown<RestoreStagesDialog>([this, production](RestoreStagesDialog *dialog) {
        click(dialog, u"restoreStage_"_s + production);
    });
    chooseInMenu(u"restore"_s);
    ASSERT_TRUE(waitForNoticeContaining(u"Stage restored"_s)) << notice().toStdString();
    EXPECT_EQ(idOf("production"), production);
    window->findChild<RestoreStagesDialog *>()->reject();
    ASSERT_TRUE(diagnosticsFollow());

    // The default stages again: the rule to Site survey now names a stage that is gone.
    chooseInMenu(u"reset"_s);
    ASSERT_TRUE(waitUntil(
        [] { return qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget()); }));
    QTest::mouseClick(qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget())
                          ->findChild<QAbstractButton *>(u"confirmationConfirm"_s),
        Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Stages reset to defaults"_s)) << notice().toStdString();
    EXPECT_TRUE(idOf("site_survey").isEmpty());
    ASSERT_TRUE(diagnosticsFollow());
    EXPECT_TRUE(shownFindings().contains(u"Broken transition: Quote Accepted (Client)"_s))
        << shownFindings().join(u" | "_s).toStdString();
}

} // namespace workflowdesignertest
