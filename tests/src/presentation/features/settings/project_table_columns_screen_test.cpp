/*
 * Checks the order and visibility of the project table's columns, first as plain list functions
 * and then on the settings page that edits them. The page tests follow one change through four
 * places: the row that was moved or switched, the columns provider, the preference stored in the
 * backend, and the header of the preview. The provider and the backend are waited for separately,
 * because a change can show in one before the other. The last test draws the page in three
 * languages at two widths.
 */
#include "settings_screen_fixture.h"

#include "presentation/common/projects/project_table_column_order.h"
#include "presentation/common/projects/project_table_columns_helper.h"
#include "presentation/common/projects/project_table_columns_provider.h"
#include "presentation/features/settings/project_table_columns/project_table_columns_screen.h"
#include "presentation/features/settings/project_table_columns/project_table_preview.h"
#include "presentation/features/settings/shared/reorderable_rows.h"

#include "support/wait.h"

#include "ui/buttons/switch.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tablecolumnstest {

using settingstest::Json;
using testsupport::waitUntil;

// Each column starts hidden and numbered by its place, so a visible column in a result owes its
// visibility to the function under test.
QList<ProjectTableColumnPref> tableColumns(const QStringList &keys)
{
    QList<ProjectTableColumnPref> columns;
    for (qsizetype i = 0; i < keys.size(); ++i)
        columns.append({ keys[i], false, qint64(i) });
    return columns;
}

// Joins key and order number, as in "b:0", so one comparison covers both the place in the list and
// the number stored with it.
QStringList orderOf(const QList<ProjectTableColumnPref> &columns)
{
    QStringList keys;
    for (const ProjectTableColumnPref &column : columns)
        keys.append(column.key + u':' + QString::number(column.order));
    return keys;
}

// The target is a gap in the list as it stands before the move, so it may equal the number of
// columns. Moving 1 to 3 puts b in front of d, where it ends up with number 2.
struct ColumnMoveCase {
    int from;
    int to;
    QStringList expected;
};

class ColumnMoves : public testing::TestWithParam<ColumnMoveCase> { };

TEST_P(ColumnMoves, AColumnMovesAndEveryColumnIsNumberedByItsPlace)
{
    const auto moved = withColumnMoved(
        tableColumns({ u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s }), GetParam().from, GetParam().to);
    EXPECT_EQ(orderOf(moved), GetParam().expected);
}

// Of five columns, 0 to 5 sends a to the end with number 4. A source of 7 is outside the list and
// leaves it as it was.
INSTANTIATE_TEST_SUITE_P(TableColumns, ColumnMoves,
    testing::Values(ColumnMoveCase { 0, 5, { u"b:0"_s, u"c:1"_s, u"d:2"_s, u"e:3"_s, u"a:4"_s } },
        ColumnMoveCase { 4, 0, { u"e:0"_s, u"a:1"_s, u"b:2"_s, u"c:3"_s, u"d:4"_s } },
        ColumnMoveCase { 1, 3, { u"a:0"_s, u"c:1"_s, u"b:2"_s, u"d:3"_s, u"e:4"_s } },
        ColumnMoveCase { 7, 0, { u"a:0"_s, u"b:1"_s, u"c:2"_s, u"d:3"_s, u"e:4"_s } }));

TEST(TableColumnReset, ShowsExactlyTheDefaultColumnsInTheStoredOrder)
{
    // Hidden columns stand before, between and after the default ones, so the seven expected keys
    // show that filtering keeps the given order.
    const QStringList keys { u"created_at"_s, u"code"_s, u"address"_s, u"title"_s, u"client"_s,
        u"stage"_s, u"priority"_s, u"total_value"_s, u"deadline"_s, u"project_types"_s,
        u"salesperson"_s, u"assigned_to"_s };
    QStringList shown;
    for (const ProjectTableColumnPref &column : withDefaultColumnVisibility(tableColumns(keys))) {
        if (column.visible)
            shown.append(column.key);
    }
    EXPECT_EQ(shown,
        (QStringList { u"code"_s, u"title"_s, u"client"_s, u"stage"_s, u"priority"_s,
            u"total_value"_s, u"deadline"_s }));
}

class TableColumnsTest : public settingstest::SettingsScreenTest {
protected:
    void openColumns(
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 900))
    {
        open(u"/settings/project-table-columns"_s, locale, size);
        ASSERT_TRUE(waitUntil([this] { return column(u"code"_s) != nullptr; }));
    }

    // Gives null while the row does not exist, which is what openColumns waits on.
    QWidget *column(const QString &key) const
    {
        return window->findChild<QWidget *>(u"projectTableColumn_"_s + key);
    }

    // Asks the backend itself instead of the provider, so it shows what was saved. The keys come
    // in the stored order, which lets one call check both order and visibility.
    QStringList storedVisible()
    {
        const Json columns = testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/me/preferences/project-table"_s))
                                 .data["data"]["columns"];
        QStringList keys;
        for (const Json &column : columns) {
            if (column["visible"] == true)
                keys.append(QString::fromStdString(column["key"].get<std::string>()));
        }
        return keys;
    }

    // Has to run before the page opens in the tests that use it, so that the project is there when
    // the page loads.
    void addProject()
    {
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->post(u"/projects"_s, Json { { "title", "Oak kitchen" } }));
    }
};

