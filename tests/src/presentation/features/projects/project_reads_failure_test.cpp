/*
 * Opens one area of the interface at a time while the GET it depends on is refused, and checks
 * that a failure view with a working retry stands where the content would be. A table gives, for
 * each area, the path to refuse, the widgets to look for and the function that opens the page. The
 * fixture first posts linked records, so that a retry has something to show. The refusal is an
 * interceptor on the container's HTTP client: it goes in before the page opens and is lifted by
 * clearing its `refusing` flag. A second test reuses part of the table to render failures in two
 * languages and two widths.
 */
#include "presentation/common/projects/project_picker_dialog.h"
#include "presentation/common/schedule/project_schedule_section.h"
#include "presentation/common/schedule/project_tasks_section.h"
#include "presentation/features/projects/board/projects_kanban_screen.h"
#include "presentation/features/projects/project_form/account_contacts_picker_dialog.h"
#include "presentation/features/projects/project_form/project_types_field.h"
#include "presentation/features/projects/project_page/project_billing_card.h"
#include "presentation/features/projects/project_page/project_progress_card.h"
#include "presentation/features/scheduling/widgets/add_stops_sheet.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/localization_scope.h"
#include "l10n/page_texts.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/project_children_provider.h"
#include "presentation/common/widgets/cards/tabbed_section_card.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/scheduling/providers/daily_routes_providers.h"

#include "project_page/project_page_fixture.h"
#include "support/refused_requests.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace projectreadsfailuretest {

using projectpagetest::Json;

// Sent as the `message` of the refused answer and later looked for word for word among the labels,
// so a general failure text in its place would not pass.
constexpr QStringView kRefusal = u"Falha ao ler do servidor da loja";

/// Fails every GET whose path matches `path` while it is refusing, in the shop's words.
std::shared_ptr<testsupport::RefusedRequests> refusedReads(const QString &path)
{
    // The expression is compiled once and kept by value in the lambda, which lives on in the
    // shared object after this function has returned.
    auto refused = std::make_shared<testsupport::RefusedRequests>(
        [matched = QRegularExpression(path)](const http::RequestOptions &options) {
            // A match may lie anywhere in the path, so a pattern needs its closing `$` to leave
            // longer paths alone: `/projects$` refuses a path ending in `/projects` but lets
            // `/projects/7` through. A POST to the same path is let through as well.
            return options.method == u"GET"_s && matched.match(options.path).hasMatch();
        });
    refused->body = Json { { "message", kRefusal.toString().toStdString() } };
    return refused;
}

// Declared ahead because a row's `open` takes the fixture by reference, while the fixture is
// defined only after the row type.
class ProjectReads;

// One row of the table both tests read. It stays a plain aggregate, with the one defaulted field
// last, so that rows without a label can leave it out.
struct ReadCase {
    /// The area that shows the read: its views are `<name>Error`, `<name>Loading`.
    const char *name;
    /// The path of the GET refused.
    const char *refused;
    /// The names of the widgets that show what was read.
    const char *content;
    // Runs after the refusal is in place and must leave the area under the fixture's `window`,
    // where the tests look for its views.
    std::function<void(ProjectReads &)> open;
    /// The case's name, when another case shows the same area.
    const char *label = nullptr;
};

/// A project with a client of an account, a task, an activity, an invoice and a payment, in
/// the stand-in; each page is opened alone in a window, in Brazilian Portuguese unless said.
class ProjectReads : public projectpagetest::ProjectPageTest {
public:
    using ProjectPageTest::projectId;
    using ProjectPageTest::window;

