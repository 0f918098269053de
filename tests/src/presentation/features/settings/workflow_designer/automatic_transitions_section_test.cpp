/*
 * Drives the automatic transition rules and the workflow diagnostics with real mouse clicks
 * against a signed-in backend. The helpers build a window with both sections, find a rule's
 * controls by the event it belongs to, and call the API directly to set up data or to check what
 * was stored. One test follows a saved rule through to a project that really moves, one overlaps
 * an edit with a running save, and the last renders the sections with findings. showSections must
 * run before anything looks inside a card.
 */
#include "../settings_screen_fixture.h"
#include "designer_driving.h"

#include "data/models/projects/kanban_stage.h"
#include "presentation/features/settings/workflow_designer/diagnostics/workflow_diagnostics_section.h"
#include "presentation/features/settings/workflow_designer/transitions/stage_entry_triggers_section.h"

#include "support/wait.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace automatictransitionstest {

using settingstest::Json;
using testsupport::waitUntil;

// Ana's shop on the stand-in, its automatic transitions and diagnostics in a bare window.
class AutomaticTransitionsSection : public settingstest::SettingsScreenTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInToBackend(true)); }

    // Sends one request and waits for its reply data. The body is not used for GET, and any method
    // other than GET, PUT or PATCH goes out as POST.
    Json api(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        // Adds the path to the message of any failure raised during this call, since many requests
        // share the helper.
        SCOPED_TRACE(path.toStdString());
        const auto client = container.read(apiClientProvider);
        if (method == "GET")
            return testsupport::awaitTask(client->get(path)).data;
        if (method == "PUT")
            return testsupport::awaitTask(client->put(path, body)).data;
        if (method == "PATCH")
            return testsupport::awaitTask(client->patch(path, body)).data;
        return testsupport::awaitTask(client->post(path, body)).data;
    }

    // Accepts replies with or without a "data" wrapper, so callers can index the result directly.
    static Json dataOf(const Json &reply) { return reply.contains("data") ? reply["data"] : reply; }

    // Needs a signed-in user with a company, because both are dereferenced without a check; SetUp
    // provides them.
    QString companyPath()
    {
        return u"/companies/"_s + container.read(authProvider).user->company->id
            + u"/settings/crm-workflow"_s;
    }

    QList<KanbanStage> stages()
    {
        QList<KanbanStage> stages;
        for (const Json &stage : dataOf(api("GET", u"/kanban-stages"_s)))
            stages.append(KanbanStage::fromJson(stage));
        return stages;
    }

    void showSections(const QLocale &locale, QSize size)
    {
        // Deleting the window also deletes the sections inside it, which lets the picture test
        // call this once for each language and size.
        delete window;
        window = new QWidget;
        window->resize(size);
        new LocalizationScope(window, locale);
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        // The sections start under body, and the scroll area and then the window take over
        // ownership further down.
        diagnostics = new WorkflowDiagnosticsSection(container, body);
        triggers = new StageEntryTriggersSection(container, body);
        // Read once, so both sections are given the same list of stages.
        const QList<KanbanStage> shown = stages();
        diagnostics->setStages(shown);
        triggers->setStages(shown);
        column->addWidget(diagnostics);
        column->addWidget(triggers);
        scroll->setWidget(body);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(scroll);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The rule cards may appear some time after the window does, so one known card stands for
        // the section being ready.
        ASSERT_TRUE(waitUntil([this] {
            QWidget *shown = card("quote_accepted_by_client");
            return shown && shown->isVisible();
        }));
    }

    QWidget *card(const char *event) const
    {
        // Looks for an object name such as "transitionRule_quote_sent"; the result is null while
        // that card does not exist.
        return window->findChild<QWidget *>(u"transitionRule_"_s + QString::fromLatin1(event));
    }

    // Searches inside one card only, because every rule uses the same names for its controls. Null
    // is returned if either the card or the control is missing.
    template <typename T> T *inCard(const char *event, const char *name) const
    {
        QWidget *found = card(event);
        return found ? found->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }

    // The slug names the stage itself, so the choice does not depend on the text shown for it.
    void chooseTarget(const char *event, const QString &slug)
    {
        designerdriving::pickStageInSheet(inCard<ui::Chip>(event, "ruleTarget"), slug);
    }

    // QPointer turns null by itself when the window that owns the section is deleted, so no
    // dangling pointer is left between two showSections calls.
    QPointer<WorkflowDiagnosticsSection> diagnostics;
    QPointer<StageEntryTriggersSection> triggers;
};

