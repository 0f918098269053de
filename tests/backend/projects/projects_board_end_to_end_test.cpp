/*
 * Runs the real kanban screen against a live test backend and checks both sides after a card is
 * dragged. The fixture replaces the client and company providers in the container, and each test
 * seeds records through direct calls before open() builds the screen. Dialogs are answered by
 * timers that must be armed before the drag that opens them. Everything after the drag is
 * asynchronous, so the tests wait for a condition and only then compare the board with what the
 * backend has stored.
 */
#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "data/models/projects/stage_transition_preview.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/common/projects/kanban_board/kanban_column.h"
#include "presentation/common/projects/kanban_board/kanban_column_view.h"
#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/projects/stage_move/action_results_dialog.h"
#include "presentation/common/projects/stage_move/move_stage_dialog.h"
#include "presentation/features/projects/board/kanban_board_body.h"
#include "presentation/features/projects/board/projects_kanban_screen.h"

#include "http/interceptor.h"
#include "support/wait.h"
#include "ui/buttons/button.h"
#include "ui/snack_bar.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The projects page against the stand-in, driven with the mouse: a card dragged to another
// column goes through the move dialog with the stand-in's preview, and what the stand-in did or
// refused comes back to the board.
namespace projectsboardendtoend {

using backendtest::Json;

/// Calls `action` with the first visible top-level window of type T once one shows and is
/// `ready`.
template <typename T>
void whenShown(std::function<void(T *)> action, std::function<bool(T *)> ready = {})
{
    // Returns at once and leaves a timer looking every 30 ms, so the caller can go on to the step
    // that opens the window. The callbacks run later from the event loop, after the caller's frame
    // may be gone, so they must own or share what they capture.
    auto *poll = new QTimer;
    poll->setInterval(30);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action, ready] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *found = qobject_cast<T *>(widget);
            if (found && found->isVisible() && (!ready || ready(found))) {
                // Stopped before the action runs: if the action spins the event loop, a further
                // tick would otherwise find the same window and act on it twice. deleteLater()
                // keeps the timer, and the lambda connected to it, alive until this call is over.
                poll->stop();
                poll->deleteLater();
                action(found);
                return;
            }
        }
    });
    poll->start();
}

/// Notes every request the client sends, as "METHOD path?query", in order.
class RequestLog final : public http::Interceptor {
public:
    // Passes the request on unchanged. The line for the log is put together first, because the
    // options are moved into the next step and can't be read afterwards.
    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        const QString query = options.uri().query();
        // The question mark is added only when there is a query, so a plain write is logged as
        // "PATCH /projects/7/stage" and can be compared as a whole string.
        sent.append(QString::fromLatin1(options.method) + u' ' + options.path
            + (query.isEmpty() ? QString() : u'?' + query));
        co_return http::RequestStep::next(std::move(options));
    }

    /// What was sent after the first request that starts with `first`, that one included.
    [[nodiscard]] QStringList from(const QString &first) const
    {
        // When nothing starts with the prefix, the search ends at cend() and the result is an
        // empty list. With A, B, C logged, asking for B gives B and C.
        const auto at = std::find_if(sent.cbegin(), sent.cend(),
            [&first](const QString &each) { return each.startsWith(first); });
        return QStringList(at, sent.cend());
    }

    QStringList sent;
};

// Keeps one window with the projects screen per test, along with helpers that find cards by stage
// slug and project id. The helpers that touch the board need open() to have run first.
class ProjectsBoardEndToEnd : public backendtest::LiveClientTest {
protected:
    ProjectsBoardEndToEnd()
    {
        // The overrides are in place before open() hands this container to the screen, so its
        // providers find the test's clients from their first read.
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        container.overrideWith(currentCompanyIdProvider,
            [company = companyId](state::Ref &) { return std::optional<QString>(company); });
        // The page reads the membership's rights from the owner's session.
        startSession(ownerToken);
    }
    ~ProjectsBoardEndToEnd() override
    {
        // Lets moves still pending and a running load of the project list end before the window
        // goes, then runs what they queued. Resetting the window earlier would take the screen
        // away while that work still reports back.
        testsupport::waitUntil([&] {
            return container.read(pendingKanbanMovesProvider).isEmpty()
                && !container.read(allProjectsProvider).isLoading();
        });
        testsupport::runQueuedWork();
        window.reset();
    }

