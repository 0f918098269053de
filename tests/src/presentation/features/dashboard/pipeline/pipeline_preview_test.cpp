/*
 * Tests the dashboard's project pipeline, from the plain functions that sort projects into
 * columns, build its menu and read its limit up to the live view as a board or a list. The live
 * tests post their projects through the API client and set the view mode before they open the
 * dashboard, so the first load already shows them. They then click or drag in the window and check
 * the outcome there, in the route or by asking the backend again. Widgets and data arrive
 * asynchronously, so the tests wait for each state before they go on.
 */
#include "core/network/api_client.h"
#include "data/models/projects/project_type.h"
#include "l10n/app_localizations.h"
#include "presentation/common/projects/first_kitchen.h"
#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/common/projects/kanban_board/kanban_column.h"
#include "presentation/common/projects/kanban_board/kanban_column_view.h"
#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/project_list_rows.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/projects/stage_move/move_stage_dialog.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/dashboard/pipeline/pipeline_columns.h"
#include "presentation/features/dashboard/pipeline/pipeline_more_menu.h"
#include "presentation/features/dashboard/pipeline/pipeline_preview.h"
#include "presentation/features/dashboard/pipeline/pipeline_projects_list.h"
#include "presentation/features/dashboard/pipeline/projects_per_stage_dialog.h"
#include "presentation/features/dashboard/providers/dashboard_summary_provider.h"

#include "../../auth/screens/auth_screen_fixture.h"
#include "support/colour_pixels.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace pipelinepreviewtest {

using authtest::Json;

// The id differs from the slug ("id-lead" against "lead"), so code that mixes the two up fails a
// comparison. The flags keep the type's defaults, with which a stage gets a column even when it is
// empty.
KanbanStage stage(const QString &slug)
{
    KanbanStage made;
    made.id = u"id-"_s + slug;
    made.slug = slug;
    made.name = slug;
    return made;
}

// Works on a copy and sets all four flags at once. The calls below pass bare booleans, so their
// order matters: active, visible, cancelled, final.
KanbanStage withFlags(KanbanStage made, bool active, bool visible, bool cancelled, bool final)
{
    made.isActive = active;
    made.isVisibleOnBoard = visible;
    made.isCancelled = cancelled;
    made.isFinal = final;
    return made;
}

QList<Project> projects(const QStringList &ids)
{
    QList<Project> made;
    for (const QString &id : ids) {
        Project project;
        project.id = id;
        made.append(project);
    }
    return made;
}

QStringList slugsOf(const QList<KanbanStage> &stages)
{
    QStringList slugs;
    for (const KanbanStage &shown : stages)
        slugs.append(shown.slug);
    return slugs;
}

// A slug without a group gives an empty list, which is what the cases without an Other column
// expect.
QStringList idsIn(const KanbanColumns &grouping, const QString &slug)
{
    QStringList ids;
    for (const auto &[groupSlug, group] : grouping) {
        if (groupSlug == slug) {
            for (const Project &project : group)
                ids.append(project.id);
        }
    }
    return ids;
}

// The columns are the expected slugs in board order, and other holds the project ids gathered
// under the orphaned slug. The count covers the whole grouping, including projects whose stage
// gets no column.
struct ColumnsCase {
    const char *name;
    QList<KanbanStage> stages;
    KanbanColumns grouping;
    QStringList columns;
    QStringList other;
    qsizetype count;
};