TEST_F(TableColumnsTest, ColumnsAreDraggedHiddenAndResetAndThePreviewFollows)
{
    signInToBackend(true);
    addProject();
    openColumns();
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<QWidget *>(u"projectTablePreviewHeader_code"_s) != nullptr;
    }));

    // Alt+Down on the first handle moves Code below Title.
    QWidget *handle = column(u"code"_s)->findChild<QWidget *>(u"projectTableColumnHandle"_s);
    // The handle takes the focus first, as it would for a user who moves a column from the
    // keyboard.
    handle->setFocus();
    QTest::keyClick(handle, Qt::Key_Down, Qt::AltModifier);
    // The count of 12 guards the two index reads: an empty list from valueOr fails there before
    // anything is indexed.
    ASSERT_TRUE(waitUntil([this] {
        const auto columns = container.read(projectTableColumnsProvider).valueOr({});
        return columns.size() == 12 && columns[0].key == u"title"_s && columns[1].key == u"code"_s;
    }));
    ASSERT_TRUE(waitUntil([this] {
        return storedVisible().mid(0, 2) == QStringList { u"title"_s, u"code"_s };
    }));

    QTest::mouseClick(
        column(u"priority"_s)->findChild<ui::Switch *>(u"projectTableColumnVisible"_s),
        Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return !storedVisible().contains(u"priority"_s); }));
    // The title header must still be present; otherwise a preview that had lost all its headers
    // would pass as one that hid priority.
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<QWidget *>(u"projectTablePreviewHeader_priority"_s) == nullptr
            && window->findChild<QWidget *>(u"projectTablePreviewHeader_title"_s) != nullptr;
    }));
    EXPECT_EQ(visibleProjectTableColumns(container.read(projectTableColumnsProvider).valueOrNull())
                  .mid(0, 2),
        (QStringList { u"title"_s, u"code"_s }));

    // The click is handed over as a function because the reset asks for confirmation, and the
    // answer has to be given while that question is open.
    confirm(
        [this] {
            QTest::mouseClick(find<QAbstractButton>("projectTableColumnsReset"), Qt::LeftButton);
        },
        true);
    ASSERT_TRUE(waitUntil([this] { return storedVisible().contains(u"priority"_s); }));
    // Seven is the number of default columns, the same ones TableColumnReset lists.
    EXPECT_EQ(storedVisible().size(), 7);
}

TEST_F(TableColumnsTest, HidingEveryColumnKeepsTheRowsAndSaysNoneIsVisible)
{
    signInToBackend(true);
    openColumns();
    for (const ProjectTableColumnPref &pref : container.read(projectTableColumnsProvider).value()) {
        if (!pref.visible)
            continue;
        // The key is copied so that the wait below holds its own string while the provider
        // replaces its list.
        const QString key = pref.key;
        QTest::mouseClick(
            column(key)->findChild<ui::Switch *>(u"projectTableColumnVisible"_s), Qt::LeftButton);
        // Each column is waited for before the next click, so every switch acts on a list that
        // already has the earlier changes. Its row must stay, since hiding concerns the table and
        // not this page.
        ASSERT_TRUE(waitUntil([this, key] {
            for (const ProjectTableColumnPref &stored :
                container.read(projectTableColumnsProvider).valueOr({})) {
                if (stored.key == key)
                    return !stored.visible && column(key) != nullptr;
            }
            return false;
        }));
    }
    ASSERT_TRUE(waitUntil([this] {
        return window->findChild<QWidget *>(u"projectTablePreviewNoColumns"_s) != nullptr;
    }));
    EXPECT_EQ(window->findChild<ReorderableRows *>(u"projectTableColumnRows"_s)->count(), 12);
}

TEST_F(TableColumnsTest, RendersLightAndDark)
{
    signInToBackend(true);
    addProject();
    // Three languages at two widths make six pictures, named like table-columns-pt-700.
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 720) }) {
            delete window;
            openColumns(locale, size);
            // The result is not asserted, so a layout without this header is still drawn once the
            // wait is over.
            waitUntil([this] {
                return window->findChild<QWidget *>(u"projectTablePreviewHeader_code"_s) != nullptr;
            });
            // A picture taken during an animation would differ from run to run.
            testsupport::finishAnimations(*window);
            render(u"table-columns-"_s + locale.name().left(2) + u"-"_s
                + QString::number(size.width()));
        }
    }
}

} // namespace tablecolumnstest
