// Drives the board's list and table views with the mouse, and renders them in the application's
// themes and languages for people to look at: build/ui-renders/board-views-*.png.

#include "../../../common/projects/crm_state_fixture.h"

#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/project_list_rows.h"
#include "presentation/common/projects/project_table_columns_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/features/projects/board/projects_board_views.h"
#include "presentation/features/projects/board/projects_table_view.h"
#include "presentation/features/projects/board/sortable_column_header.h"

#include "core/theme/app_theme.h"
#include "l10n/localization_scope.h"

#include "ui/buttons/checkbox.h"
#include "ui/theme_controller.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/colour_pixels.h"
#include "support/render_folder.h"
#include "support/wait.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace projectsboardviewstest {

using crmstatetest::CrmStateTest;

// The id is derived from the slug, so stages built separately from the same slug carry the same
// id.
KanbanStage stage(const QString &slug, const QString &name, const QString &colour)
{
    KanbanStage s;
    s.id = slug + u"-id"_s;
    s.slug = slug;
    s.name = name;
    s.colorHex = colour;
    return s;
}

Project card(const QString &id, const QString &title, const KanbanStage &in, ProjectStage fixed,
    const QString &client, double value, qint64 days)
{
    Project p;
    p.id = id;
    p.code = u"PRJ-"_s + id;
    p.customTitle = title;
    p.kanbanStage = in;
    p.stage = fixed;
    // An empty client name leaves the client unset, which the sort treats differently from a
    // client with a name.
    if (!client.isEmpty()) {
        Client c;
        c.name = client;
        p.client = c;
    }
    p.estimatedValue = value;
    p.daysInStage = days;
    // More than 10 days in the stage makes the card urgent: 16 days gives Urgent, while 2 and 5
    // days give Medium.
    p.priority = days > 10 ? ProjectPriority::Urgent : ProjectPriority::Medium;
    p.drawingsCount = 2;
    p.quotesCount = 1;
    return p;
}

// Three projects make four rows, because the phased one is in its column twice. The waits for four
// rows and the selection tests rest on this.
KanbanColumns sampleColumns()
{
    const KanbanStage lead = stage(u"lead"_s, u"Lead"_s, u"#1E88E5"_s);
    const KanbanStage build = stage(u"production"_s, u"Production"_s, u"#F4511E"_s);
    Project phased = card(u"30"_s, u"Lobby millwork, two phases"_s, build, ProjectStage::Production,
        u"Hotel Aurora"_s, 52000, 16);
    return {
        { u"lead"_s,
            { card(u"10"_s, u"Smith kitchen remodel"_s, lead, ProjectStage::Lead,
                  u"Maria da Silva"_s, 18500, 2),
                card(u"11"_s, u"Bathroom vanity"_s, lead, ProjectStage::Lead, QString(), 0, 5) } },
        { u"production"_s, { phased, phased } },
    };
}

// The role is a plain member, so the delete permission alone decides between the two variants the
// tests use.
AuthCompany company(bool mayDelete)
{
    AuthCompany c;
    c.id = u"1"_s;
    c.userRole = u"member"_s;
    c.userPermissions = PermissionMap { { u"projects.view"_s, true },
        { u"projects.create"_s, true }, { u"projects.delete"_s, mayDelete } };
    return c;
}

// The user's table columns as the backend holds them.
class StoredTableColumns : public ProjectTableColumns {
public:
    explicit StoredTableColumns(QList<ProjectTableColumnPref> columns)
        : _columns(std::move(columns))
    { }
    // A coroutine without a wait inside: the answer still reaches the provider as a task, so the
    // view has to cope with columns that arrive after it was built.
    QCoro::Task<QList<ProjectTableColumnPref>> build() override { co_return _columns; }

private:
    QList<ProjectTableColumnPref> _columns;
};