TEST_F(AutomaticTransitionsSection, ARuleSavedWithTheMouseMovesTheProjectWhenItsEventHappens)
{
    ASSERT_NO_FATAL_FAILURE(showSections(QLocale(QLocale::English), QSize(1280, 720)));
    // The starting target has to be known, otherwise the later change to "Field measure" would
    // prove nothing.
    EXPECT_EQ(inCard<ui::Chip>("quote_accepted_by_client", "ruleTarget")->text(), u"Approved"_s);
    ASSERT_NO_FATAL_FAILURE(chooseTarget("quote_accepted_by_client", u"template"_s));
    // The chip is looked up again on each poll, since the card may rebuild its controls after the
    // choice. The stage with the slug "template" is shown under the name "Field measure".
    ASSERT_TRUE(waitUntil([this] {
        auto *chip = inCard<ui::Chip>("quote_accepted_by_client", "ruleTarget");
        return chip && chip->text() == u"Field measure";
    }));
    auto *save = window->findChild<QAbstractButton *>(u"automaticTransitionsSave"_s);
    ASSERT_TRUE(save && save->isVisible());
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Automatic transition settings saved"_s));
    // The save button is shown only while there are unsaved edits, so it is gone once the save
    // went through.
    EXPECT_FALSE(save->isVisible());
    const Json rules = dataOf(api("GET", companyPath()))["automatic_transitions"];
    EXPECT_EQ(rules["quote_accepted_by_client"]["to_slug"], "template");
    // Only the target was edited, so the rule keeps the stage it starts from.
    EXPECT_EQ(rules["quote_accepted_by_client"]["from_slug"], "quoted");
    // The full set of rules is stored, not just the one that was changed.
    EXPECT_EQ(rules.size(), 28u);
    // The two acceptance rules now point apart, and the diagnostics say so.
    ASSERT_TRUE(waitUntil([this] {
        for (const QLabel *title : window->findChildren<QLabel *>(u"diagnosticTitle"_s)) {
            if (title->text() == u"Conflicting acceptance destinations")
                return true;
        }
        return false;
    }));

    // A kitchen quoted and sent, then accepted by the client through the link.
    const QString client = QString::fromStdString(
        dataOf(api("POST", u"/clients"_s,
            Json { { "name", "Tom Hill" }, { "email", "tom@example.com" } }))["id"]
            .dump())
                               .remove(u'"');
    // dump() puts quotes around a text id but not around a number, so removing the quotes handles
    // both.
    const QString project = QString::fromStdString(
        dataOf(api("POST", u"/projects"_s,
            Json { { "title", "Hill kitchen" }, { "client_id", client.toStdString() } }))["id"]
            .dump())
                                .remove(u'"');
    // The amounts agree with each other: 3 × 412.50 is 1237.50, less 10 percent is 1113.75, plus
    // 8.25 percent tax of 91.88 gives 1205.63.
    const Json quote = dataOf(api("POST", u"/quotes"_s,
        Json { { "project_id", project.toStdString() }, { "client_id", client.toStdString() },
            { "line_items",
                Json::array({ Json { { "name", "Base B24 maple" }, { "qty", 3 },
                    { "unit_price", 412.5 }, { "discount_type", "percentage" },
                    { "discount_value", 10 }, { "tax_rate", 8.25 }, { "total", 1113.75 } } }) },
            { "subtotal", 1113.75 }, { "tax", 91.88 }, { "total", 1205.63 } }));
    const QString quoteId = QString::fromStdString(quote["id"].dump()).remove(u'"');
    api("POST", u"/quotes/"_s + quoteId + u"/send"_s,
        Json { { "send_pdf", false }, { "send_link", true } });
    // Asks the backend anew on each call, so the same lambda serves before and after the
    // acceptance.
    const auto projectStage
        = [&] { return dataOf(api("GET", u"/projects/"_s + project))["kanban_stage"]["slug"]; };
    // The rule starts from "quoted", so the project must be there before the client accepts.
    ASSERT_EQ(projectStage(), "quoted");
    const QString url = QString::fromStdString(
        dataOf(api("POST", u"/quotes/"_s + quoteId + u"/share-link"_s))["url"].get<std::string>());
    // A separate network manager sends the approval without the signed-in API client, as a client
    // opening the link would.
    QNetworkAccessManager network;
    QNetworkRequest request((QUrl(url + u"/approve"_s)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    QNetworkReply *reply = network.post(request, QByteArray("signer_name=Tom+Hill"));
    ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    reply->deleteLater();
    // The project went to the newly saved target instead of "Approved", which shows the backend
    // applies the rule.
    EXPECT_EQ(projectStage(), "template");
}

// A scheduling rule picks when it moves; a rule that is off takes no clicks on its stages;
// an edit made while a save runs is still unsaved once that save is through.
TEST_F(AutomaticTransitionsSection, EditsFollowTheSwitchAndOutliveASaveInFlight)
{
    ASSERT_NO_FATAL_FAILURE(showSections(QLocale(QLocale::English), QSize(1280, 720)));
    EXPECT_FALSE(inCard<ui::Chip>("layout_scheduled", "ruleTarget")->isEnabled());
    // The choice between scheduled and confirmed exists only on scheduling rules, so a quote rule
    // has no such chip.
    EXPECT_EQ(inCard<QWidget>("quote_sent", "triggerWhenScheduled"), nullptr);
    QTest::mouseClick(inCard<ui::Switch>("layout_scheduled", "ruleSwitch"), Qt::LeftButton);
    // The chips take clicks only once the rule is on, so the next click has to wait for that.
    ASSERT_TRUE(waitUntil([this] {
        auto *chip = inCard<ui::Chip>("layout_scheduled", "triggerWhenConfirmed");
        return chip && chip->isEnabled();
    }));
    QTest::mouseClick(inCard<ui::Chip>("layout_scheduled", "triggerWhenConfirmed"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] {
        auto *chip = inCard<ui::Chip>("layout_scheduled", "triggerWhenScheduled");
        return chip && chip->isEnabled();
    }));
    auto *save = window->findChild<QAbstractButton *>(u"automaticTransitionsSave"_s);
    // Nothing waits between this click and the next one, so the second edit lands while the first
    // save is still running.
    QTest::mouseClick(save, Qt::LeftButton);
    // While the save runs, the repair rule is switched on.
    QTest::mouseClick(inCard<ui::Switch>("repair_scheduled", "ruleSwitch"), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Automatic transition settings saved"_s));
    Json rules = dataOf(api("GET", companyPath()))["automatic_transitions"];
    EXPECT_EQ(rules["layout_scheduled"]["enabled"], true);
    EXPECT_EQ(rules["layout_scheduled"]["require_confirmation"], true);
    // The running save carried the rules as they were when it started, so the repair rule is still
    // off in the store.
    EXPECT_EQ(rules["repair_scheduled"]["enabled"], false);
    // The button staying visible and becoming enabled again shows that the late edit is still held
    // as unsaved.
    ASSERT_TRUE(waitUntil([save] { return save->isVisible() && save->isEnabled(); }));
    QTest::mouseClick(save, Qt::LeftButton);
    // Wait for the button to go before reading, or the second save might not have been stored yet.
    ASSERT_TRUE(waitUntil([save] { return !save->isVisible(); }));
    rules = dataOf(api("GET", companyPath()))["automatic_transitions"];
    EXPECT_EQ(rules["repair_scheduled"]["enabled"], true);
}

// Pictured with findings: the acceptance rules point apart, and two stages send a contract.
TEST_F(AutomaticTransitionsSection, PicturedInEachLanguageAndWidth)
{
    // The complete rule set is read, changed in one place and sent back, so the other rules keep
    // their values.
    Json rules = dataOf(api("GET", companyPath()))["automatic_transitions"];
    rules["quote_accepted_by_client"]["to_slug"] = "template";
    api("PUT", companyPath(), Json { { "automatic_transitions", rules } });
    const Json terms = dataOf(api("POST", u"/contract-templates"_s,
        Json { { "name", "Cabinet installation" }, { "body_html", "<p>Terms</p>" } }));
    for (const KanbanStage &stage : stages()) {
        // Both stages get the same contract, and the acceptance rules now lead to these two
        // different stages.
        if (stage.slug == u"approved" || stage.slug == u"template")
            api("PATCH", u"/kanban-stages/"_s + stage.id,
                Json { { "auto_actions",
                    Json::array({ Json { { "type", "send_contract" }, { "enabled", true },
                        { "contract_template_id", terms["id"] } } }) } });
    }
    for (const auto &[locale, tag] :
        std::vector<std::pair<QLocale, const char *>> { { QLocale(QLocale::English), "en" },
            { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt-BR" },
            { QLocale(QLocale::Spanish), "es" } }) {
        for (const QSize size : { QSize(1280, 720), QSize(800, 720) }) {
            ASSERT_NO_FATAL_FAILURE(showSections(locale, size));
            // Two contracts for one project are an error, so the summary under the title reads as
            // one.
            ui::ExpansionTile *findings = nullptr;
            // The tile is looked up on each poll because it may appear only after the findings are
            // worked out.
            ASSERT_TRUE(waitUntil([&] {
                findings = window->findChild<ui::ExpansionTile *>(u"workflowDiagnosticsTile"_s);
                return findings != nullptr;
            }));
            EXPECT_EQ(findings->header()->subtitleColor(), ui::theme().colors.error);
            // Gives names such as "workflow-transitions-pt-BR-800", one for each language and
            // width.
            render(u"workflow-transitions-%1-%2"_s.arg(QString::fromLatin1(tag)).arg(size.width()));
        }
    }
}

} // namespace automatictransitionstest