    // Calls the backend as the owner and returns the data part of the reply, so callers index
    // straight into the record or list.
    Json send(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        return backend.json(method, path, body, ownerToken).data();
    }
    // The tests speak of stages by slug while the stage paths need an id. A slug that no stage has
    // gives an empty string.
    QString stageId(const std::string &slug)
    {
        for (const Json &stage : send("GET", u"/kanban-stages"_s)) {
            if (stage["slug"] == slug)
                return QString::fromStdString(stage["id"].get<std::string>());
        }
        return {};
    }
    QString newProject(const std::string &title, const Json &fields = Json::object())
    {
        Json body = fields;
        // Set after the copy, so the title argument wins over a title in the extra fields. No
        // stage is sent; the tests then expect the card under "lead".
        body["title"] = title;
        return QString::fromStdString(send("POST", u"/projects"_s, body)["id"].get<std::string>());
    }
    // Read afresh from the backend on each call, which lets a test tell what was stored from what
    // the board merely shows.
    Json project(const QString &id) { return send("GET", u"/projects/"_s + id); }

    // Seed the records first, since the screen starts loading here. A failed ASSERT leaves only
    // this function, not the calling test, and needs the void return type.
    void open()
    {
        window = std::make_unique<QWidget>();
        // The tests compare message texts in English, so the locale is fixed instead of taken from
        // the machine.
        new LocalizationScope(window.get(), QLocale(u"en_US"_s));
        screen = new ProjectsKanbanScreen(container);
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // Adding the screen to the layout makes it a child of the window, which from then on
        // deletes it.
        layout->addWidget(screen);
        window->resize(1280, 720);
        window->show();
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return screen->boardBody() && column("lead"); }, std::chrono::seconds(20)));
    }
    [[nodiscard]] KanbanColumn *column(const char *slug) const
    {
        // Null both while the board has no body yet and when no column has the slug, which is why
        // open() can poll this before anything is loaded.
        if (!screen->boardBody())
            return nullptr;
        for (KanbanColumn *c : screen->boardBody()->board()->columns()) {
            if (c->stage().slug == QString::fromLatin1(slug))
                return c;
        }
        return nullptr;
    }
    [[nodiscard]] int rowOf(const char *slug, const QString &projectId) const
    {
        KanbanColumn *c = column(slug);
        // A missing column ends the loop at once and gives -1, the same answer as a card that
        // isn't there. Tests therefore pair "gone from one column" with "found in the other", so
        // that a board without columns can't pass.
        for (int row = 0; c && row < c->cards().size(); ++row) {
            if (c->cards().at(row).id == projectId)
                return row;
        }
        return -1;
    }
    /// Presses the card, holds it, carries it over the other column and lets go there.
    void drag(const char *from, const QString &projectId, const char *to)
    {
        KanbanColumnView *list = column(from)->list();
        QWidget *source = list->viewport();
        // visualRect() answers in viewport coordinates, so the press is sent to the viewport and
        // not to the list itself. The card must already be in the column: row -1 would give an
        // invalid index and an empty rectangle.
        const QPoint start
            = list->visualRect(list->model()->index(rowOf(from, projectId), 0)).center();
        QTest::mousePress(source, Qt::LeftButton, {}, start);
        // The drag begins from holding the button, so the pointer stays put until the board shows
        // its drag preview.
        testsupport::waitUntil([this] { return screen->boardBody()->board()->dragPreview(); });
        QWidget *goal = column(to)->list()->viewport();
        // Aims at the middle of the target column, 40 pixels below the top of its viewport, so the
        // drop doesn't depend on how many cards are there.
        const QPoint global = goal->mapToGlobal(QPoint(goal->width() / 2, 40));
        // Move and release go to the widget that was pressed, as Qt does while a button is held,
        // with the target expressed in its coordinates. If the source starts at global (20, 100)
        // and the target is (460, 140), the event carries (440, 40), which may lie outside the
        // source.
        QTest::mouseMove(source, source->mapFromGlobal(global));
        QTest::mouseRelease(source, Qt::LeftButton, {}, source->mapFromGlobal(global));
    }
    /// Waits in the move dialog for the stand-in's preview, keeps it, then confirms.
    void confirmWithPreview(std::shared_ptr<std::optional<StageTransitionPreview>> seen)
    {
        // Call this before drag(). The preview is shared with the caller because it is filled in
        // later, when the timer finds the dialog.
        whenShown<MoveStageDialog>(
            [seen](MoveStageDialog *dialog) {
                if (dialog->preview().hasValue())
                    *seen = dialog->preview().value();
                QTest::mouseClick(dialog->moveButton(), Qt::LeftButton);
            },
            [](MoveStageDialog *dialog) {
                // Both conditions matter: the preview must have arrived to be kept, and a click on
                // a disabled button would do nothing.
                return dialog->isPreviewApplied() && dialog->moveButton()->isEnabled();
            });
    }
    [[nodiscard]] QString notice() const
    {
        // No snack bar gives an empty string, so comparing with an empty string checks that no
        // message is on show.
        ui::SnackBar *bar = ui::SnackBar::current(screen);
        return bar ? bar->message() : QString();
    }

    std::unique_ptr<QWidget> window;
    // Null until open(), and owned by the window, so it must not be deleted here or used once the
    // window is reset.
    ProjectsKanbanScreen *screen = nullptr;
};

