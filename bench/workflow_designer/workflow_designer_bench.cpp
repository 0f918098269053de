// The workflow designer of a shop with 30 stages of 8 automatic actions each and 60 automatic
// transitions (16 activity types of its own besides the built-in events), signed in as its owner
// at the backend stand-in, 1280 by 720: the time from the last reply to the painted designer with
// its first stage open (median and p95 of 20 openings, budget 150 ms), the time from another
// stage selected to its painted panel (20 selections, budget 50 ms), and the diagnostics over 200
// stages and the 60 rules (200 runs, budget 2 ms), and the frame of each of 100 keys typed in a
// team notice's message (budget 16 ms).

#include "reply_clock.h"
#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "core/providers/http_client_provider.h"
#include "core/utils/json/opaque_json.h"
#include "data/models/projects/crm_workflow_settings.h"
#include "data/models/projects/kanban_stage.h"
#include "l10n/app_localizations.h"
#include "presentation/features/settings/workflow_designer/actions/action_type_card.h"
#include "presentation/features/settings/workflow_designer/designer/stage_detail_panel.h"
#include "presentation/features/settings/workflow_designer/diagnostics/workflow_diagnostics.h"
#include "presentation/features/settings/workflow_designer/kanban_workflow_designer_screen.h"

#include "http/client.h"
#include "router/router.h"
#include "ui/expansion_tile.h"
#include "ui/text_area.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kStages = 30;
constexpr int kOpenings = 20;
constexpr int kSelections = 20;
constexpr int kDiagnosedStages = 200;
constexpr int kDiagnosticRuns = 200;
constexpr int kKeystrokes = 100;
// Applies to each call of settle(), not to the whole run.
constexpr qint64 kSettleLimitMs = 20000;
const QString kDesigner = u"/settings/kanban-workflow-designer"_s;

const char *const kActivityTypes[] = { "site_visit", "appliance_check", "countertop_fit",
    "hardware_fit", "paint_touch_up", "plumbing_check", "electrical_check", "walkthrough",
    "panel_fit", "crown_moulding", "lighting_fit", "backsplash", "toe_kick", "door_alignment",
    "final_clean", "photo_shoot" };

// An id as the stand-in answers it (text or number), for a path.
QByteArray idText(const Json &id)
{
    // A text id is taken out as it is, because dump() would put quotes around it and break the
    // path; the number 7 dumps as 7.
    return id.is_string() ? QByteArray::fromStdString(id.get<std::string>())
                          : QByteArray::fromStdString(id.dump());
}

// Eight actions of as many kinds, as a busy stage carries them.
Json stageActions(int stage)
{
    const Json team = Json::array({ "admin", "member" });
    return Json::array({
        Json { { "type", "notify_client" }, { "enabled", true },
            { "channels", Json::array({ "email" }) } },
        Json { { "type", "send_email" }, { "enabled", true }, { "recipient", "client" } },
        Json { { "type", "notify_team" }, { "enabled", true },
            { "channels", Json::array({ "in_app" }) }, { "roles", team },
            { "message", "Project :project reached stage " + std::to_string(stage + 1) } },
        Json { { "type", "create_activity" }, { "enabled", true },
            { "activities",
                Json::array({ Json { { "activity_type", "appointment" },
                    { "title", "Site visit - :project" }, { "days_from_now", 2 },
                    { "time", "09:00" }, { "assign_to", "project_owner" },
                    { "initial_status", "unconfirmed" } } }) } },
        Json { { "type", "update_field" }, { "enabled", true }, { "field", "priority" },
            { "value", "high" } },
        Json { { "type", "request_review" }, { "enabled", stage % 2 == 0 } },
        Json { { "type", "create_task" }, { "enabled", true }, { "title", "Check the cut list" },
            { "priority", "medium" }, { "days_from_now", 3 } },
        Json { { "type", "request_deposit" }, { "enabled", true }, { "percentage", 30 } },
    });
}