TEST(PipelineColumns, ShowsTheStagesABoardColumnNeedsAndGathersTheRestUnderOther)
{
    const KanbanStage lead = stage(u"lead"_s);
    // Each of won, archived and lost differs from a shown stage in a single flag, so the cases
    // prove that being inactive, invisible or cancelled is enough by itself to lose the column. A
    // final stage such as done keeps its column as long as it has a project.
    const KanbanStage won = withFlags(stage(u"won"_s), false, true, false, false);
    const KanbanStage archived = withFlags(stage(u"archived"_s), true, false, false, false);
    const KanbanStage lost = withFlags(stage(u"lost"_s), true, true, true, false);
    const KanbanStage done = withFlags(stage(u"done"_s), true, true, false, true);
    // In the last case ghost and phantom match no stage, so projects 1 and 4 go to Other in that
    // order. Won is a known stage without a column: its project 3 does not go to Other, yet it is
    // counted, which makes 4.
    const ColumnsCase cases[] = {
        { "projects of hidden stages count but get no column", { lead, won, archived, lost },
            { { u"won"_s, projects({ u"1"_s }) }, { u"archived"_s, projects({ u"2"_s }) },
                { u"lost"_s, projects({ u"3"_s }) } },
            { u"lead"_s }, {}, 3 },
        { "an empty final stage has no column", { lead, done },
            { { u"lead"_s, projects({ u"1"_s }) } }, { u"lead"_s }, {}, 1 },
        { "a final stage with a project has its column", { lead, done },
            { { u"done"_s, projects({ u"1"_s }) } }, { u"lead"_s, u"done"_s }, {}, 1 },
        { "slugs of no stage go to Other, last, in their order", { lead, won },
            { { u"ghost"_s, projects({ u"1"_s }) }, { u"lead"_s, projects({ u"2"_s }) },
                { u"won"_s, projects({ u"3"_s }) }, { u"phantom"_s, projects({ u"4"_s }) } },
            { u"lead"_s, u"_orphaned"_s }, { u"1"_s, u"4"_s }, 4 },
    };
    for (const ColumnsCase &c : cases) {
        const PipelineColumns columns = pipelineColumns(c.stages, c.grouping, u"Other"_s);
        EXPECT_EQ(slugsOf(columns.stages), c.columns) << c.name;
        EXPECT_EQ(idsIn(columns.projects, kOrphanedStageSlug), c.other) << c.name;
        EXPECT_EQ(pipelineProjectCount(c.grouping), c.count) << c.name;
        // The added column exists only when it has projects; otherwise the last stage is an
        // ordinary one and its name and colour say nothing here.
        if (!c.other.isEmpty()) {
            EXPECT_EQ(columns.stages.last().name, u"Other"_s) << c.name;
            EXPECT_EQ(columns.stages.last().colorHex, u"#9E9E9E"_s) << c.name;
        }
    }
}

