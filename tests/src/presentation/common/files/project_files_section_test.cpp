/*
 * Checks that long file listings, whose tiles are built over several turns of the event loop, end
 * up complete and in order. open() puts one listing into the container and builds a section at a
 * given width: 500 leads to a grid, 1280 to a list. The tests wait on listing() and
 * tilesPending(), then read the result back from layouts and object names. The grid helpers depend
 * on its shape, a column layout of blocks that each have a QGridLayout.
 */
#include "presentation/common/files/file_browser_tiles.h"
#include "presentation/common/files/project_files_provider.h"
#include "presentation/common/files/project_files_section.h"

#include "l10n/localization_scope.h"

#include "state/container.h"

#include "support/wait.h"

#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Long listings: the tiles past the first screen are built after the listing is first drawn.
namespace projectfilessectiontest {

ProjectFile storedFile(int index, bool image, std::optional<QString> folderId = std::nullopt)
{
    ProjectFile file;
    file.id = u"file%1"_s.arg(index);
    file.name = u"plan-%1.%2"_s.arg(index).arg(image ? u"png"_s : u"pdf"_s);
    file.originalName = file.name;
    file.isImage = image;
    file.fileType = image ? ProjectFileType::Image : ProjectFileType::Pdf;
    file.folderId = std::move(folderId);
    return file;
}

// Files in a folder are numbered from 1000, clear of the 0 to 99 at the top level. Both folders
// thus hold a file1000, so that id tells a folder from the top level but not one folder from the
// other.
ProjectFolder folderOf(const QString &id, int files)
{
    ProjectFolder folder;
    folder.id = id;
    folder.name = u"Room "_s + id;
    for (int i = 0; i < files; ++i)
        folder.files.append(storedFile(1000 + i, false, id));
    folder.filesCount = files;
    return folder;
}

// Two folders above 100 files at the top, every fifth a picture; the first folder holds 200.
ProjectFilesResponse longListing()
{
    ProjectFilesResponse listing;
    listing.folders = { folderOf(u"big"_s, 200), folderOf(u"small"_s, 1) };
    for (int i = 0; i < 100; ++i)
        listing.files.append(storedFile(i, i % 5 == 0));
    // 100 files at the top, 200 in the first folder and 1 in the second.
    listing.totalFiles = 301;
    return listing;
}

class ProjectFilesSectionTest : public testing::Test {
protected:
    // To be called once per test, as the window can take only one layout. The listing is in place
    // before the section is made.
    ProjectFilesSection *open(int width)
    {
        container.overrideWithValue(
            projectFilesProvider(FileOwner { .projectId = u"p1"_s }), longListing());
        window.resize(width, 720);
        auto *section = new ProjectFilesSection(
            container, FileBrowserInputs { .projectId = u"p1"_s }, &window);
        auto *column = new QVBoxLayout(&window);
        column->addWidget(section);
        window.show();
        return section;
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    state::Container container;
};

// The grid's blocks of cells, top to bottom.
QList<QGridLayout *> gridBlocks(QWidget *grid)
{
    // Items without a widget, such as spacers, are skipped. A block with another kind of layout
    // would give a null entry, and the callers use the entries unchecked.
    QList<QGridLayout *> blocks;
    QLayout *column = grid->layout();
    for (int i = 0; i < column->count(); ++i) {
        if (QWidget *block = column->itemAt(i)->widget())
            blocks.append(qobject_cast<QGridLayout *>(block->layout()));
    }
    return blocks;
}

// The tiles of the grid, row by row.
QStringList gridOrder(QWidget *grid)
{
    QStringList names;
    for (QGridLayout *cells : gridBlocks(grid)) {
        for (int row = 0; row < cells->rowCount(); ++row) {
            for (int column = 0; column < cells->columnCount(); ++column) {
                // An empty cell gives null. Widgets without an object name are passed over, so
                // only named tiles count.
                QLayoutItem *item = cells->itemAtPosition(row, column);
                if (item && item->widget() && !item->widget()->objectName().isEmpty())
                    names.append(item->widget()->objectName());
            }
        }
    }
    return names;
}

// The left edges of the columns of each row of the grid, in the grid's own coordinates.
QList<QList<int>> gridColumnEdges(QWidget *grid)
{
    QList<QList<int>> edges;
    for (QGridLayout *cells : gridBlocks(grid)) {
        for (int row = 0; row < cells->rowCount(); ++row) {
            QList<int> line;
            for (int column = 0; column < cells->columnCount(); ++column) {
                // Unlike gridOrder(), this takes nameless widgets too, since they mark a column
                // just as well.
                if (QLayoutItem *item = cells->itemAtPosition(row, column))
                    line.append(item->widget()->mapTo(grid, QPoint()).x());
            }
            edges.append(line);
        }
    }
    return edges;
}

TEST_F(ProjectFilesSectionTest, GridHoldsEveryFolderAndFileInListingOrderOnceBuilt)
{
    ProjectFilesSection *section = open(500);
    // Both conditions are needed: with no listing yet there may be no tiles pending either, and
    // the wait could end too early.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return section->listing() && !section->tilesPending(); }));
    QStringList expected { u"folderTile_big"_s, u"folderTile_small"_s };
    for (int i = 0; i < 100; ++i)
        expected.append(u"fileTile_file%1"_s.arg(i));
    auto *grid = section->findChild<QWidget *>(u"projectFilesGrid"_s);
    ASSERT_TRUE(grid);
    EXPECT_EQ(gridOrder(grid), expected);
    // The tiles built in later turns stand in the columns of the first ones.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // 2 folders and 100 files make 102 tiles, which at 3 to a row fill 34 rows, the last one
        // included. When the rows equal to the first are as many as all rows, the separately built
        // blocks share the same columns.
        const QList<QList<int>> edges = gridColumnEdges(grid);
        return edges.size() == 34 && edges.last().size() == 3
            && edges.count(edges.first()) == edges.size();
    })) << gridColumnEdges(grid).size();
}