    // The posts follow the order of their links: contacts and client need the account's id, the
    // project needs the client's, the task, activity and invoice need the project's, and the
    // payment needs the invoice's.
    void SetUp() override
    {
        // A fatal assertion in the base only returns from the base's own function; the macro makes
        // this one stop too, before it posts to a server that may not be there.
        ASSERT_NO_FATAL_FAILURE(ProjectPageTest::SetUp());
        account = idText(post(u"/accounts"_s, Json { { "name", "Marcenaria Alves" } }));
        for (const char *first : { "Rui", "Clara" })
            post(u"/accounts/"_s + account + u"/contacts"_s,
                Json { { "first_name", first }, { "last_name", "Alves" }, { "title", "Compras" },
                    { "phone", "+55 11 3333-0101" } });
        for (const char *type : { "Cozinha planejada", "Lavanderia" })
            post(u"/project-types"_s, Json { { "name", type } });
        clientId = idText(post(u"/clients"_s,
            Json { { "name", "Bia Alves" }, { "account_id", account.toStdString() } }));
        projectId = idText(post(u"/projects"_s,
            Json { { "title", "Cozinha Alves" }, { "client_id", clientId.toStdString() },
                { "account_id", account.toStdString() } }));
        post(u"/tasks"_s,
            Json { { "title", "Medir a parede da pia" }, { "project_id", projectId.toStdString() },
                { "status", "pending" } });
        // It is set on `routeDate`, the same day the add-stops rows open their first route for,
        // which gives that sheet an activity to list.
        post(u"/activities"_s,
            Json { { "project_id", projectId.toStdString() }, { "type", "measurement" },
                { "scheduled_date", routeDate.toStdString() }, { "scheduled_time", "09:30" },
                { "duration_minutes", 90 }, { "address", "Rua das Flores 12" },
                { "force_schedule", true } });
        // The two lines come to 3 × 412.35 + 2 × 412.35 = 2061.75, and the payment below is
        // 500.50, so the billing card has an invoice that is only partly paid. The due date lies
        // far ahead, which keeps the invoice from falling overdue as the tests age.
        const QString invoice = idText(post(u"/invoices"_s,
            Json { { "project_id", projectId.toStdString() },
                { "client_id", clientId.toStdString() }, { "status", "sent" },
                { "issue_date", "2026-03-01" }, { "due_date", "2099-03-31" },
                { "line_items",
                    Json::array({ Json { { "description", "Gaveteiro" }, { "quantity", 3 },
                                      { "unit_price", 412.35 } },
                        Json { { "description", "Gaveteiro" }, { "quantity", 2 },
                            { "unit_price", 412.35 } } }) },
                { "discount_amount", 61.85 }, { "tax", 88.64 } }));
        post(u"/payments"_s,
            Json { { "invoice_id", invoice.toStdString() }, { "amount", 500.5 },
                { "payment_method", "Pix" }, { "payment_date", "2026-03-06" } });
    }

    state::Container &scope() { return container; }

    /// Shows what `build` makes in a window of its own.
    void host(const std::function<QWidget *(QWidget *)> &build)
    {
        // The earlier window goes first, together with the page in it, so a lookup by name cannot
        // find a view left over from the page before.
        delete window;
        window = new QWidget;
        window->resize(width, 900);
        // The language has to be in place before `build` runs, since a page may take its texts
        // while it is made, as the project types row does with `pageTexts(window)`.
        new LocalizationScope(window, locale);
        auto *layout = new QVBoxLayout(window);
        // A null page is allowed: the picker rows need only an empty window to open over.
        if (QWidget *page = build(window))
            layout->addWidget(page);
        window->show();
    }

    // Null means the view is not on show; the tests rely on both answers, waiting for the failure
    // to appear and later expecting it gone.
    QWidget *shownView(const QString &name) const
    {
        return testsupport::shownChild<QWidget>(*window, name);
    }

    // Takes a pattern instead of a name because some rows carry an id after their prefix, as in
    // `accountContact_`. Visibility counts for the parents too, so content that is built but sits
    // in a hidden container is not taken as shown.
    bool showsContent(const QString &names) const
    {
        const QRegularExpression named(names);
        for (const QWidget *child : window->findChildren<QWidget *>()) {
            if (named.match(child->objectName()).hasMatch() && child->isVisible())
                return true;
        }
        return false;
    }

    QString account;
    QString clientId;
    // Shared by the activity and the routes; change it here and both move together.
    QString routeDate = u"2031-03-11"_s;
    QLocale locale = QLocale(QLocale::Portuguese, QLocale::Brazil);
    int width = 1280;
};