// Builds the board views over fixed columns, and gives the tests helpers that wait for the rebuild
// following a click. Widgets found before a rebuild are gone after it, so tests look them up again
// by type and object name.
class ProjectsBoardViewsTest : public CrmStateTest {
protected:
    // The overrides are set before the views are created, so that the views read the sample data
    // from the start. The helper uses ASSERT macros, which return from the function they stand in,
    // and therefore has to return void.
    void open(ProjectFlatView view, bool mayDelete = true)
    {
        container.overrideWithValue(projectsByKanbanStageProvider, sampleColumns());
        container.overrideWithValue(
            signedInCompanyProvider, std::optional<AuthCompany>(company(mayDelete)));
        // Seven columns are visible and project_types is hidden.
        QList<ProjectTableColumnPref> columns;
        for (const QString &key : { u"code"_s, u"title"_s, u"client"_s, u"stage"_s, u"priority"_s,
                 u"total_value"_s, u"deadline"_s, u"project_types"_s })
            columns.append({ key, key != u"project_types", 0 });
        // The list is captured by value, since the factory stays with the container after this
        // function has returned.
        container.overrideWith(projectTableColumnsProvider,
            [columns] { return std::make_shared<StoredTableColumns>(columns); });
        window.resize(1100, 640);
        views = new ProjectsBoardViews(container, &window);
        views->setView(view);
        views->setStages({ stage(u"lead"_s, u"Lead"_s, u"#1E88E5"_s),
            stage(u"production"_s, u"Production"_s, u"#F4511E"_s) });
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(views);
        window.show();
        // This wait proves that the first build is done. The same condition is checked again
        // below, because it may already hold for widgets that a later rebuild replaces.
        ASSERT_TRUE(testsupport::waitUntil([&] { return settled(view); }));
        // Later answers (the column choice, the money settings) rebuild the view once more.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return !container.read(projectTableColumnsProvider).isLoading()
                && !container.read(crmWorkflowSettingsProvider).isLoading()
                && !container.read(userSettingsProvider).isLoading();
        }));
        // Lets the container and the event queue finish what the answers set off, so that a test
        // does not start with widgets about to be replaced.
        container.settle();
        testsupport::runQueuedWork();
        ASSERT_TRUE(testsupport::waitUntil([&] { return settled(view); }));
    }

    /// A click that changes what the views show: they are rebuilt, `clicked` goes with them.
    void clickAndAwaitRebuild(QWidget *clicked)
    {
        // The pointer turns null when the widget is destroyed, which makes the end of the old view
        // observable. The click must therefore be one that causes a rebuild, or the wait runs out.
        const QPointer<QWidget> gone(clicked);
        QTest::mouseClick(clicked, Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return gone.isNull(); }));
    }

    /// The view is built and shown, with its rows.
    [[nodiscard]] bool settled(ProjectFlatView view) const
    {
        // The table is recognised by one visible table with four row checkboxes, the list by four
        // visible rows. A different number of sample rows means changing both counts.
        if (view == ProjectFlatView::table)
            return visible<ProjectsTableView>().size() == 1
                && visible<ui::Checkbox>(u"rowCheckbox"_s).size() == 4;
        return visible<ProjectBoardRow>().size() == 4;
    }

    // Searches the whole tree under the views and drops what is not on screen, such as widgets
    // whose parent is hidden. Without a name, widgets of the type match whatever they are called.
    template <typename W> QList<W *> visible(const QString &name = {}) const
    {
        QList<W *> found;
        for (W *widget : views->findChildren<W *>(name)) {
            if (widget->isVisible())
                found.append(widget);
        }
        return found;
    }

    // The header is destroyed along with the table, so the click waits for that first and for the
    // new table's rows second.
    void clickHeader(const QString &key)
    {
        const auto headers = visible<SortableColumnHeader>(u"projectHeader_"_s + key);
        ASSERT_EQ(headers.size(), 1);
        clickAndAwaitRebuild(headers.first());
        ASSERT_TRUE(testsupport::waitUntil([&] { return settled(ProjectFlatView::table); }));
    }

    [[nodiscard]] QStringList tableOrder() const
    {
        const auto tables = visible<ProjectsTableView>();
        QStringList ids;
        // With no table or with two on screen the list stays empty, and the comparison in the test
        // fails instead of reading the wrong table.
        if (tables.size() == 1)
            for (const Project &p : tables.first()->shownRows())
                ids.append(p.id);
        return ids;
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    ProjectsBoardViews *views = nullptr;
};