// Returns a pointer into the given list, so the list has to outlive it; the tests keep each list
// in a variable. Null means that the menu has no such entry.
const BoardMenuEntry *row(const QList<BoardMenuEntry> &entries, const QString &key)
{
    for (const BoardMenuEntry &entry : entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

TEST(PipelineMoreMenu, OffersTheBoardSettingsOnlyOnTheBoardAndMarksTheLimit)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    // The first argument tells whether the list is shown. A limit of 12 is not among the offered 1
    // to 5, so the custom entry carries both the number and the mark.
    const auto custom = pipelineMoreMenuEntries(false, 12, l10n);
    ASSERT_NE(row(custom, u"custom"_s), nullptr);
    EXPECT_EQ(row(custom, u"custom"_s)->text, u"12 projects per stage (Custom)"_s);
    EXPECT_TRUE(row(custom, u"custom"_s)->checked);
    for (const QString &key : { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s })
        EXPECT_FALSE(row(custom, key)->checked) << key.toStdString();
    EXPECT_EQ(row(custom, u"1"_s)->text, u"1 project per stage"_s);

    // A limit of 3 has an entry of its own, so that one is marked and the custom entry goes back
    // to its plain text.
    const auto offered = pipelineMoreMenuEntries(false, 3, l10n);
    EXPECT_TRUE(row(offered, u"3"_s)->checked);
    EXPECT_FALSE(row(offered, u"custom"_s)->checked);
    EXPECT_EQ(row(offered, u"custom"_s)->text, u"Custom..."_s);
    EXPECT_TRUE(row(offered, u"kanban"_s)->checked);

    // The list has no stage columns, so the stage settings and the limits are left out, while
    // refresh and view all stay.
    const auto list = pipelineMoreMenuEntries(true, 3, l10n);
    EXPECT_TRUE(row(list, u"list"_s)->checked);
    for (const QString &key : { u"manage_stages"_s, u"customize_cards"_s, u"3"_s, u"custom"_s })
        EXPECT_EQ(row(list, key), nullptr) << key.toStdString();
    EXPECT_NE(row(list, u"refresh"_s), nullptr);
    EXPECT_NE(row(list, u"view_all"_s), nullptr);
}

// Blanks around the number are ignored. Zero, negative numbers, fractions and empty text give no
// limit, and neither does 99999999999, which is beyond the largest int, 2147483647.
TEST(ProjectsPerStage, TakesOnlyAWholeNumberAboveZero)
{
    const struct {
        QString text;
        std::optional<int> limit;
    } cases[] = {
        { u"12"_s, 12 },
        { u" 7 "_s, 7 },
        { u"0"_s, std::nullopt },
        { u""_s, std::nullopt },
        { u"-3"_s, std::nullopt },
        { u"2.5"_s, std::nullopt },
        { u"99999999999"_s, std::nullopt },
    };
    for (const auto &c : cases)
        EXPECT_EQ(projectsPerStageFrom(c.text), c.limit) << c.text.toStdString();
}

TEST(ProjectsPerStage, TheDialogStaysOpenUntilTheNumberIsValid)
{
    QWidget page;
    page.resize(800, 600);
    page.show();
    // The page owns the dialog as its parent, so the test does not delete it.
    auto *dialog
        = new ProjectsPerStageDialog(5, AppLocalizations(QLocale(QLocale::English)), &page);
    // Stays empty until the signal arrives, which lets the loop below show that a refused number
    // is not passed on.
    std::optional<int> chosen;
    QObject::connect(
        dialog, &ProjectsPerStageDialog::limitChosen, [&chosen](int limit) { chosen = limit; });
    dialog->open();
    ASSERT_TRUE(testsupport::waitUntil([dialog] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->field()->text(), u"5"_s);
    auto *apply = dialog->findChild<QAbstractButton *>(u"projectsPerStageApply"_s);
    ASSERT_NE(apply, nullptr);
    for (const QString &refused : { u"0"_s, u""_s }) {
        dialog->field()->setText(refused);
        QTest::mouseClick(apply, Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible()) << refused.toStdString();
        EXPECT_FALSE(chosen.has_value());
    }
    dialog->field()->setText(u"12"_s);
    // Return in the field must do the same as the apply button. The signal has come by the time
    // the key click returns, but the closing may take longer and is waited for.
    QTest::keyClick(dialog->field()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(chosen, 12);
    EXPECT_TRUE(testsupport::waitUntil([dialog] { return !dialog->isVisible(); }));
}

// The whole name is compared, trimmed and without regard to case: " KITCHEN " matches and "Kitchen
// island" does not. Of two matches the first in the list wins.
TEST(FirstKitchen, PicksTheCompanysKitchenTypeByItsTrimmedName)
{
    const auto type = [](const QString &id, const QString &name) {
        ProjectType made;
        made.id = id;
        made.name = name;
        return made;
    };
    const struct {
        const char *name;
        QList<ProjectType> types;
        QString kitchen;
    } cases[] = {
        { "any case, blanks around", { type(u"1"_s, u"Bath"_s), type(u"2"_s, u" KITCHEN "_s) },
            u"2"_s },
        { "the first of two", { type(u"3"_s, u"kitchen"_s), type(u"4"_s, u"Kitchen"_s) }, u"3"_s },
        { "a longer name is another type", { type(u"5"_s, u"Kitchen island"_s) }, QString() },
        { "no types", {}, QString() },
    };
    for (const auto &c : cases) {
        const ProjectType *found = kitchenProjectType(c.types);
        // No match comes back as null, which is turned into an empty id for the comparison.
        EXPECT_EQ(found ? found->id : QString(), c.kitchen) << c.name;
    }
}

/// The dashboard against the backend stand-in, signed in as the owner of a company that has no
/// projects yet.
class PipelinePreviewTest : public authtest::AuthScreenTest {
protected:
    // No stages are made here. The drag test relies on the company already having the stages lead
    // and design.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    // Asks the backend itself and not the dashboard's providers, so the answer is what was stored,
    // whatever the window shows.
    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data;
    }

    Json storedProjects() { return get(u"/projects"_s)["data"]; }

    // Waits until the preview exists, so callers can look it up and use it without a null check.
    // An assertion that fails here returns only from this helper, hence the wrapper around each
    // call.
    void openDashboard(const QString &location = u"/dashboard"_s)
    {
        preferences().setBool(dashboardprefs::kSidebarCollapsedKey, true);
        open(location, QLocale(QLocale::English), QSize(1280, 720));
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return window->findChild<PipelinePreview *>() != nullptr; }));
    }

    /// The company's kitchen type id, or empty when the first kitchen gets the custom name.
    QString kitchenTypeId()
    {
        for (const Json &type : get(u"/project-types"_s)["data"]) {
            if (QString::fromStdString(type["name"].get<std::string>()).trimmed().toLower()
                == u"kitchen")
                return QString::fromStdString(type["id"].dump());
        }
        return {};
    }

    // Exactly one project may exist, so a kitchen created twice fails here.
    void expectOneFirstKitchen()
    {
        const Json stored = storedProjects();
        ASSERT_EQ(stored.size(), 1u) << stored.dump();
        const Json &project = stored[0];
        // Only whether the company has a kitchen type matters. With one, the project has to refer
        // to a type; without one, it has to carry the custom name "Kitchen".
        const QString typeId = kitchenTypeId();
        if (typeId.isEmpty())
            EXPECT_EQ(project.value("custom_type_name", ""), "Kitchen") << project.dump();
        else
            EXPECT_NE(project.dump().find("project_type"), std::string::npos) << project.dump();
        // A client id that is missing and one that is null are both accepted, since the lookup
        // falls back to null.
        EXPECT_TRUE(project.value("client_id", Json()).is_null()) << project.dump();
    }
};

