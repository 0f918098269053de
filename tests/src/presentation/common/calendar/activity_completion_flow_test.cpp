#include "presentation/common/calendar/activity_completion_flow.h"

#include "core/providers/dio_provider.h"
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/current_company_id_provider.h"

#include "../../../core/network/network_fixture.h"

#include "ui/snack_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace activitycompletionflowtest {

// What the user does at the next step of the completion, in order.
enum class Move {
    Confirm, // the dialog's confirm button
    Cancel, // the dialog's other button ("Skip", "Skip Sign-Off")
    Dismiss, // Escape on the dialog
    CloseSheet, // the open sheet's close or cancel button
    ClosePageAtStep, // the page goes away while the next step is open
    ClosePageNow, // the page goes away while the request the last move sent runs
};

struct ChainCase {
    const char *name;
    const char *type;
    std::optional<bool> requireSignOff; // none: the company's settings cannot be read
    std::optional<Json> signOff; // the activity's sign-off; none: it has none yet (404)
    int createStatus; // the answer to creating a sign-off
    int completeStatus; // the answer to the completion
    std::vector<Move> moves;
    bool completed; // what the flow answers
    std::vector<const char *> writes; // every request that is not a read, in order
    std::optional<bool> skipSignOff; // the completion's skip flag; none: left out or not sent
    // The error snackbar left over the page; none: the success one when completed, else none.
    const char *failure = nullptr;
    bool asksSignature = false; // the company asks every type for the customer's signature
};

const QString kActivity = u"7"_s;

class CompletionChain : public nettest::SharedClientTest,
                        public testing::WithParamInterface<ChainCase> {
protected:
    CompletionChain()
    {
        container.overrideWithValue(dioProvider, client);
        container.overrideWith(
            currentCompanyIdProvider, [](state::Ref &) { return std::optional(u"c1"_s); });
        container.overrideWithValue(
            settingsRepositoryProvider, std::make_shared<SettingsRepository>(client));
        page = new QWidget;
        page->resize(900, 700);
        new LocalizationScope(page, QLocale(QLocale::English));
        page->show();
    }

    ~CompletionChain() override { delete page; }

    void scriptServer(const ChainCase &c)
    {
        CalendarSettings settings = CalendarSettings::defaults();
        settings.requireInstallSignOff = c.requireSignOff.value_or(true);
        // A type none of the cases has: no signature asked unless the case says so.
        settings.signaturePromptTypes
            = c.asksSignature ? QStringList() : QStringList { u"inspection"_s };
        server.script("GET", u"/api/v1/companies/c1/settings/calendar"_s,
            c.requireSignOff ? ScriptedReply::json(200, Json { { "data", settings.toJson() } })
                             : ScriptedReply::json(500, Json { { "message", "Server error" } }));
        const QString signOffPath = u"/api/v1/activities/"_s + kActivity + u"/install-sign-off"_s;
        server.script("GET", signOffPath,
            c.signOff ? ScriptedReply::json(200, { { "data", *c.signOff } })
                      : ScriptedReply::json(404, { { "message", "Not found" } }));
        const Json created { { "id", "40" }, { "company_id", "1" }, { "project_id", "2" },
            { "client_id", "3" }, { "install_sign_off_template_id", "4" },
            { "body_html", "<p>The work is done.</p>" }, { "title", "Sign-off" },
            { "scheduled_activity_id", kActivity.toStdString() }, { "is_accepted", false } };
        server.script("POST", u"/api/v1/install-sign-offs"_s,
            ScriptedReply::json(c.createStatus, { { "data", created } }).withDelay(50));
        const Json done { { "id", kActivity.toStdString() }, { "status", "completed" } };
        server.script("POST", u"/api/v1/activities/"_s + kActivity + u"/complete"_s,
            ScriptedReply::json(c.completeStatus, { { "data", done } }).withDelay(50));
    }

    // The step open over the page now: a confirmation dialog or a sheet, other than `before`.
    QWidget *nextStep(const QPointer<QWidget> &before)
    {
        QWidget *found = nullptr;
        testsupport::waitUntil([&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                for (const QString &name : { u"confirmationDialog"_s, u"installSignOffSheet"_s,
                         u"repairDocumentationSheet"_s, u"completionSignatureSheet"_s }) {
                    QWidget *step = widget->objectName() == name
                        ? widget
                        : widget->findChild<QWidget *>(name);
                    if (step && step != before && step->isVisible()) {
                        found = step;
                        return true;
                    }
                }
            }
            return false;
        });
        return found;
    }

    static void click(QWidget *step, const QString &name)
    {
        auto *button = step->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void play(Move move, QPointer<QWidget> &previous)
    {
        const std::size_t sentBefore = sentAtLastMove;
        sentAtLastMove = writes().size();
        if (move == Move::ClosePageNow) {
            ASSERT_TRUE(testsupport::waitUntil([&] { return writes().size() > sentBefore; }));
            delete page;
            return;
        }
        QWidget *step = nextStep(previous);
        ASSERT_NE(step, nullptr) << "no step open for move " << int(move) << " of "
                                 << GetParam().name;
        previous = step;
        switch (move) {
        case Move::Confirm:
            click(step, u"confirmationConfirm"_s);
            break;
        case Move::Cancel:
            click(step, u"confirmationCancel"_s);
            break;
        case Move::Dismiss:
            QTest::keyClick(step, Qt::Key_Escape);
            break;
        case Move::CloseSheet:
            click(step,
                step->objectName() == u"repairDocumentationSheet"_s ? u"repairCancel"_s
                                                                    : u"installSignOffClose"_s);
            break;
        case Move::ClosePageAtStep:
            delete page;
            break;
        case Move::ClosePageNow:
            break;
        }
    }

    [[nodiscard]] std::vector<std::string> writes() const
    {
        std::vector<std::string> sent;
        for (const testsupport::RecordedRequest &request : server.requests()) {
            if (request.method != "GET")
                sent.push_back(request.method.toStdString() + " " + request.path.toStdString());
        }
        return sent;
    }

    QPointer<QWidget> page;
    std::size_t sentAtLastMove = 0;
};