TEST_F(ProjectsBoardViewsTest, HeaderClicksSortAndTickingAPhaseRowTicksTheProject)
{
    open(ProjectFlatView::table);
    EXPECT_EQ(tableOrder(), (QStringList { u"10"_s, u"11"_s, u"30"_s, u"30"_s }));
    // Ascending by client: Hotel Aurora (30, twice), Maria da Silva (10), then 11, which has no
    // client. The second click on the same header turns the direction round and brings 11 to the
    // front.
    clickHeader(u"client"_s);
    EXPECT_EQ(tableOrder(), (QStringList { u"30"_s, u"30"_s, u"10"_s, u"11"_s }));
    clickHeader(u"client"_s);
    EXPECT_EQ(tableOrder(), (QStringList { u"11"_s, u"10"_s, u"30"_s, u"30"_s }));
    EXPECT_EQ(views->tableSort().key, u"client"_s);
    EXPECT_FALSE(views->tableSort().ascending);

    auto boxes = visible<ui::Checkbox>(u"rowCheckbox"_s);
    ASSERT_EQ(boxes.size(), 4);
    // Descending by client: the phased project's two rows come last.
    clickAndAwaitRebuild(boxes.at(3));
    // The rebuild is complete once the four checkboxes are back and the selection count is
    // visible; the boxes found earlier no longer exist by then.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return settled(ProjectFlatView::table) && !visible<QLabel>(u"selectionCount"_s).isEmpty();
    }));
    boxes = visible<ui::Checkbox>(u"rowCheckbox"_s);
    ASSERT_EQ(boxes.size(), 4);
    // One box was clicked and two are ticked, because both rows belong to project 30. The
    // selection holds the id once, so the label counts one item.
    EXPECT_EQ(boxes.at(2)->checkState(), Qt::Checked);
    EXPECT_EQ(boxes.at(3)->checkState(), Qt::Checked);
    EXPECT_EQ(views->selection().ids, QStringList { u"30"_s });
    EXPECT_EQ(visible<QLabel>(u"selectionCount"_s).first()->text(), u"1 item selected"_s);
    EXPECT_EQ(visible<QWidget>(u"bulkActionsMenu"_s).size(), 1);
    EXPECT_EQ(visible<QWidget>(u"moveToStageChip"_s).size(), 1);
}

TEST_F(ProjectsBoardViewsTest, SelectAllCountsAPhasedProjectOnceAndDeselectAllKeepsTheBar)
{
    open(ProjectFlatView::list, false);
    auto rows = visible<ProjectBoardRow>();
    ASSERT_EQ(rows.size(), 4);
    // The press is held until selection mode begins, which may destroy this row. The guarded
    // pointer tells whether there is still a widget to release the button on.
    const QPointer<ProjectBoardRow> held(rows.first());
    QTest::mousePress(held, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return views->selection().selectionMode; }));
    // The list is rebuilt for selection mode while the button is still down.
    if (held)
        QTest::mouseRelease(held, Qt::LeftButton);
    // Selection mode is set before the new list is up, so the wait also asks for the rows and the
    // toggle button that the next steps use.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return views->selection().selectionMode && settled(ProjectFlatView::list)
            && !visible<QAbstractButton>(u"selectionToggle"_s).isEmpty();
    }));
    EXPECT_EQ(views->selection().ids, QStringList { u"10"_s });
    // A user who may not delete gets "Move to..." only.
    EXPECT_TRUE(visible<QWidget>(u"bulkActionsMenu"_s).isEmpty());
    EXPECT_EQ(visible<QWidget>(u"moveToStageChip"_s).size(), 1);

    auto *toggle = visible<QAbstractButton>(u"selectionToggle"_s).first();
    QTest::mouseClick(toggle, Qt::LeftButton);
    // Four rows give three ids, as the phased project counts once.
    EXPECT_EQ(views->selection().ids, (QStringList { u"10"_s, u"11"_s, u"30"_s }));
    // The button's text shows that the view has caught up with the selection; the next click has
    // to act as "Deselect all".
    ASSERT_TRUE(testsupport::waitUntil([&] { return toggle->text() == u"Deselect all"_s; }));
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return visible<QLabel>(u"selectionCount"_s).first()->text() == u"0 items selected"_s
            && settled(ProjectFlatView::list);
    }));
    EXPECT_TRUE(views->selection().ids.isEmpty());
    // The mode stays on with nothing selected, so the bar remains and reads zero items.
    EXPECT_TRUE(views->selection().selectionMode);
    EXPECT_EQ(visible<QLabel>(u"selectionCount"_s).first()->text(), u"0 items selected"_s);

    // In selection mode a tap toggles; the last one untapped ends selection.
    rows = visible<ProjectBoardRow>();
    // Index 1 is project 11. The rows were looked up again just before, as the earlier ones may
    // have been rebuilt.
    clickAndAwaitRebuild(rows.at(1));
    ASSERT_TRUE(testsupport::waitUntil([&] { return views->selection().ids.size() == 1; }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return settled(ProjectFlatView::list); }));
    // This second tap takes the one selected project away again, and the mode ends with it.
    QTest::mouseClick(visible<ProjectBoardRow>().at(1), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !views->selection().selectionMode; }));
}

