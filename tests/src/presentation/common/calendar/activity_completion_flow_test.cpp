#include "presentation/common/calendar/activity_completion_flow.h"

#include "presentation/common/calendar/activity_check_out.h"
#include "presentation/common/calendar/activity_photo_picker_provider.h"
#include "presentation/common/calendar/repair_report_sheet.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include "../../../core/network/network_fixture.h"

#include "ui/snack_bar.h"

#include "ui/text_area.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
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
    AllGood, // "Yes, all good" in the completion dialog
    HadIssues, // "Had pending issues" in the completion dialog
    Back, // "Back" in the completion dialog
    Describe, // the follow-up's problem typed in
    AttachPhoto, // one photo picked for the follow-up
    ReturnVisit, // the return visit switched on
    Paperwork, // the paperwork release switched on
    Gallery, // the photo's source chosen: the gallery
};

// Which chain the case runs: the completion, or the check-out.
enum class Chain { Complete, CheckOut };

struct ChainCase {
    const char *name;
    const char *type;
    std::optional<bool> requireSignOff; // none: the company's settings cannot be read
    std::optional<Json> signOff; // the activity's sign-off; none: it has none yet (404)
    int createStatus; // the answer to creating a sign-off
    int completeStatus; // the answer to the completion, or to the check-out
    std::vector<Move> moves;
    // What the completion answers (none: stopped before sending); for a check-out, whether it
    // was accepted.
    std::optional<bool> completed;
    std::vector<const char *> writes; // every request that is not a read, in order
    std::optional<bool> skipSignOff; // the completion's skip flag; none: left out or not sent
    // The error snackbar left over the page; none: the success one when completed, else none.
    const char *failure = nullptr;
    bool asksSignature = false; // the company asks every type for the customer's signature
    Chain chain = Chain::Complete;
    bool withProject = false; // the activity belongs to project 2
    // Replies to the follow-up's task, its photos and each activity created, in order.
    std::vector<int> taskStatus = { 201 };
    std::vector<int> photoStatus = { 200 };
    std::vector<int> activityStatus = { 201 };
    bool stageSkipped = false; // the company offers no stage change for the type
    // What the completion carries besides the skip flag.
    std::optional<std::string> followUpTaskId = std::nullopt;
};

const QString kActivity = u"7"_s;