TEST_P(CompletionChain, AsksInOrderSendsEachRequestOnceAndStopsWithThePage)
{
    const ChainCase &c = GetParam();
    scriptServer(c);
    const ScheduledActivity activity
        = ScheduledActivity::fromJson(Json { { "id", kActivity.toStdString() },
            { "company_id", "1" }, { "type", c.type }, { "status", "in_progress" } });
    QCoro::Task<bool> flow = runActivityCompletionFlow(activity, page, container);
    QPointer<QWidget> previous;
    for (const Move move : c.moves)
        play(move, previous);
    EXPECT_EQ(testsupport::awaitTask(std::move(flow)), c.completed);

    std::vector<std::string> expected;
    for (const char *write : c.writes)
        expected.emplace_back(write);
    EXPECT_EQ(writes(), expected);
    for (const testsupport::RecordedRequest &request : server.requests()) {
        if (request.path.endsWith(u"/complete"_s)) {
            const Json body = request.json();
            EXPECT_EQ(body.contains("skip_sign_off") ? std::optional(body["skip_sign_off"] == true)
                                                     : std::nullopt,
                c.skipSignOff);
        }
    }
    // Nothing is left open over the page, and nothing opens once it is gone.
    testsupport::runQueuedWork();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget != page.data())
            ADD_FAILURE() << "left open: " << widget->objectName().toStdString();
    }
    if (page) {
        ui::SnackBar *bar = ui::SnackBar::current(page);
        const char *notice
            = c.failure ? c.failure : (c.completed ? "Activity completed!" : nullptr);
        EXPECT_EQ(bar ? std::optional(bar->message()) : std::nullopt,
            notice ? std::optional(QString::fromUtf8(notice)) : std::nullopt);
    }
}

const char *const kComplete = "POST /api/v1/activities/7/complete";
const char *const kCreate = "POST /api/v1/install-sign-offs";
const Json kAccepted { { "id", "40" }, { "company_id", "1" }, { "project_id", "2" },
    { "client_id", "3" }, { "install_sign_off_template_id", "4" },
    { "body_html", "<p>The work is done.</p>" }, { "title", "Sign-off" },
    { "scheduled_activity_id", "7" }, { "is_accepted", true } };
const Json kUnsigned { { "id", "40" }, { "company_id", "1" }, { "project_id", "2" },
    { "client_id", "3" }, { "install_sign_off_template_id", "4" },
    { "body_html", "<p>The work is done.</p>" }, { "title", "Sign-off" },
    { "scheduled_activity_id", "7" }, { "is_accepted", false } };

using M = Move;