// The real list under the application's style sheet: each tag's text is drawn in a shade of
// its tag's colour, not in the plain text colour the sheet gives labels.
class ProjectsBoardListInk : public ProjectsBoardViewsTest,
                             public testing::WithParamInterface<bool> {
protected:
    // The theme applies to the whole process, so the light one is put back before another test
    // runs.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(ProjectsBoardListInk, TagTextsAreDrawnInTheirTagsColour)
{
    // The theme has to be in place before the views are built and before the plain colour is read
    // below, so that both belong to the same theme.
    testsupport::applyAppTheme(GetParam());
    open(ProjectFlatView::list);
    window.resize(1280, 640);
    ASSERT_TRUE(testsupport::waitUntil([&] { return settled(ProjectFlatView::list); }));
    testsupport::settleLayouts();
    // The window is drawn into an image, so the check sees the colours as the style sheet leaves
    // them and not as a palette reports them.
    const QImage picture = window.grab().toImage();
    const QRgb plain = ui::theme().colors.onSurface.rgb();
    int tags = 0;
    for (ProjectBoardRow *row : visible<ProjectBoardRow>()) {
        for (const QString &name : { u"projectStagePill"_s, u"projectPriorityChip"_s }) {
            const QWidget *tag = row->findChild<QWidget *>(name);
            ASSERT_NE(tag, nullptr) << name.toStdString();
            for (const QLabel *text : tag->findChildren<QLabel *>()) {
                // A label without text draws no letters whose colour could be measured.
                if (text->text().isEmpty())
                    continue;
                SCOPED_TRACE(name.toStdString() + " " + text->text().toStdString());
                // The label's position is mapped to the window, because the picture has the
                // window's top left corner as its origin.
                const QRgb drawn = testsupport::inkOf(
                    picture, QRect(text->mapTo(&window, QPoint()), text->size()));
                EXPECT_GT(testsupport::colourDistance(drawn, plain), 40)
                    << QColor(drawn).name().toStdString();
                ++tags;
            }
        }
    }
    // Four rows with two tags and one text per tag. Without this count the loops would pass on
    // finding no label at all.
    EXPECT_EQ(tags, 8);
}

// The parameter is the dark flag, and the names show which theme failed.
INSTANTIATE_TEST_SUITE_P(Themes, ProjectsBoardListInk, testing::Values(false, true),
    [](const auto &info) { return info.param ? "dark" : "light"; });

struct RenderCase {
    const char *name;
    const char *language;
    bool dark;
    ProjectFlatView view;
    int width;
};

class ProjectsBoardViewsRender : public ProjectsBoardViewsTest,
                                 public testing::WithParamInterface<RenderCase> {
protected:
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

// Checks that a picture can be made and saved; how it looks is left to the person who opens it.
// The case's name becomes part of the file name.
TEST_P(ProjectsBoardViewsRender, ViewIntoAPngFile)
{
    const RenderCase &c = GetParam();
    // Theme and language are set before open(), so the views are built with them from the start.
    testsupport::applyAppTheme(c.dark);
    scope.setLocale(QLocale(QString::fromLatin1(c.language)));
    // Gives the area around the views the theme's surface colour.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ui::theme().colors.surfaceContainerLow);
    window.setPalette(palette);
    open(c.view);
    window.resize(c.width, 640);
    // In the table, selection mode shows the selection bar and the bottom action bar too.
    if (c.view == ProjectFlatView::table)
        clickAndAwaitRebuild(visible<ui::Checkbox>(u"rowCheckbox"_s).first());
    // Waiting for animations keeps the picture from catching a widget halfway through a change.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return settled(c.view) && testsupport::animationsEnded(window); }));
    testsupport::settleLayouts();
    const QImage image = window.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString file = testsupport::renderFolder() + u"/board-views-"_s
        + QString::fromLatin1(c.name) + u".png"_s;
    ASSERT_TRUE(image.save(file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, ProjectsBoardViewsRender,
    testing::Values(RenderCase { "table-en-light", "en", false, ProjectFlatView::table, 1100 },
        RenderCase { "table-pt-dark", "pt_BR", true, ProjectFlatView::table, 1100 },
        RenderCase { "table-es-light", "es", false, ProjectFlatView::table, 1100 },
        RenderCase { "list-en-dark", "en", true, ProjectFlatView::list, 700 },
        RenderCase { "list-pt-light", "pt_BR", false, ProjectFlatView::list, 700 },
        RenderCase { "list-es-dark", "es", true, ProjectFlatView::list, 500 }),
    [](const auto &info) {
        // Test names may hold letters, digits and underscores, so "table-en-light" becomes
        // "table_en_light" here, while the picture keeps the hyphens in its file name.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace projectsboardviewstest