TEST_F(ProjectFilesSectionTest, AFolderOfOneFileShowsItInAThirdOfTheGrid)
{
    ProjectFilesSection *section = open(500);
    ASSERT_TRUE(testsupport::waitUntil([&] { return section->listing().has_value(); }));
    section->openFolder(section->listing()->folders.at(1));
    QWidget *tile = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        tile = section->findChild<QWidget *>(u"fileTile_file1000"_s);
        return !section->tilesPending() && tile && tile->isVisible();
    }));
    // The tile's parent is its block, and the block's parent is the grid.
    QWidget *grid = tile->parentWidget()->parentWidget();
    // Half is a loose bound: in a grid 480 wide a third is 160, well below 240, while a tile
    // stretched over the whole row would be far above it.
    EXPECT_TRUE(testsupport::waitUntil([&] { return tile->width() < grid->width() / 2; }))
        << tile->width() << " of " << grid->width();
}

TEST_F(ProjectFilesSectionTest, WideListHoldsPicturesThenOtherFilesInListingOrderAboveItsEnd)
{
    ProjectFilesSection *section = open(1280);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return section->listing() && !section->tilesPending(); }));
    auto *list = section->findChild<QWidget *>(u"projectFilesList"_s);
    ASSERT_TRUE(list);
    QStringList pictures;
    QStringList rows;
    for (int i = 0; i < 100; ++i)
        (i % 5 == 0 ? pictures : rows).append(u"file%1"_s.arg(i));
    QStringList shownPictures;
    // findChildren() follows the object tree, not the places on screen, so positions are checked
    // separately below. mid(15) cuts off "imageThumbnail_", 15 characters long, as mid(8) does
    // with "fileRow_".
    for (auto *tile : list->findChildren<BrowserTile *>()) {
        if (tile->objectName().startsWith(u"imageThumbnail_"_s))
            shownPictures.append(tile->objectName().mid(15));
    }
    EXPECT_EQ(shownPictures, pictures);
    auto *column = qobject_cast<QVBoxLayout *>(list->layout());
    QStringList shownRows;
    for (auto *row : list->findChildren<BrowserTile *>()) {
        if (row->objectName().startsWith(u"fileRow_"_s))
            shownRows.append(row->objectName().mid(8));
    }
    EXPECT_EQ(shownRows, rows);
    // Each row stands below the one before it, across the blocks of rows built in later turns.
    const auto rowsGoDown = [&] {
        // Starting at -1 lets a first row at y = 0 pass. Rows that are not laid out yet and share
        // one y are rejected by `<=`, so the wait goes on.
        int above = -1;
        for (const QString &name : rows) {
            const int top
                = list->findChild<QWidget *>(u"fileRow_"_s + name)->mapTo(list, QPoint()).y();
            if (top <= above)
                return false;
            above = top;
        }
        return true;
    };
    EXPECT_TRUE(testsupport::waitUntil(rowsGoDown));
    // The stretch stays last, under the rows.
    EXPECT_TRUE(column->itemAt(column->count() - 1)->spacerItem());
}

TEST_F(ProjectFilesSectionTest, OpeningAFolderWhileTilesAreBuiltShowsOnlyItsTilesAllOfThem)
{
    ProjectFilesSection *section = open(500);
    ASSERT_TRUE(testsupport::waitUntil([&] { return section->listing().has_value(); }));
    QPointer<QWidget> rootGrid = section->findChild<QWidget *>(u"projectFilesGrid"_s);
    // The test needs the top level to be half built when the folder is opened, so nothing that
    // runs the event loop may come between the listing's arrival and openFolder().
    ASSERT_TRUE(section->tilesPending());
    section->openFolder(section->listing()->folders.at(0));
    // The folder's 200 take longer than what the top level had left to build.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !section->tilesPending(); }));
    QWidget *grid = nullptr;
    // The old and the new grid have the same name and can exist side by side for a while; the
    // visible one is the folder's.
    for (auto *each : section->findChildren<QWidget *>(u"projectFilesGrid"_s)) {
        if (each->isVisible())
            grid = each;
    }
    ASSERT_TRUE(grid);
    EXPECT_EQ(gridOrder(grid).size(), 200);
    EXPECT_EQ(gridOrder(grid).first(), u"fileTile_file1000"_s);
    // The QPointer turns null only when the old grid is deleted, so hiding it is not enough.
    EXPECT_TRUE(testsupport::waitUntil([&] { return rootGrid.isNull(); }));
}

} // namespace projectfilessectiontest