// The fixture is already a test class through its base, so only the parameter interface is added;
// `testing::TestWithParam` would bring in a second test base.
class ProjectReadsFailure : public ProjectReads, public testing::WithParamInterface<ReadCase> { };

// A refused read shows the failure in the user's words with a retry in place of what it would
// have shown; the retry reads again, and what it read takes the failure's place.
TEST_P(ProjectReadsFailure, ARefusedReadShowsItsFailureAndItsRetryReadsAgain)
{
    const ReadCase &read = GetParam();
    const QString name = QString::fromLatin1(read.name);
    const auto refused = refusedReads(QString::fromLatin1(read.refused));
    // Goes in before the page opens, because a page may send its read as soon as it is made. The
    // test keeps its own pointer to lift the refusal and to read the count.
    scope().read(httpClientProvider)->addInterceptor(refused);
    read.open(*this);

    ErrorState *error = nullptr;
    // On a time-out the count of requests is printed, which tells a page that never sent the read
    // from one that sent it and showed no failure.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        error = testsupport::shownChild<ErrorState>(*window, name + u"Error"_s);
        return error != nullptr;
    })) << "asked "
        << refused->asked;
    QStringList words;
    for (const QLabel *label : error->findChildren<QLabel *>())
        words.append(label->text());
    EXPECT_TRUE(words.contains(kRefusal.toString())) << words.join(u" | "_s).toStdString();
    EXPECT_FALSE(showsContent(QString::fromLatin1(read.content)));

    refused->refusing = false;
    const int askedBefore = refused->asked;
    auto *retry = error->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    retry->click();
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return showsContent(QString::fromLatin1(read.content)); }));
    EXPECT_GT(refused->asked, askedBefore);
    // Looked up again by name, since the view `error` points to may be gone once the content has
    // replaced it.
    EXPECT_EQ(shownView(name + u"Error"_s), nullptr);
}

// The first two rows open the same board with a different read refused: the board body must stay
// away if either the stages or the projects fail, and each failure has its own view.
const ReadCase kReadCases[] = {
    ReadCase { "kanbanStages", "/kanban-stages$", "^kanbanBoardBody$",
        [](ProjectReads &test) {
            test.host([&test](QWidget *window) {
                return new ProjectsKanbanScreen(test.scope(), window);
            });
        } },
    ReadCase { "kanbanProjects", "/projects$", "^kanbanBoardBody$",
        [](ProjectReads &test) {
            test.host([&test](QWidget *window) {
                return new ProjectsKanbanScreen(test.scope(), window);
            });
        } },
    ReadCase { "projectTypes", "/project-types$", "^projectTypeChip_",
        [](ProjectReads &test) {
            test.host([&test](QWidget *window) {
                return new ProjectTypesField(test.scope(), pageTexts(window), {}, window);
            });
        } },
    ReadCase { "accountContacts", "/accounts/[^/]+/contacts$", "^accountContact_",
        [](ProjectReads &test) {
            // The picker is a task to await, not a widget to lay out, so the window is opened
            // empty and serves as the picker's parent and the task's owner.
            test.host([](QWidget *) { return nullptr; });
            runForOwner(test.window, [&test]() -> QCoro::Task<> {
                co_await pickAccountContacts(test.window, test.scope(), test.account);
            });
        } },
    ReadCase { "projectPicker", "/projects$", "^projectPickerRow$",
        [](ProjectReads &test) {
            test.host([](QWidget *) { return nullptr; });
            runForOwner(test.window, [&test]() -> QCoro::Task<> {
                co_await pickClientProject(test.window, test.scope(), test.clientId);
            });
        } },
    ReadCase { "billingLoad", "/payments$", "^billingPaid$",
        [](ProjectReads &test) {
            test.host([&test](QWidget *window) {
                return new ProjectBillingCard(test.scope(),
                    { .projectId = test.projectId,
                        .clientId = test.clientId,
                        .clientName = u"Bia Alves"_s,
                        .projectTitle = u"Cozinha Alves"_s },
                    window);
            });
        } },
    ReadCase { "history", "/audit-logs$", "^auditTitle$|^historyEmpty$",
        [](ProjectReads &test) {
            test.host([&test](QWidget *window) {
                return new ProjectProgressCard(test.scope(), test.projectId, {}, window);
            });
            // The history lies behind one of the card's tabs, and the tests count only visible
            // widgets, so its tab must be chosen first.
            test.window->findChild<TabbedSectionCard *>(u"projectProgressTabs"_s)->select(3);
        } },
    ReadCase { "schedule", "/activities$", "^scheduleActivityRow_",
        [](ProjectReads &test) {
            test.host([&test](QWidget *window) {
                return new ProjectScheduleSection(test.scope(), test.projectId, window);
            });
        } },
    ReadCase { "projectTasks", "/tasks$", "^projectTaskRow_",
        [](ProjectReads &test) {
            test.host([&test](QWidget *window) {
                return new ProjectTasksSection(test.scope(), test.projectId, window);
            });
        } },
    ReadCase { "addStops", "/available-activities", "^addStopsActivity$",
        [](ProjectReads &test) {
            DailyRoute route;
            route.id = u"rota-1"_s;
            route.routeDate = test.routeDate;
            test.host([&test, route](QWidget *window) {
                return new AddStopsSheet(test.scope(), route, window);
            });
        } },
    // With none to add on a day without activities, the day's calendar tells why.
    ReadCase { "addStops", "/activities/calendar$", "^addStopsNoneThatDay$",
        [](ProjectReads &test) {
            DailyRoute route;
            // Nine days after 2031-03-11 is 2031-03-20, where the fixture has no activity. The
            // list of available ones then answers empty, and the sheet goes on to the calendar
            // read that this row refuses.
            route.id = u"rota-2"_s;
            route.routeDate
                = QDate::fromString(test.routeDate, Qt::ISODate).addDays(9).toString(Qt::ISODate);
            test.host([&test, route](QWidget *window) {
                return new AddStopsSheet(test.scope(), route, window);
            });
        },
        "addStopsDay" },
};