TEST_F(PipelinePreviewTest, TheEmptyBoardsDrawButtonCreatesAKitchenAndOpensTheEditor)
{
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    // The grid settles its cards once the summary is in; the button is the settled card's.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto summary = container.read(dashboardSummaryProvider);
        const auto board = container.read(projectsByKanbanStageProvider);
        return summary.hasValue() && !summary.isLoading() && board.hasValue() && !board.isLoading()
            && window->findChild<QWidget *>(u"emptyDrawFirstKitchen"_s) != nullptr;
    }));
    find<QAbstractButton>("emptyDrawFirstKitchen")->click();
    // The route carries the id of the new project, so reaching it means that the creation has been
    // answered.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location().startsWith(u"/layout?projectId="_s);
    })) << location().toStdString();
    ASSERT_NO_FATAL_FAILURE(expectOneFirstKitchen());
}

TEST_F(PipelinePreviewTest, AKitchenLinkCreatesTheKitchenOnlyOnceTheUserConfirms)
{
    // Cancelling comes first because it must leave nothing stored. The other way round, the
    // confirmed kitchen would still be there and the check for zero projects would fail.
    for (const bool confirm : { false, true }) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        bool asked = false;
        // Has to be set up before the dashboard opens, as the link itself brings up the question.
        testsupport::whenShown<ConfirmationDialogView>(
            [confirm, &asked](ConfirmationDialogView *dialog) {
                asked = true;
                auto *button = dialog->findChild<QAbstractButton *>(
                    confirm ? u"confirmationConfirm"_s : u"confirmationCancel"_s);
                QTest::mouseClick(button, Qt::LeftButton);
            });
        ASSERT_NO_FATAL_FAILURE(openDashboard(u"/dashboard?start=kitchen"_s));
        ASSERT_TRUE(testsupport::waitUntil([&asked] { return asked; }));
        if (!confirm) {
            EXPECT_EQ(storedProjects().size(), 0u);
            EXPECT_EQ(location(), u"/dashboard?start=kitchen"_s);
            // The cancelled round drops its window and its router, so the next round opens the
            // link afresh.
            delete window;
            window = nullptr;
            appRouter.reset();
            continue;
        }
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return location().startsWith(u"/layout?projectId="_s);
        })) << location().toStdString();
        ASSERT_NO_FATAL_FAILURE(expectOneFirstKitchen());
    }
}