// 30 stages of 8 actions, 16 activity types and 60 rules: the built-in ones and a scheduled and
// a completed one per type. The slugs of the stages, in their order.
std::vector<std::string> seed(StandInShop &shop)
{
    Json stages = shop.call("GET", "/api/v1/kanban-stages", Json::object())["data"];
    // Tops up what the shop already has: with 10 stages present, the first one added is i = 10,
    // named Step 11 with sort order 110. The orders from 100 up put the new stages behind any that
    // have a lower one.
    for (int i = int(stages.size()); i < kStages; ++i) {
        shop.call("POST", "/api/v1/kanban-stages",
            Json { { "name", "Step " + std::to_string(i + 1) },
                { "slug", "step_" + std::to_string(i + 1) }, { "sort_order", 100 + i },
                { "color_hex", "#1E88E5" } });
    }
    // Read again because the first list lacks the stages just added, and their ids are needed for
    // the PATCH below.
    stages = shop.call("GET", "/api/v1/kanban-stages", Json::object())["data"];
    std::vector<std::string> slugs;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const Json &stage = stages[i];
        slugs.push_back(stage["slug"].get<std::string>());
        shop.call("PATCH", "/api/v1/kanban-stages/" + idText(stage["id"]),
            Json { { "auto_actions", stageActions(int(i)) } });
    }
    // The stand-in keys each type from its name; the rules name the keys it gave.
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < std::size(kActivityTypes); ++i) {
        QString name = QString::fromLatin1(kActivityTypes[i]).replace(u'_', u' ');
        // Turns site_visit into Site visit: underscores became spaces above, and the first letter
        // is raised here.
        name[0] = name[0].toUpper();
        const Json made = shop.call("POST", "/api/v1/company-activity-types",
            Json { { "name", name.toStdString() }, { "sort_order", int(i) },
                { "is_active", true } })["data"];
        // A type whose reply carries no key is left out, and so are its two rules.
        if (made.is_object() && made.contains("key"))
            keys.push_back(made["key"].get<std::string>());
    }
    const QByteArray workflow
        = "/api/v1/companies/" + idText(shop.company()["id"]) + "/settings/crm-workflow";
    // Starts from the rules already stored and adds to them, so the PUT below sends the built-in
    // ones along with the new ones.
    Json rules = shop.call("GET", workflow, Json::object())["data"]["automatic_transitions"];
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (const char *when : { "_scheduled", "_completed" }) {
            // Gives the two rules of a type neighbouring places. The character after the
            // underscore tells completed from scheduled. The modulus is one less than the number
            // of slugs, so that at + 1 stays in range: with 30 slugs, type 14 gives 28 for
            // scheduled (28 to 29) and 29 % 29 = 0 for completed (0 to 1). It needs at least two
            // slugs.
            const std::size_t at = (i * 2 + (when[1] == 'c' ? 1 : 0)) % (slugs.size() - 1);
            rules[keys[i] + when] = Json { { "enabled", true }, { "from_slug", slugs[at] },
                { "to_slug", slugs[at + 1] }, { "require_confirmation", false } };
        }
    }
    const Json reply = shop.call("PUT", workflow, Json { { "automatic_transitions", rules } });
    // Refers into reply, which therefore has to stay a named object until the counts are printed.
    const Json &stored = reply["data"];
    if (!stored.is_object()) {
        std::printf("the rules were refused: %s\n", reply.dump().c_str());
        // The stages are in place even so, and the measurements go ahead with whatever rules the
        // shop holds.
        return slugs;
    }
    // Counts the rules in the answer, not those sent, so a rule the backend dropped shows up as a
    // lower number.
    std::printf("seeded %zu stages, %zu rules stored\n", slugs.size(),
        stored.value("automatic_transitions", Json::object()).size());
    return slugs;
}

// Runs the event loop until no request is in flight and nothing more is queued; whether it did.
bool settle(const ReplyClock &replies)
{
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < kSettleLimitMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (replies.inFlight > 0)
            continue;
        // A second pass, because handling the last reply may have queued work that sends another
        // request. If it did, inFlight is above zero again and the loop goes on. Right after a
        // navigation, the first request has to start within these two passes; otherwise the wait
        // ends early, which is why callers also look for the panel.
        QApplication::processEvents();
        if (replies.inFlight == 0)
            return true;
    }
    return false;
}