TEST_F(ProjectsBoardEndToEnd, ADraggedCardIsConfirmedShowsItsResultsAndStaysInItsNewColumn)
{
    // Two enabled actions give the later checks their numbers: one scheduled activity and one
    // client e-mail in the preview, and two messages in the results dialog.
    send("PATCH", u"/kanban-stages/"_s + stageId("design"),
        Json { { "auto_actions",
            Json::array({ Json { { "type", "create_activity" }, { "enabled", true },
                              { "title", "Site visit" }, { "days_from_now", 1 } },
                Json { { "type", "notify_client" }, { "enabled", true } } }) } });
    const std::string client = send("POST", u"/clients"_s,
        Json { { "name", "Ana Ribeiro" }, { "email", "ana@client.test" } })["id"]
                                   .get<std::string>();
    const QString moved = newProject("Pantry", Json { { "client_id", client } });
    open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rowOf("lead", moved) >= 0; }));

    auto preview = std::make_shared<std::optional<StageTransitionPreview>>();
    confirmWithPreview(preview);
    auto results = std::make_shared<QStringList>();
    // Armed beside the poller for the move dialog; each looks for its own type, so neither answers
    // the other's window. The messages are copied out before reject() closes the dialog.
    whenShown<ActionResultsDialog>([results](ActionResultsDialog *dialog) {
        for (QLabel *message : dialog->findChildren<QLabel *>(u"resultMessage"_s))
            results->append(message->text());
        dialog->reject();
    });
    drag("lead", moved, "design");

    ASSERT_TRUE(
        testsupport::waitUntil([&] { return results->size() == 2; }, std::chrono::seconds(20)));
    ASSERT_TRUE(preview->has_value());
    ASSERT_EQ((*preview)->scheduledActivities.size(), 1);
    EXPECT_EQ((*preview)->scheduledActivities.front().title, u"Site visit"_s);
    ASSERT_TRUE((*preview)->emailNotification.has_value());
    EXPECT_EQ((*preview)->emailNotification->clientEmail, std::optional(u"ana@client.test"_s));
    // The stand-in sends nothing: the client's mail waits in its outbox.
    EXPECT_EQ(results->at(1),
        u"E-mail for ana@client.test written to the outbox only: no mail server is set up, so it "
        u"was not delivered."_s)
        << results->join(u" | "_s).toStdString();

    // A card may sit in the new column only by the optimistic state. Waiting for that state to
    // clear as well shows that the card stays there without it.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            return rowOf("design", moved) >= 0 && rowOf("lead", moved) < 0
                && !container.read(optimisticKanbanProvider).has_value();
        },
        std::chrono::seconds(20)));
    EXPECT_EQ(project(moved)["kanban_stage"]["slug"], "design");
    EXPECT_EQ(project(moved)["days_in_stage"], 0);
    EXPECT_EQ(send("GET", u"/activities?all=true&project_id="_s + moved).size(), 1u);
    EXPECT_EQ(notice(), QString());
}