TEST_F(PipelinePreviewTest, ShowsTheProjectsOnTheBoardAndFoldsItsBody)
{
    // A deadline weeks away is written as a date in the board's language, read as each card
    // is measured and painted.
    const std::string deadline
        = QDate::currentDate().addDays(20).toString(Qt::ISODate).toStdString();
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(
                u"/projects"_s, Json { { "title", "Walnut kitchen" }, { "deadline", deadline } }));
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    auto *preview = window->findChild<PipelinePreview *>();
    ASSERT_TRUE(testsupport::waitUntil([preview] { return preview->board() != nullptr; }));
    KanbanBoard *board = preview->board();
    // The board is there before its columns are, so it takes a second wait.
    ASSERT_TRUE(testsupport::waitUntil([board] { return !board->columns().isEmpty(); }));
    EXPECT_EQ(window->findChild<QWidget *>(u"emptyProjectBoard"_s), nullptr);
    render(u"pipeline-preview"_s);

    // Folding takes the board away, and board() returns null until the body is unfolded. The fold
    // is also kept in the preferences, under the kanban card's id.
    clickWhenEnabled("pipelineCollapseButton");
    ASSERT_TRUE(testsupport::waitUntil([preview] { return preview->board() == nullptr; }));
    EXPECT_TRUE(container.read(dashboardPreferencesProvider)
                    .collapsedCards.contains(DashboardCardId::kanban));
    clickWhenEnabled("pipelineCollapseButton");
    EXPECT_TRUE(testsupport::waitUntil([preview] { return preview->board() != nullptr; }));
}

// Null means that the board shows no column for the slug, either because the stage has none or
// because the data is not there yet.
KanbanColumn *columnOf(const KanbanBoard *board, const QString &slug)
{
    for (KanbanColumn *column : board->columns()) {
        if (column->stage().slug == slug)
            return column;
    }
    return nullptr;
}

// Gives -1 both for a missing column and for a card that is not in it. The loop tests the column
// first, so a null one is not read.
int rowIn(const KanbanBoard *board, const QString &slug, const QString &projectId)
{
    const KanbanColumn *column = columnOf(board, slug);
    for (int row = 0; column && row < column->cards().size(); ++row) {
        if (column->cards().at(row).id == projectId)
            return row;
    }
    return -1;
}