// Searches the whole tree below the window and gives null when no panel is there, which callers
// treat as a failed start.
StageDetailPanel *openPanel(QWidget &window)
{
    return window.findChild<StageDetailPanel *>(u"stageDetailPanel"_s);
}

void benchOpenings(StandInShop &shop)
{
    std::vector<double> painted;
    for (int run = 0; run < kOpenings; ++run) {
        // A new window for each run, so that no opening finds the screen of the one before it.
        SignedInWindow app(shop, u"/orders"_s, QSize(1280, 720));
        if (!app.signedIn()) {
            std::printf("signing in at the backend stand-in failed\n");
            return;
        }
        auto replies = std::make_shared<ReplyClock>();
        // Added after signing in and before the navigation, so the clock follows the designer's
        // requests and not those of the sign-in.
        app.container().read(httpClientProvider)->addInterceptor(replies);
        app.router().go(kDesigner);
        if (!settle(*replies) || !openPanel(app.window())) {
            std::printf("the designer did not settle with its first stage open\n");
            return;
        }
        app.window().repaint();
        // Both readings are nanoseconds of the same clock: a last reply at 500,000,000 and a paint
        // done at 542,000,000 give 42 ms. The event passes settle() makes after the last reply are
        // part of the time.
        painted.push_back(double(replies->now() - replies->lastReply) / 1e6);
    }
    bench::report("designer painted from the replies",
        { bench::percentile(painted, 0.5), bench::percentile(painted, 0.95) }, 150);
}

void benchSelections(StandInShop &shop, const std::vector<std::string> &slugs)
{
    SignedInWindow app(shop, u"/orders"_s, QSize(1280, 720));
    auto replies = std::make_shared<ReplyClock>();
    app.container().read(httpClientProvider)->addInterceptor(replies);
    app.router().go(kDesigner);
    // Looked up before settling, so the navigation has to have created the screen by now. A null
    // is reported below together with a failed settle.
    auto *designer = app.window().findChild<KanbanWorkflowDesignerScreen *>();
    if (!settle(*replies) || !designer || !openPanel(app.window())) {
        std::printf("the designer did not settle\n");
        return;
    }
    QStringList ids;
    for (const QObject *node : designer->findChildren<QWidget *>()) {
        // The rest of the object name is the stage's id: stageNode_7 gives 7.
        if (node->objectName().startsWith(u"stageNode_"_s))
            ids.append(node->objectName().mid(QStringLiteral("stageNode_").size()));
    }
    // With a single stage, each step would select the one already open and measure nothing.
    if (ids.size() < 2) {
        std::printf("the flow shows fewer than two stages\n");
        return;
    }
    std::printf(
        "the flow shows %lld of %zu stages\n", static_cast<long long>(ids.size()), slugs.size());
    bool settled = true;
    const bench::Figures figures = bench::timed(kSelections, [&](int run) {
        // Starts at index 1 and wraps round, so consecutive steps always pick different entries:
        // two ids give 1, 0, 1, 0.
        designer->selectStage(ids[(run + 1) % ids.size()]);
        // The old flag comes last on purpose: were it first, one failure would skip settle() in
        // all later steps, and they would be timed without their work. A failure is remembered and
        // printed, and the figures are still reported.
        settled = settle(*replies) && openPanel(app.window()) && settled;
        app.window().repaint();
    });
    if (!settled)
        std::printf("a selected stage did not settle with its panel open\n");
    bench::report("another stage selected", figures, 50);
}