class CompletionChain : public nettest::SharedClientTest,
                        public testing::WithParamInterface<ChainCase> {
protected:
    explicit CompletionChain(
        std::shared_ptr<const AppClock> clock = std::make_shared<const AppClock>())
        : SharedClientTest(std::move(clock))
    {
        container.overrideWithValue(httpClientProvider, client);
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
        settings.stagePromptSkippedTypes
            = c.stageSkipped ? QStringList { QString::fromUtf8(c.type) } : QStringList();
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
        const Json done { { "id", kActivity.toStdString() }, { "company_id", "1" },
            { "status", "completed" } };
        const QString finish = c.chain == Chain::Complete ? u"/complete"_s : u"/check-out"_s;
        server.script("POST", u"/api/v1/activities/"_s + kActivity + finish,
            ScriptedReply::json(c.completeStatus, { { "data", done } }).withDelay(50));
        const Json task { { "id", "90" }, { "company_id", "1" }, { "title", "Follow-up" },
            { "priority", "medium" }, { "status", "pending" } };
        for (const int status : c.taskStatus)
            server.script("POST", u"/api/v1/tasks"_s,
                ScriptedReply::json(status, { { "data", task } }).withDelay(50));
        for (const int status : c.photoStatus)
            server.script("POST", u"/api/v1/tasks/90/photos"_s,
                ScriptedReply::json(status, { { "data", task } }).withDelay(50));
        const Json visit { { "id", "91" }, { "company_id", "1" }, { "type", "repair" },
            { "status", "scheduled" } };
        for (const int status : c.activityStatus)
            server.script("POST", u"/api/v1/activities"_s,
                ScriptedReply::json(status, { { "data", visit } }));
        const Json photo { { "id", "60" }, { "activity_id", kActivity.toStdString() },
            { "type", "after" }, { "path", "activities/7/p.jpg" },
            { "url", "http://127.0.0.1/p.jpg" } };
        server.script("POST", u"/api/v1/activities/"_s + kActivity + u"/photos"_s,
            ScriptedReply::json(201, { { "data", photo } }));
    }

    // The step open over the page now: a confirmation dialog or a sheet, other than `before`.
    QWidget *nextStep(const QPointer<QWidget> &before)
    {
        QWidget *found = nullptr;
        testsupport::waitUntil([&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                for (const QString &name : { u"confirmationDialog"_s, u"installSignOffSheet"_s,
                         u"repairDocumentationSheet"_s, u"completionSignatureSheet"_s,
                         u"activityCompletionDialog"_s, u"checkoutPhotoSourceSheet"_s }) {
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

    // Clicks `name` once it is shown and enabled (the dialog's buttons rest while it sends).
    static void click(QWidget *step, const QString &name)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            button = step->findChild<QAbstractButton *>(name);
            return button && button->isVisible() && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The moves made inside the completion dialog; the others answer a step of their own.
    static void playInDialog(Move move, QWidget *dialog)
    {
        switch (move) {
        case Move::Confirm:
            click(dialog, u"completionConfirm"_s);
            break;
        case Move::Cancel:
            click(dialog, u"completionCancel"_s);
            break;
        case Move::Dismiss:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case Move::AllGood:
            click(dialog, u"completionAllGood"_s);
            break;
        case Move::HadIssues:
            click(dialog, u"completionHadIssues"_s);
            break;
        case Move::Back:
            click(dialog, u"completionBack"_s);
            break;
        case Move::Describe:
            dialog->findChild<ui::TextArea *>(u"followUpProblem"_s)
                ->textEdit()
                ->setPlainText(u"The left door rubs"_s);
            break;
        case Move::AttachPhoto:
            click(dialog, u"followUpAttachPhotos"_s);
            ASSERT_TRUE(testsupport::waitUntil(
                [&] { return dialog->findChild<QWidget *>(u"followUpPhoto"_s) != nullptr; }));
            break;
        case Move::ReturnVisit:
            click(dialog, u"followUpReturnVisit"_s);
            break;
        case Move::Paperwork:
            click(dialog, u"followUpPaperwork"_s);
            break;
        default:
            ADD_FAILURE() << "not a move of the completion dialog: " << int(move);
        }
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
        // The completion dialog stays open across its moves.
        if (step->objectName() == u"activityCompletionDialog"_s) {
            if (move == Move::ClosePageAtStep)
                delete page;
            else
                playInDialog(move, step);
            return;
        }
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
        case Move::Gallery:
            click(step, u"checkoutChooseFromGallery"_s);
            break;
        default:
            ADD_FAILURE() << "not a move of " << step->objectName().toStdString();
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

// The crew's chooser: one small picture from disk, wherever it is asked for.
class OnePicture final : public ImagePickingFacility {
public:
    explicit OnePicture(QString path)
        : _path(std::move(path))
    { }
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return { _path }; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return _path;
    }

private:
    QString _path;
};

TEST_P(CompletionChain, AsksInOrderSendsEachRequestOnceAndStopsWithThePage)
{
    const ChainCase &c = GetParam();
    scriptServer(c);
    QTemporaryDir pictures;
    const QString picture = pictures.filePath(u"door.jpg"_s);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture, "JPEG", 80));
    container.overrideWithValue(activityPhotoPickerProvider,
        std::shared_ptr<ImagePickingFacility>(new OnePicture(picture)));
    Json record { { "id", kActivity.toStdString() }, { "company_id", "1" }, { "type", c.type },
        { "status", "in_progress" } };
    if (c.withProject)
        record["project_id"] = "2";
    const ScheduledActivity activity = ScheduledActivity::fromJson(record);
    std::optional<QCoro::Task<std::optional<bool>>> completion;
    std::optional<QCoro::Task<>> checkOut;
    if (c.chain == Chain::Complete)
        completion.emplace(runActivityCompletionFlow(activity, page, container));
    else
        checkOut.emplace(
            runActivityCheckOut(page, container, activity, std::nullopt, std::nullopt));
    QPointer<QWidget> previous;
    for (const Move move : c.moves)
        play(move, previous);
    if (completion)
        EXPECT_EQ(testsupport::awaitTask(std::move(*completion)), c.completed);
    else
        testsupport::awaitTask(std::move(*checkOut));

    std::vector<std::string> expected;
    for (const char *write : c.writes)
        expected.emplace_back(write);
    EXPECT_EQ(writes(), expected);
    for (const testsupport::RecordedRequest &request : server.requests()) {
        if (request.path.endsWith(u"/complete"_s) || request.path.endsWith(u"/check-out"_s)) {
            const Json body = request.json();
            EXPECT_EQ(body.contains("skip_sign_off") ? std::optional(body["skip_sign_off"] == true)
                                                     : std::nullopt,
                c.skipSignOff);
            EXPECT_EQ(body.contains("follow_up_task_id")
                    ? std::optional(body["follow_up_task_id"].get<std::string>())
                    : std::nullopt,
                c.followUpTaskId);
            EXPECT_FALSE(body.contains("project_stage"));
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
        const char *done
            = c.chain == Chain::Complete ? "Activity completed!" : "Check-out successful!";
        const char *notice = c.failure ? c.failure : (c.completed == true ? done : nullptr);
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

const char *const kCheckOut = "POST /api/v1/activities/7/check-out";
const char *const kTask = "POST /api/v1/tasks";
const char *const kTaskPhotos = "POST /api/v1/tasks/90/photos";
const char *const kNewActivity = "POST /api/v1/activities";
const char *const kAfterPhoto = "POST /api/v1/activities/7/photos";
const std::optional<bool> kNone = std::nullopt;

// The completion chain that goes on from "Did everything go well?": all good, with the stage
// step (this activity has no project, so it offers none).
ChainCase completing(const char *name, const char *type, std::optional<bool> requireSignOff,
    std::optional<Json> signOff, std::vector<Move> moves, std::optional<bool> skipSignOff,
    bool asksSignature = false)
{
    moves.push_back(M::AllGood);
    moves.push_back(M::Confirm);
    return ChainCase { name, type, requireSignOff, std::move(signOff), 201, 200, std::move(moves),
        true, { kComplete }, skipSignOff, nullptr, asksSignature };
}

// A follow-up sent from the completion dialog, with the replies its requests get.
ChainCase followingUp(const char *name, std::vector<Move> moves, std::optional<bool> completed,
    std::vector<const char *> writes, const char *failure = nullptr)
{
    ChainCase c { name, "measurement", true, std::nullopt, 201, 200, std::move(moves), completed,
        std::move(writes), std::nullopt, failure };
    c.withProject = true;
    if (completed)
        c.followUpTaskId = "90";
    return c;
}

// A check-out of an activity of `type`; the company asks the signature of every type.
ChainCase checkingOut(const char *name, const char *type, std::optional<Json> signOff,
    int checkOutStatus, std::vector<Move> moves, std::optional<bool> accepted,
    std::vector<const char *> writes, std::optional<bool> skipSignOff,
    const char *failure = nullptr)
{
    ChainCase c { name, type, true, std::move(signOff), 201, checkOutStatus, std::move(moves),
        accepted, std::move(writes), skipSignOff, failure, true };
    c.chain = Chain::CheckOut;
    return c;
}

ChainCase withReplies(
    ChainCase c, std::vector<int> tasks, std::vector<int> photos, std::vector<int> activities)
{
    c.taskStatus = std::move(tasks);
    c.photoStatus = std::move(photos);
    c.activityStatus = std::move(activities);
    return c;
}

ChainCase stageSkipped(ChainCase c)
{
    c.stageSkipped = true;
    return c;
}

INSTANTIATE_TEST_SUITE_P(Chains, CompletionChain,
    testing::Values(
        // "Did everything go well?": yes, cancelled, Escape, and the page gone while it is asked.
        completing("measurementWentWell", "measurement", true, std::nullopt, {}, std::nullopt),
        ChainCase { "measurementCancelled", "measurement", true, std::nullopt, 201, 200,
            { M::Cancel }, kNone, {}, std::nullopt },
        ChainCase { "measurementDismissed", "measurement", true, std::nullopt, 201, 200,
            { M::Dismiss }, kNone, {}, std::nullopt },
        ChainCase { "pageClosedWhileAsked", "measurement", true, std::nullopt, 201, 200,
            { M::ClosePageAtStep }, kNone, {}, std::nullopt },
        // Without the stage question a yes completes at once; Back returns to the question.
        stageSkipped(ChainCase { "allGoodWithoutStageQuestion", "measurement", true, std::nullopt,
            201, 200, { M::AllGood }, true, { kComplete }, std::nullopt }),
        ChainCase { "backFromTheStageStep", "measurement", true, std::nullopt, 201, 200,
            { M::AllGood, M::Back, M::Cancel }, kNone, {}, std::nullopt },
        // The completion refused, and the page gone while it is sent: sent once either way.
        ChainCase { "completionRefused", "measurement", true, std::nullopt, 201, 422,
            { M::AllGood, M::Confirm }, false, { kComplete }, std::nullopt, "Validation error" },
        ChainCase { "pageClosedWhileCompleting", "measurement", true, std::nullopt, 201, 200,
            { M::AllGood, M::Confirm, M::ClosePageNow }, true, { kComplete }, std::nullopt },
        // An install: an accepted sign-off asks nothing more, a skipped one completes with
        // the skip flag, a dismissed prompt ends it.
        completing("installAlreadySignedOff", "install", true, kAccepted, {}, std::nullopt),
        completing("installSignOffSkipped", "install", true, std::nullopt, { M::Cancel }, true),
        ChainCase { "installSignOffPromptDismissed", "install", true, std::nullopt, 201, 200,
            { M::Dismiss }, kNone, {}, std::nullopt },
        completing(
            "installWithoutRequiredSignOff", "install", false, std::nullopt, {}, std::nullopt),
        // Unreadable settings ask for the sign-off rather than let the install go without.
        completing("installSettingsUnreadable", "install", std::nullopt, std::nullopt,
            { M::Cancel }, true),
        // Signing: the sign-off is made once, or reused; a closed form ends the flow.
        ChainCase { "installSignOffFormClosed", "install", true, std::nullopt, 201, 200,
            { M::Confirm, M::CloseSheet }, kNone, { kCreate }, std::nullopt },
        ChainCase { "installUnsignedSignOffReused", "install", true, kUnsigned, 201, 200,
            { M::Confirm, M::CloseSheet }, kNone, {}, std::nullopt },
        ChainCase { "installSignOffNotCreated", "install", true, std::nullopt, 500, 200,
            { M::Confirm }, kNone, { kCreate }, std::nullopt, "An error occurred" },
        ChainCase { "pageClosedWhileSignOffIsCreated", "install", true, std::nullopt, 201, 200,
            { M::Confirm, M::ClosePageNow }, kNone, { kCreate }, std::nullopt },
        ChainCase { "pageClosedWithTheSignOffFormOpen", "install", true, std::nullopt, 201, 200,
            { M::Confirm, M::ClosePageAtStep }, kNone, { kCreate }, std::nullopt },
        // A repair: skipping or closing the documentation goes on, dismissing ends it.
        completing("repairDocumentationSkipped", "repair", true, std::nullopt, { M::Cancel },
            std::nullopt),
        completing("repairSheetClosed", "repair", true, std::nullopt, { M::Confirm, M::CloseSheet },
            std::nullopt),
        ChainCase { "repairPromptDismissed", "repair", true, std::nullopt, 201, 200, { M::Dismiss },
            kNone, {}, std::nullopt },
        ChainCase { "pageClosedWithTheRepairSheetOpen", "repair", true, std::nullopt, 201, 200,
            { M::Confirm, M::ClosePageAtStep }, kNone, {}, std::nullopt },
        // The customer's signature, when the company asks for it: skipping goes on, a dismissed
        // offer or a sheet closed unsigned ends the flow.
        completing("signatureSkipped", "measurement", true, std::nullopt, { M::Cancel },
            std::nullopt, true),
        ChainCase { "signatureOfferDismissed", "measurement", true, std::nullopt, 201, 200,
            { M::Dismiss }, kNone, {}, std::nullopt, nullptr, true },
        ChainCase { "signatureSheetClosedUnsigned", "measurement", true, std::nullopt, 201, 200,
            { M::Confirm, M::Dismiss }, kNone, {}, std::nullopt, nullptr, true },
        ChainCase { "pageClosedWithTheSignatureSheetOpen", "measurement", true, std::nullopt, 201,
            200, { M::Confirm, M::ClosePageAtStep }, kNone, {}, std::nullopt, nullptr, true },
        // An install whose company asks no sign-off is asked for the signature as any other.
        completing("installWithoutSignOffAsksTheSignature", "install", false, std::nullopt,
            { M::Cancel }, std::nullopt, true),
        // With the sign-off asked, the signature is not offered as well.
        completing("signOffSkippedAsksNoSignature", "install", true, std::nullopt, { M::Cancel },
            true, true),
        // Pending issues: the follow-up task goes with the completion; a blank problem sends
        // nothing; a refused task keeps the dialog open for another try.
        followingUp(
            "followUpSent", { M::HadIssues, M::Describe, M::Confirm }, true, { kTask, kComplete }),
        followingUp("followUpProblemLeftBlank", { M::HadIssues, M::Confirm, M::Back, M::Cancel },
            kNone, {}),
        withReplies(
            followingUp("followUpTaskRefusedThenCancelled",
                { M::HadIssues, M::Describe, M::Confirm, M::Back, M::Cancel }, kNone, { kTask }),
            { 422 }, { 200 }, { 201 }),
        // Photos refused are sent again on the next Confirm, to the task made the first time.
        withReplies(followingUp("followUpPhotosRetriedOnTheSameTask",
                        { M::HadIssues, M::Describe, M::AttachPhoto, M::Confirm, M::Confirm }, true,
                        { kTask, kTaskPhotos, kTaskPhotos, kComplete }),
            { 201 }, { 422, 200 }, { 201 }),
        // The return visit, and with it the paperwork release; a visit refused still
        // completes with the task.
        followingUp("followUpWithReturnVisit",
            { M::HadIssues, M::Describe, M::ReturnVisit, M::Confirm }, true,
            { kTask, kNewActivity, kComplete }),
        followingUp("followUpWithReturnVisitAndPaperwork",
            { M::HadIssues, M::Describe, M::ReturnVisit, M::Paperwork, M::Confirm }, true,
            { kTask, kNewActivity, kNewActivity, kComplete }),
        withReplies(followingUp("returnVisitRefused",
                        { M::HadIssues, M::Describe, M::ReturnVisit, M::Paperwork, M::Confirm },
                        true, { kTask, kNewActivity, kComplete }),
            { 201 }, { 200 }, { 422 }),
        followingUp("pageClosedWhileTheTaskIsSent",
            { M::HadIssues, M::Describe, M::Confirm, M::ClosePageNow }, kNone, { kTask }),
        // The check-out: the install's sign-off first, then the signature and photo offers.
        checkingOut("checkOutSkipsBothOffers", "measurement", std::nullopt, 200,
            { M::Cancel, M::Cancel }, true, { kCheckOut }, std::nullopt),
        checkingOut("checkOutAddsAnAfterPhoto", "measurement", std::nullopt, 200,
            { M::Cancel, M::Confirm, M::Gallery }, true, { kCheckOut, kAfterPhoto }, std::nullopt),
        checkingOut("checkOutPhotoSourceDismissed", "measurement", std::nullopt, 200,
            { M::Cancel, M::Confirm, M::Dismiss }, true, { kCheckOut }, std::nullopt),
        checkingOut("checkOutInstallSignOffSkipped", "install", std::nullopt, 200,
            { M::Cancel, M::Cancel, M::Cancel }, true, { kCheckOut }, true),
        checkingOut("checkOutInstallAlreadySignedOff", "install", kAccepted, 200,
            { M::Cancel, M::Cancel }, true, { kCheckOut }, std::nullopt),
        checkingOut("checkOutInstallSignOffDismissed", "install", std::nullopt, 200, { M::Dismiss },
            kNone, {}, std::nullopt),
        checkingOut("checkOutRefusedOffersNothing", "measurement", std::nullopt, 422, {}, false,
            { kCheckOut }, std::nullopt, "Validation error"),
        checkingOut("pageClosedWhileCheckingOut", "measurement", std::nullopt, 200,
            { M::ClosePageNow }, kNone, { kCheckOut }, std::nullopt),
        checkingOut("pageClosedWithTheSignatureOfferOpen", "measurement", std::nullopt, 200,
            { M::ClosePageAtStep }, kNone, { kCheckOut }, std::nullopt)),
    [](const auto &info) { return std::string(info.param.name); });

// A return visit and its paperwork release are dated from the user's today: late on a Thursday
// evening in Chicago the machine, in UTC, already reads Friday, and the visit still goes to
// Friday, the release to Thursday.
class ChicagoEveningCompletion : public CompletionChain {
protected:
    ChicagoEveningCompletion()
        : CompletionChain(std::make_shared<ManualClock>(
            QDateTime::fromString(u"2026-11-06T04:30:00Z"_s, Qt::ISODate)))
    {
        container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
    }
};

TEST_P(ChicagoEveningCompletion, DatesTheReturnVisitFromTheUsersToday)
{
    testsupport::awaitTask(TimezoneService::initialize());
    const ChainCase &c = GetParam();
    scriptServer(c);
    const ScheduledActivity activity = ScheduledActivity::fromJson(
        Json { { "id", kActivity.toStdString() }, { "company_id", "1" }, { "type", c.type },
            { "status", "in_progress" }, { "project_id", "2" } });
    auto completion = runActivityCompletionFlow(activity, page, container);
    QPointer<QWidget> previous;
    for (const Move move : c.moves)
        play(move, previous);
    EXPECT_EQ(testsupport::awaitTask(std::move(completion)), true);
    QStringList days;
    for (const testsupport::RecordedRequest &request : server.requests())
        if (request.method == "POST" && request.path == u"/api/v1/activities"_s)
            days.append(
                QString::fromStdString(request.json()["scheduled_date"].get<std::string>()));
    EXPECT_EQ(days, (QStringList { u"2026-11-06"_s, u"2026-11-05"_s }));
}

INSTANTIATE_TEST_SUITE_P(Evening, ChicagoEveningCompletion,
    testing::Values(followingUp("followUpWithReturnVisitAndPaperwork",
        { M::HadIssues, M::Describe, M::ReturnVisit, M::Paperwork, M::Confirm }, true,
        { kTask, kNewActivity, kNewActivity, kComplete })),
    [](const auto &info) { return std::string(info.param.name); });

// How the backend answers a completion.
enum class Reply {
    Done,
    StageRefused, // the member may not move projects
    Refused, // the member may not complete activities
    Fault,
};

// The stage picked in the completion dialog, and the replies the completions get.
struct StageCase {
    const char *name;
    std::vector<Reply> replies; // each completion's reply, in order
    std::optional<bool> completed;
    std::vector<bool> stageSent; // whether each completion sent carried the stage
    const char *notice; // the snackbar left over the page
};

// An activity of project 2, now in Installation, completed all good with the Invoice stage.
class StagePickCompletion : public nettest::SharedClientTest,
                            public testing::WithParamInterface<StageCase> {
protected:
    StagePickCompletion()
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWith(
            currentCompanyIdProvider, [](state::Ref &) { return std::optional(u"c1"_s); });
        container.overrideWithValue(
            settingsRepositoryProvider, std::make_shared<SettingsRepository>(client));
        page = new QWidget;
        page->resize(900, 700);
        new LocalizationScope(page, QLocale(QLocale::English));
        page->show();
    }

    ~StagePickCompletion() override { delete page; }

    void scriptServer(const StageCase &c)
    {
        CalendarSettings settings = CalendarSettings::defaults();
        settings.signaturePromptTypes = QStringList { u"inspection"_s };
        server.script("GET", u"/api/v1/companies/c1/settings/calendar"_s,
            ScriptedReply::json(200, Json { { "data", settings.toJson() } }));
        const Json stages = Json::array(
            { Json { { "id", "1" }, { "company_id", "1" }, { "name", "Installation" },
                  { "slug", "installation" }, { "sort_order", 0 }, { "is_active", true } },
                Json { { "id", "2" }, { "company_id", "1" }, { "name", "Invoice" },
                    { "slug", "invoice" }, { "sort_order", 1 }, { "is_active", true } } });
        server.script("GET", u"/api/v1/kanban-stages"_s,
            ScriptedReply::json(200, Json { { "data", stages } }));
        const Json done { { "id", kActivity.toStdString() }, { "company_id", "1" },
            { "status", "completed" } };
        const Json refused { { "success", false },
            { "message", "You do not have permission to do this." },
            { "error_code", "permission_denied" } };
        for (const Reply reply : c.replies) {
            Json answer = reply == Reply::Done ? Json { { "data", done } } : refused;
            if (reply != Reply::Done)
                answer["required_permission"]
                    = reply == Reply::StageRefused ? "projects.edit" : "calendar.view";
            const int status = reply == Reply::Done ? 200 : reply == Reply::Fault ? 500 : 403;
            server.script("POST", u"/api/v1/activities/"_s + kActivity + u"/complete"_s,
                ScriptedReply::json(status, reply == Reply::Fault ? Json::object() : answer));
        }
    }

    // The shown, enabled widget named `name` in any window: the dialog and its list are windows.
    template <typename W> static W *shown(const QString &name)
    {
        W *found = nullptr;
        testsupport::waitUntil([&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                found = top->objectName() == name ? qobject_cast<W *>(top)
                                                  : top->findChild<W *>(name);
                if (found && found->isVisible() && found->isEnabled())
                    return true;
            }
            return false;
        });
        return found;
    }

    QPointer<QWidget> page;
};

// The picked stage goes with the completion. One the member may not move the project to keeps
// the job finished: the completion goes again without it and says the stage stayed.
TEST_P(StagePickCompletion, SendsThePickedStageAndSaysWhenItStayed)
{
    const StageCase &c = GetParam();
    scriptServer(c);
    const ScheduledActivity activity = ScheduledActivity::fromJson(
        Json { { "id", kActivity.toStdString() }, { "company_id", "1" }, { "type", "measurement" },
            { "status", "in_progress" }, { "project_id", "2" },
            { "project",
                Json { { "id", "2" }, { "company_id", "1" }, { "title", "Kitchen" },
                    { "stage", "installation" } } } });
    auto completion = runActivityCompletionFlow(activity, page, container);
    auto *allGood = shown<QAbstractButton>(u"completionAllGood"_s);
    ASSERT_NE(allGood, nullptr);
    QTest::mouseClick(allGood, Qt::LeftButton);
    auto *stage = shown<QWidget>(u"completionStage"_s);
    ASSERT_NE(stage, nullptr);
    QTest::mouseClick(stage, Qt::LeftButton, {}, QPoint(stage->width() / 2, 8));
    auto *list = shown<QListWidget>(u"dropdownList"_s);
    ASSERT_NE(list, nullptr);
    QListWidgetItem *invoice = nullptr;
    for (int row = 0; row < list->count() && !invoice; ++row) {
        QWidget *shownRow = list->itemWidget(list->item(row));
        for (const QLabel *label :
            shownRow ? shownRow->findChildren<QLabel *>() : QList<QLabel *>())
            if (label->text() == u"Invoice"_s)
                invoice = list->item(row);
    }
    ASSERT_NE(invoice, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(invoice).center());
    auto *confirm = shown<QAbstractButton>(u"completionConfirm"_s);
    ASSERT_NE(confirm, nullptr);
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_EQ(testsupport::awaitTask(std::move(completion)), c.completed);

    std::vector<bool> stageSent;
    for (const testsupport::RecordedRequest &request : server.requests())
        if (request.path.endsWith(u"/complete"_s))
            stageSent.push_back(request.json().value("project_stage", std::string()) == "invoice");
    EXPECT_EQ(stageSent, c.stageSent);
    ui::SnackBar *bar = ui::SnackBar::current(page);
    EXPECT_EQ(bar ? bar->message() : QString(), QString::fromUtf8(c.notice));
}

INSTANTIATE_TEST_SUITE_P(Stages, StagePickCompletion,
    testing::Values(
        StageCase { "stageMoved", { Reply::Done }, true, { true }, "Activity completed!" },
        // The member may not move projects: the job is completed without the stage, and the
        // user hears the project stayed where it was.
        StageCase { "stageRefusedCompletesWithoutIt", { Reply::StageRefused, Reply::Done }, true,
            { true, false },
            "Activity completed. The project stage was not changed: you are not allowed to move "
            "projects." },
        // A completion refused for itself is not sent again.
        StageCase { "completionRefused", { Reply::Refused }, false, { true },
            "Missing permission: \"View calendar\". Ask your company administrator to enable it "
            "under Settings → Team." },
        // Nor is one whose second try the server fails on: that try is kept to be sent again.
        StageCase { "completionWithoutTheStageIsKeptThroughAServerFault",
            { Reply::StageRefused, Reply::Fault }, true, { true, false },
            "Activity completed. The project stage was not changed: you are not allowed to move "
            "projects." }),
    [](const auto &info) { return std::string(info.param.name); });

// The repair's note is headed with the user's today: late on a Thursday evening in Chicago the
// machine, in UTC, already reads Friday, and the note still says Thursday.
class ChicagoEveningRepair : public nettest::SharedClientTest {
protected:
    ChicagoEveningRepair()
        : SharedClientTest(std::make_shared<ManualClock>(
            QDateTime::fromString(u"2026-11-06T04:30:00Z"_s, Qt::ISODate)))
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
        page.resize(900, 700);
        new LocalizationScope(&page, QLocale(QLocale::English));
        page.show();
    }

    QWidget page;
};

TEST_F(ChicagoEveningRepair, HeadsTheNoteWithTheUsersToday)
{
    testsupport::awaitTask(TimezoneService::initialize());
    const Json note { { "id", "5" }, { "activity_id", kActivity.toStdString() },
        { "body", "Hinge replaced" } };
    server.script("POST", u"/api/v1/activities/"_s + kActivity + u"/internal-notes"_s,
        ScriptedReply::json(201, { { "data", note } }));
    auto documenting = showRepairDocumentationSheet(&page, container, kActivity);
    ui::TextArea *notes = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (!notes)
                notes = top->findChild<ui::TextArea *>(u"repairNotes"_s);
        return notes && notes->isVisible();
    }));
    notes->textEdit()->setPlainText(u"Hinge replaced"_s);
    auto *confirm = notes->window()->findChild<QAbstractButton *>(u"repairConfirm"_s);
    ASSERT_NE(confirm, nullptr);
    QTest::mouseClick(confirm, Qt::LeftButton);
    testsupport::awaitTask(std::move(documenting));
    ASSERT_EQ(server.requests().size(), 1);
    const testsupport::RecordedRequest sent = server.requests().first();
    // The note, the moment it was written and the device's clock as it sent it.
    ASSERT_EQ(sent.parts.size(), 3);
    EXPECT_EQ(
        QString::fromUtf8(sent.parts.first().data), u"— Repair (05/11/2026) —\nHinge replaced"_s);
    EXPECT_EQ(sent.parts.at(1).name, u"written_at"_s);
    EXPECT_EQ(QString::fromUtf8(sent.parts.at(1).data), u"2026-11-06T04:30:00.000Z"_s);
    EXPECT_EQ(sent.parts.at(2).name, u"sent_at"_s);
}

} // namespace activitycompletionflowtest