TEST_F(PipelinePreviewTest, ACardDraggedToTheNextStageIsMovedThroughTheMoveDialog)
{
    const Json made
        = testsupport::awaitTask(container.read(apiClientProvider)
                                     ->post(u"/projects"_s, Json { { "title", "Walnut kitchen" } }))
              .data["data"];
    // A text id is dumped with quotes and a number without, so removing the quotes gives the plain
    // id in both cases.
    const QString id = QString::fromStdString(made["id"].dump()).remove(u'"');
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    auto *preview = window->findChild<PipelinePreview *>();
    // Posted without a stage, the project turns up in lead. The drag needs that card and the
    // design column as its goal, so both are waited for.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return preview->board() && rowIn(preview->board(), u"lead"_s, id) >= 0
            && columnOf(preview->board(), u"design"_s);
    }));

    bool confirmed = false;
    // Registered before the drag, since letting go of the card opens the dialog. The button is
    // clicked only once the preview is applied and the button enabled. If that wait fails, the
    // assertion leaves just this callback, and the check of confirmed further down reports it.
    testsupport::whenShown<MoveStageDialog>([&confirmed](MoveStageDialog *dialog) {
        ASSERT_TRUE(testsupport::waitUntil(
            [dialog] { return dialog->isPreviewApplied() && dialog->moveButton()->isEnabled(); }));
        confirmed = true;
        QTest::mouseClick(dialog->moveButton(), Qt::LeftButton);
    });
    // Pressed on its card, held, carried over the next column and let go there.
    KanbanBoard *board = preview->board();
    KanbanColumnView *list = columnOf(board, u"lead"_s)->list();
    // The list takes its mouse events on the viewport, and visualRect is given in the viewport's
    // coordinates, so the two fit together.
    QWidget *source = list->viewport();
    const QPoint start
        = list->visualRect(list->model()->index(rowIn(board, u"lead"_s, id), 0)).center();
    QTest::mousePress(source, Qt::LeftButton, {}, start);
    // The drag starts while the button is held still. Moving before the drag preview is up would
    // not carry the card.
    ASSERT_TRUE(testsupport::waitUntil([board] { return board->dragPreview(); }));
    QWidget *goal = columnOf(board, u"design"_s)->list()->viewport();
    // Moves and release go to the widget where the press began, so the goal is converted from the
    // design column through global coordinates into the source's. The point lies outside the
    // source list.
    const QPoint over = source->mapFromGlobal(goal->mapToGlobal(QPoint(goal->width() / 2, 40)));
    QTest::mouseMove(source, over);
    QTest::mouseRelease(source, Qt::LeftButton, {}, over);

    ASSERT_TRUE(testsupport::waitUntil(
        [this, &id] {
            return get(u"/projects/"_s + id)["data"]["kanban_stage"]["slug"] == "design";
        },
        std::chrono::seconds(20)));
    EXPECT_TRUE(confirmed);
    // The day count belongs to the new stage, so it is zero right after the move.
    EXPECT_EQ(get(u"/projects/"_s + id)["data"]["days_in_stage"], 0);
    // The card standing in design is not enough, as an optimistic board could show it there before
    // the real one does. The test therefore also waits until no optimistic board and no pending
    // move is left.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            return preview->board() && rowIn(preview->board(), u"design"_s, id) >= 0
                && rowIn(preview->board(), u"lead"_s, id) < 0
                && !container.read(optimisticKanbanProvider).has_value()
                && container.read(pendingKanbanMovesProvider).isEmpty();
        },
        std::chrono::seconds(20)));
    EXPECT_EQ(notice(), QString());
}

// The dashboard's real list under the application's style sheet, in both themes: each row's
// stage chip is drawn in a shade of its stage's colour, not in the plain text colour the sheet
// gives labels, and the name in that plain colour.
TEST_F(PipelinePreviewTest, TheListsStageChipsAreDrawnInTheirStagesColour)
{
    for (const char *title : { "Oak kitchen", "Walnut bar" })
        testsupport::awaitTask(
            container.read(apiClientProvider)->post(u"/projects"_s, Json { { "title", title } }));
    // Chosen before the dashboard opens, so that it starts as a list.
    container.notifier(dashboardPreferencesProvider)->setViewMode(DashboardViewMode::list);
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    const auto rows = [this] { return window->findChildren<ProjectDashboardRow *>(); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return rows().size() == 2; }));
    window->resize(1280, 1400); // every row in the picture
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        testsupport::settleWindow(*window);
        const QImage picture = window->grab().toImage();
        // Read after the theme is applied, as the plain text colour differs between the themes.
        const QRgb plain = ui::theme().colors.onSurface.rgb();
        // The picture covers the whole window, so the part's position is mapped to window
        // coordinates before its ink is measured.
        const auto inkOf = [&](const QWidget *part) {
            return testsupport::inkOf(
                picture, QRect(part->mapTo(window.data(), QPoint()), part->size()));
        };
        for (const ProjectDashboardRow *row : rows()) {
            const auto *stage = row->findChild<QWidget *>(u"projectDashboardStage"_s);
            const auto *name = row->findChild<QLabel *>(u"projectDashboardName"_s);
            ASSERT_TRUE(stage && name);
            const QLabel *stageText = stage->findChild<QLabel *>();
            ASSERT_NE(stageText, nullptr);
            // One threshold divides the two: the chip's text must be more than 40 away from the
            // plain colour and the name at most 40. The name also shows that the measurement does
            // find the plain colour.
            EXPECT_GT(testsupport::colourDistance(inkOf(stageText), plain), 40)
                << QColor(inkOf(stageText)).name().toStdString();
            EXPECT_LE(testsupport::colourDistance(inkOf(name), plain), 40)
                << QColor(inkOf(name)).name().toStdString();
        }
    }
    // The theme applies to the whole application, so light is put back for the tests that follow.
    ui::applyTheme(ui::Theme::light());
}