// Test names must be unique within a suite; two rows share the name `addStops`, so the label,
// where there is one, takes its place.
INSTANTIATE_TEST_SUITE_P(
    Pages, ProjectReadsFailure, testing::ValuesIn(kReadCases), [](const auto &info) {
        return std::string(info.param.label ? info.param.label : info.param.name);
    });

// A failure in the program's own words reads whole, light and dark, in English and Brazilian
// Portuguese, wide and narrow: the board, a card of the project page and a sheet.
TEST_F(ProjectReads, AFailureReadsWholeInEachLanguageWideAndNarrow)
{
    for (const ReadCase &read : kReadCases) {
        const QString name = QString::fromLatin1(read.name);
        if (name != u"kanbanStages" && name != u"billingLoad" && name != u"addStops")
            continue;
        for (const char *language : { "en", "pt_BR" }) {
            for (const int wide : { 1280, 500 }) {
                const QString label
                    = u"%1-%2-%3"_s.arg(name, QString::fromLatin1(language)).arg(wide);
                // Both are set before `open`, because `host` reads them when it makes the window.
                locale = QLocale(QString::fromLatin1(language));
                width = wide;
                const auto refused = refusedReads(QString::fromLatin1(read.refused));
                // An empty body has no message to quote, so the view must fall back to the
                // program's own text, the only part that changes with the language.
                refused->body = Json();
                scope().read(httpClientProvider)->addInterceptor(refused);
                read.open(*this);
                ASSERT_TRUE(testsupport::waitUntil([&] {
                    return shownView(name + u"Error"_s) != nullptr;
                })) << label.toStdString();
                render(u"project-reads-failure-"_s + label);
                // The interceptor stays on the client for the rest of the test; left refusing, it
                // would also fail the reads of later rounds.
                refused->refusing = false;
                // The next window reads anew.
                scope().invalidate(kanbanStagesListProvider);
                // One container serves all the rounds, so what a round has read would still be
                // there for the next. The keys have to equal those the pages use, here the
                // project's id and the route's date.
                scope().invalidate(projectPaymentsProvider(projectId));
                scope().invalidate(availableActivitiesProvider({ .date = routeDate }));
            }
        }
    }
}

} // namespace projectreadsfailuretest