INSTANTIATE_TEST_SUITE_P(Chains, CompletionChain,
    testing::Values(
        // "Did everything go well?": yes, no, dismissed, and the page gone while it is asked.
        ChainCase { "measurementWentWell", "measurement", true, std::nullopt, 201, 200,
            { M::Confirm }, true, { kComplete }, std::nullopt },
        ChainCase { "measurementNotConfirmed", "measurement", true, std::nullopt, 201, 200,
            { M::Cancel }, false, {}, std::nullopt },
        ChainCase { "measurementDismissed", "measurement", true, std::nullopt, 201, 200,
            { M::Dismiss }, false, {}, std::nullopt },
        ChainCase { "pageClosedWhileAsked", "measurement", true, std::nullopt, 201, 200,
            { M::ClosePageAtStep }, false, {}, std::nullopt },
        // The completion refused, and the page gone while it is sent: sent once either way.
        ChainCase { "completionRefused", "measurement", true, std::nullopt, 201, 422,
            { M::Confirm }, false, { kComplete }, std::nullopt, "Validation error" },
        ChainCase { "pageClosedWhileCompleting", "measurement", true, std::nullopt, 201, 200,
            { M::Confirm, M::ClosePageNow }, true, { kComplete }, std::nullopt },
        // An install: an accepted sign-off asks nothing more, a skipped one completes with
        // the skip flag, a dismissed prompt ends it.
        ChainCase { "installAlreadySignedOff", "install", true, kAccepted, 201, 200, { M::Confirm },
            true, { kComplete }, std::nullopt },
        ChainCase { "installSignOffSkipped", "install", true, std::nullopt, 201, 200,
            { M::Cancel, M::Confirm }, true, { kComplete }, true },
        ChainCase { "installSignOffPromptDismissed", "install", true, std::nullopt, 201, 200,
            { M::Dismiss }, false, {}, std::nullopt },
        ChainCase { "installWithoutRequiredSignOff", "install", false, std::nullopt, 201, 200,
            { M::Confirm }, true, { kComplete }, std::nullopt },
        // Unreadable settings ask for the sign-off rather than let the install go without.
        ChainCase { "installSettingsUnreadable", "install", std::nullopt, std::nullopt, 201, 200,
            { M::Cancel, M::Confirm }, true, { kComplete }, true },
        // Signing: the sign-off is made once, or reused; a closed form ends the flow.
        ChainCase { "installSignOffFormClosed", "install", true, std::nullopt, 201, 200,
            { M::Confirm, M::CloseSheet }, false, { kCreate }, std::nullopt },
        ChainCase { "installUnsignedSignOffReused", "install", true, kUnsigned, 201, 200,
            { M::Confirm, M::CloseSheet }, false, {}, std::nullopt },
        ChainCase { "installSignOffNotCreated", "install", true, std::nullopt, 500, 200,
            { M::Confirm }, false, { kCreate }, std::nullopt, "An error occurred" },
        ChainCase { "pageClosedWhileSignOffIsCreated", "install", true, std::nullopt, 201, 200,
            { M::Confirm, M::ClosePageNow }, false, { kCreate }, std::nullopt },
        ChainCase { "pageClosedWithTheSignOffFormOpen", "install", true, std::nullopt, 201, 200,
            { M::Confirm, M::ClosePageAtStep }, false, { kCreate }, std::nullopt },
        // A repair: skipping or closing the documentation goes on, dismissing ends it.
        ChainCase { "repairDocumentationSkipped", "repair", true, std::nullopt, 201, 200,
            { M::Cancel, M::Confirm }, true, { kComplete }, std::nullopt },
        ChainCase { "repairSheetClosed", "repair", true, std::nullopt, 201, 200,
            { M::Confirm, M::CloseSheet, M::Confirm }, true, { kComplete }, std::nullopt },
        ChainCase { "repairPromptDismissed", "repair", true, std::nullopt, 201, 200, { M::Dismiss },
            false, {}, std::nullopt },
        ChainCase { "pageClosedWithTheRepairSheetOpen", "repair", true, std::nullopt, 201, 200,
            { M::Confirm, M::ClosePageAtStep }, false, {}, std::nullopt },
        // The customer's signature, when the company asks for it: skipping goes on, a dismissed
        // offer or a sheet closed unsigned ends the flow.
        ChainCase { "signatureSkipped", "measurement", true, std::nullopt, 201, 200,
            { M::Cancel, M::Confirm }, true, { kComplete }, std::nullopt, nullptr, true },
        ChainCase { "signatureOfferDismissed", "measurement", true, std::nullopt, 201, 200,
            { M::Dismiss }, false, {}, std::nullopt, nullptr, true },
        ChainCase { "signatureSheetClosedUnsigned", "measurement", true, std::nullopt, 201, 200,
            { M::Confirm, M::Dismiss }, false, {}, std::nullopt, nullptr, true },
        ChainCase { "pageClosedWithTheSignatureSheetOpen", "measurement", true, std::nullopt, 201,
            200, { M::Confirm, M::ClosePageAtStep }, false, {}, std::nullopt, nullptr, true },
        // An install whose company asks no sign-off is asked for the signature as any other.
        ChainCase { "installWithoutSignOffAsksTheSignature", "install", false, std::nullopt, 201,
            200, { M::Cancel, M::Confirm }, true, { kComplete }, std::nullopt, nullptr, true },
        // With the sign-off asked, the signature is not offered as well.
        ChainCase { "signOffSkippedAsksNoSignature", "install", true, std::nullopt, 201, 200,
            { M::Cancel, M::Confirm }, true, { kComplete }, true, nullptr, true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace activitycompletionflowtest