TEST_F(PipelinePreviewTest, TheListModeStepsThroughThePagesAndOpensAProject)
{
    // The stand-in's pages hold 15 projects: 16 make two pages.
    for (int i = 1; i <= 16; ++i)
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/projects"_s, Json { { "title", "Kitchen " + std::to_string(i) } }));
    container.notifier(dashboardPreferencesProvider)->setViewMode(DashboardViewMode::list);
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    auto *preview = window->findChild<PipelinePreview *>();
    const auto rows = [this] { return window->findChildren<ProjectDashboardRow *>().size(); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return preview->list() && rows() == 15; }));
    EXPECT_EQ(preview->board(), nullptr);
    EXPECT_EQ(find<QLabel>("pageStepsPages")->text(), u"1 / 2"_s);
    EXPECT_EQ(find<QLabel>("pageStepsTotal")->text(), u"(16)"_s);
    // On the first page there is nothing before it; on the last page the next button is the
    // disabled one.
    EXPECT_FALSE(find<QAbstractButton>("pageStepsPrevious")->isEnabled());
    render(u"pipeline-preview-list"_s);

    QTest::mouseClick(find<QAbstractButton>("pageStepsNext"), Qt::LeftButton);
    // Page two holds the 16th project alone, so one row proves that the page has changed. Pages
    // are counted from 1, which makes the requested page 2.
    ASSERT_TRUE(testsupport::waitUntil([&] { return rows() == 1; }));
    EXPECT_EQ(preview->list()->requestedPage(), 2);
    EXPECT_EQ(find<QLabel>("pageStepsPages")->text(), u"2 / 2"_s);
    EXPECT_FALSE(find<QAbstractButton>("pageStepsNext")->isEnabled());
    EXPECT_TRUE(find<QAbstractButton>("pageStepsPrevious")->isEnabled());

    auto *last = window->findChild<ProjectDashboardRow *>();
    // The id is what follows the prefix of the object name, so "dashboardProjectRow_12" gives
    // "12".
    const QString id = last->objectName().mid(QString(u"dashboardProjectRow_"_s).size());
    QTest::mouseClick(last, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this, id] {
        return location() == u"/projects/detail/"_s + id;
    })) << location().toStdString();
}

TEST_F(PipelinePreviewTest, TheListModeShowsOnePageWithoutStepsAndComesBackOnTheBoard)
{
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->post(u"/projects"_s, Json { { "title", "Walnut kitchen" } }));
    container.notifier(dashboardPreferencesProvider)->setViewMode(DashboardViewMode::list);
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    auto *preview = window->findChild<PipelinePreview *>();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChildren<ProjectDashboardRow *>().size() == 1; }));
    // A single page needs no steps, so the widget must be absent and not just disabled.
    EXPECT_EQ(window->findChild<QWidget *>(u"pageSteps"_s), nullptr);
    // The mode changes while the dashboard is open, so the preview has to follow the preference
    // and swap the list for the board in place.
    container.notifier(dashboardPreferencesProvider)->setViewMode(DashboardViewMode::kanban);
    ASSERT_TRUE(testsupport::waitUntil([preview] { return preview->board() != nullptr; }));
    EXPECT_EQ(preview->list(), nullptr);
}

} // namespace pipelinepreviewtest