// Typing in the team notice's message of the open stage: from each key to the painted window.
void benchKeystrokes(StandInShop &shop)
{
    SignedInWindow app(shop, u"/orders"_s, QSize(1280, 720));
    auto replies = std::make_shared<ReplyClock>();
    app.container().read(httpClientProvider)->addInterceptor(replies);
    app.router().go(kDesigner);
    StageDetailPanel *panel = nullptr;
    // The panel is assigned inside the condition, after settle() has returned true, because it may
    // not exist before that.
    if (!settle(*replies) || !(panel = openPanel(app.window()))) {
        std::printf("the designer did not settle\n");
        return;
    }
    // The message field sits inside the tile and the card, so both are opened first. If either is
    // missing, nothing is said here; the visibility check below catches it.
    if (auto *tile = panel->findChild<ui::ExpansionTile *>(u"stagePanelActionsTile"_s))
        tile->setExpanded(true);
    if (auto *card = panel->findChild<ActionTypeCard *>(u"actionCard_notify_team"_s))
        card->setOpen(true);
    settle(*replies);
    auto *message = panel->findChild<ui::TextArea *>(u"notifyTeamMessage"_s);
    // Existence is not enough, as a field in a closed card can be found and still not be on
    // screen.
    if (!message || !message->isVisible()) {
        std::printf("the team notice's message field did not show\n");
        return;
    }
    QPlainTextEdit *edit = message->textEdit();
    edit->setFocus();
    // Typing goes on after the seeded message instead of before it.
    edit->moveCursor(QTextCursor::End);
    app.window().repaint();
    const QString typed = u" and bring the door samples"_s;
    std::vector<double> frames;
    for (int i = 0; i < kKeystrokes; ++i) {
        // The text has 27 characters and repeats: key 27 is its leading space again, and 100 keys
        // run through it three times and 19 characters more.
        const QChar letter = typed.at(i % typed.size());
        QElapsedTimer timer;
        timer.start();
        // The key code is 0 and the letter travels as the event's text, which is what the editor
        // inserts. sendEvent() delivers at once and does not take ownership, so the events can
        // live on the stack.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
        // Handles what the key queued, such as layout requests, so that the repaint shows the
        // settled state and its cost counts for this key.
        QApplication::processEvents();
        app.window().repaint();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    bench::report("keystroke in a message field",
        { bench::percentile(frames, 0.5), bench::percentile(frames, 0.95) }, 16);
}

void benchDiagnostics()
{
    QList<KanbanStage> stages;
    for (int i = 0; i < kDiagnosedStages; ++i) {
        KanbanStage stage;
        stage.id = QString::number(i + 1);
        stage.slug = u"step_%1"_s.arg(i + 1);
        stage.name = u"Step %1"_s.arg(i + 1);
        stage.sortOrder = i;
        // The last two stages are the final and the cancelled one. Each stage but the last may
        // move to the next one and to the cancelled one: stage 1 allows 2 and 200, stage 199 lists
        // 200 twice, and stage 200 allows nothing.
        stage.isFinal = i == kDiagnosedStages - 2;
        stage.isCancelled = i == kDiagnosedStages - 1;
        if (i + 1 < kDiagnosedStages)
            stage.allowedTransitions
                = QStringList { QString::number(i + 2), QString::number(kDiagnosedStages) };
        QList<OpaqueJson> actions;
        for (const Json &action : stageActions(i))
            actions.append(OpaqueJson(action));
        stage.autoActions = actions;
        stages.append(stage);
    }
    TextKeyMap<AutoTransitionRule> rules;
    for (int i = 0; i < 60; ++i) {
        // Each rule leads from a stage to its direct successor, a move that stage allows: rule 0
        // goes from step_1 to step_2, rule 59 from step_178 to step_179. The slugs have to stay
        // within the 200 stages above to name existing ones.
        rules.insert(u"rule_%1"_s.arg(i),
            AutoTransitionRule { .enabled = true,
                .fromSlug = u"step_%1"_s.arg(i * 3 + 1),
                .toSlug = u"step_%1"_s.arg(i * 3 + 2) });
    }
    const AppLocalizations l10n(u"en"_s);
    qsizetype found = 0;
    const bench::Figures figures = bench::timed(
        kDiagnosticRuns, [&](int) { found = runWorkflowDiagnostics(stages, rules, l10n).size(); });
    std::printf("diagnostics over %d stages found %lld items\n", kDiagnosedStages,
        static_cast<long long>(found));
    bench::report("diagnostics over 200 stages", figures, 2);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchDiagnostics();
    StandInShop shop;
    if (!shop.started()) {
        std::printf("the backend stand-in did not start\n");
        // The one case with a failing exit code; a missed budget or a measurement given up shows
        // in the output alone.
        return 1;
    }
    const std::vector<std::string> slugs = seed(shop);
    benchOpenings(shop);
    benchSelections(shop, slugs);
    benchKeystrokes(shop);
    return 0;
}
