/*
 * Checks the library screen from both sides of the right to change it. One test switches a line
 * on, follows it into the company's own lines and opens it; the other signs in as a member who
 * sees the switch disabled and whose direct request fails. Both read the library through the data
 * source first, to learn which ids the widgets are named after.
 */
#include "../catalog_screen_fixture.h"

#include "presentation/features/catalog/library/catalog_library_screen.h"

#include "ui/buttons/switch.h"
#include "ui/expansion_tile.h"

using namespace Qt::StringLiterals;

namespace cataloglibrarytest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

using CatalogLibraryScreenTest = catalogfixture::CatalogScreenTest;

TEST_F(CatalogLibraryScreenTest, ALineSwitchedOnJoinsTheCompanysLinesAndTheSwitchShowsIt)
{
    const auto library = awaitTask(container.read(catalogDataSourceProvider)->getLibrary());
    ASSERT_FALSE(library.isEmpty());
    // This reference and the one to the line point into the library list above, which must
    // therefore outlive them.
    const LibraryManufacturer &maker = library.first();
    ASSERT_FALSE(maker.lines.isEmpty());
    const LibraryLine &line = maker.lines.first();
    ASSERT_TRUE(openCatalog());
    clickShown(u"catalog-browse-library"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"libraryList"_s); }));
    EXPECT_TRUE(shows(u"library-intro"_s));
    auto *row = shown<ui::ExpansionTile>(u"library-"_s + maker.id);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->header()->subtitle().startsWith(QString::number(maker.lines.size())
        + (maker.lines.size() == 1 ? u" line"_s : u" lines"_s)));
    // The line's switch sits inside the tile, so the tile is opened before the switch is looked
    // up.
    row->setExpanded(true);
    auto *lineSwitch = shown<ui::Switch>(u"library-switch-"_s + line.id);
    ASSERT_TRUE(lineSwitch);
    EXPECT_FALSE(lineSwitch->isChecked());
    QTest::mouseClick(lineSwitch, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        // The switch is looked up anew on each poll, since a reload of the library may replace the
        // widget found earlier.
        auto *again = shown<ui::Switch>(u"library-switch-"_s + line.id);
        return again && again->isChecked();
    })) << "the switch follows the library read again, the row still open";
    const auto lines = awaitTask(container.read(catalogDataSourceProvider)->getLines(true));
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const CatalogLine &own) {
        return own.id == line.id;
    })) << "the switched-on line is among the company's lines";

    clickShown(u"library-line-"_s + line.id);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/catalog/lines/"_s + line.id; }));
    EXPECT_TRUE(waitUntil([&] { return shows(u"catalog-report-line"_s); }));
}

TEST_F(CatalogLibraryScreenTest, AMemberWithoutTheRightMaySeeButNotSwitch)
{
    const auto library = awaitTask(container.read(catalogDataSourceProvider)->getLibrary());
    ASSERT_FALSE(library.isEmpty());
    ASSERT_NO_FATAL_FAILURE(signInAsMember("sales"));
    open(u"/catalog/library"_s, QLocale(QLocale::English), QSize(1280, 900));
    ui::Switch *toggle = nullptr;
    // This switch carries the manufacturer's id, not a line's, so no tile has to be expanded to
    // reach it.
    ASSERT_TRUE(waitUntil(
        [&] { return (toggle = shown<ui::Switch>(u"library-switch-"_s + library.first().id)); }));
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_THROW(awaitTask(container.read(catalogDataSourceProvider)
                               ->setLibraryActivation(true, std::nullopt, library.first().id)),
        AppException);
}

} // namespace cataloglibrarytest