TEST_F(ProjectsBoardEndToEnd, AMoveTheStandInRefusesPutsTheCardBackWithItsMessage)
{
    // One place in the stage, taken by "Vanity" before the board opens, so "Pantry" would be the
    // second card and goes over the limit.
    send("PATCH", u"/kanban-stages/"_s + stageId("design"), Json { { "wip_limit", 1 } });
    const QString full = newProject("Vanity");
    send("PATCH", u"/projects/"_s + full + u"/stage"_s, Json { { "stage", "design" } });
    const QString held = newProject("Pantry");
    open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rowOf("lead", held) >= 0; }));

    // The board shows no limits, so it takes the drop and leaves the refusal to the stand-in.
    auto preview = std::make_shared<std::optional<StageTransitionPreview>>();
    confirmWithPreview(preview);
    drag("lead", held, "design");

    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return notice().contains(u"limit"_s); }, std::chrono::seconds(20)));
    EXPECT_TRUE(notice().startsWith(u"Error moving project: "_s)) << notice().toStdString();
    // Waited for separately, since the message and the card's return need not come in the same
    // turn of the event loop.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return rowOf("lead", held) >= 0 && rowOf("design", held) < 0; }));
    EXPECT_EQ(project(held)["kanban_stage"]["slug"], "lead");
    EXPECT_EQ(rowOf("design", full), 0);
}

TEST_F(ProjectsBoardEndToEnd, ADropWithTheListClosedWritesTheStageAndReloadsOnlyTheBoard)
{
    const QString moved = newProject("Pantry");
    open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rowOf("lead", moved) >= 0; }));
    // The log is attached only once the first load of the project list is over; otherwise its
    // requests could land among those of the move and break the exact comparison below.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !container.read(allProjectsProvider).isLoading(); }));
    const auto log = std::make_shared<RequestLog>();
    live->addInterceptor(log);

    auto preview = std::make_shared<std::optional<StageTransitionPreview>>();
    confirmWithPreview(preview);
    drag("lead", moved, "design");
    const QString write = u"PATCH /projects/"_s + moved + u"/stage"_s;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            // More than one entry from the write onwards means that some request followed it. With
            // preview, write and reload logged, this part has two entries.
            return log->from(write).size() > 1 && rowOf("design", moved) >= 0
                && rowOf("lead", moved) < 0 && !container.read(optimisticKanbanProvider).has_value()
                && !container.read(allProjectsProvider).isLoading();
        },
        std::chrono::seconds(20)))
        << log->sent.join(u" | "_s).toStdString();
    const qsizetype settled = log->sent.size();
    // A late extra request would slip past a check made at once, so the count has to stay the same
    // for 300 ms before the list is compared.
    EXPECT_TRUE(testsupport::holdsFor([&] { return log->sent.size() == settled; }, 300ms))
        << log->sent.join(u" | "_s).toStdString();

    // The dialog's preview, the write and the board's own reload, nothing else: no project list
    // is read for the move itself, none after it but the board's.
    const QString previewRequest = u"POST /projects/"_s + moved + u"/stage-preview"_s;
    EXPECT_EQ(
        log->sent, (QStringList { previewRequest, write, u"GET /projects?page=1&per_page=200"_s }));
}

} // namespace projectsboardendtoend
