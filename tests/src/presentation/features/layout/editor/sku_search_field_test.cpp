/*
 * Checks the SKU search at two levels: the ranking function on small lists, and the search field
 * that turns its results into tiles. Items go in through setItems and the query through the line
 * edit, and the tests then find the resulting widgets by object name. Without a query the field
 * offers one chip for each cabinet kind and the boxes of the chosen one. Rebuilt widgets are
 * deleted later, so a test must flush those deletions before it searches again.
 */
#include "presentation/features/layout/editor/sku_search_field.h"

#include "features/layout/domain/shop_units.h"
#include "presentation/features/layout/editor/sku_search.h"

#include "ui/buttons/chip.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace skusearchfieldtest {

using Item = layout::CatalogItem;

// The SKU doubles as the id, so the SKUs in one list should differ. The width is in inches.
Item box(const QString &sku, const char *kind, std::optional<double> width)
{
    return { .id = sku, .sku = sku, .kind = QString::fromLatin1(kind), .widthIn = width };
}

QStringList skusOf(const QList<Item> &items)
{
    QStringList skus;
    for (const Item &item : items)
        skus.append(item.sku);
    return skus;
}

// For 30, W3030 and SB30 match by SKU and come in order of width, 30 before 36. DB has no 30 in
// its name and follows because it is 30 wide, and B15 matches neither way.
TEST(LayoutSkuSearch, SkusContainingTheNumberComeBeforeBoxesOfThatWidth)
{
    const QList<Item> line { box(u"DB"_s, "base", 30), box(u"W3030"_s, "wall", 30),
        box(u"B15"_s, "base", 15), box(u"SB30"_s, "base", 36) };
    EXPECT_EQ(
        skusOf(rankSkuSearch(line, u"30"_s, {})), (QStringList { u"W3030"_s, u"SB30"_s, u"DB"_s }));
    layout::ShopUnits metric;
    metric.metric = true;
    EXPECT_EQ(skusOf(rankSkuSearch(line, u"76"_s, metric)), (QStringList { u"DB"_s, u"W3030"_s }))
        << "30 inches are 76 centimetres";
    // In inches nothing is 76 wide and no SKU contains 76.
    EXPECT_TRUE(rankSkuSearch(line, u"76"_s, {}).isEmpty());
    EXPECT_EQ(skusOf(rankSkuSearch({ box(u"w3030"_s, "wall", 30) }, u"W30"_s, {})),
        QStringList { u"w3030"_s });
}

class LayoutSkuSearchField : public testing::Test {
protected:
    // Setting the text emits textChanged, so the field reacts without key events.
    void type(const QString &text) { search.field()->lineEdit()->setText(text); }

    // Counts direct children of the results, since the tiles among the kind picks share the same
    // name prefix. It asks isHidden and not isVisible, because a child of a window that isn't
    // shown is never visible.
    int tiles() const
    {
        int shown = 0;
        for (QWidget *tile : search.findChildren<QWidget *>()) {
            if (tile->objectName().startsWith(u"layout-palette-"_s) && !tile->isHidden()
                && tile->parentWidget()->objectName() == u"layoutSkuResults"_s)
                ++shown;
        }
        return shown;
    }

    // A widget that doesn't exist counts as not shown, so a false result doesn't tell the two
    // cases apart.
    bool shown(const char *name) const
    {
        auto *widget = search.findChild<QWidget *>(QString::fromLatin1(name));
        return widget && !widget->isHidden();
    }

    SkuSearchField search;
};

// The SKUs B10 to B26 make 17 matches for b, one over the limit. With the last one removed exactly
// 16 are left, and the note about more must go. The query stays in place, so setItems has to
// search again by itself.
TEST_F(LayoutSkuSearchField, SixteenTilesShowAndMoreMatchesSaySo)
{
    QList<Item> line;
    for (int i = 0; i < 17; ++i)
        line.append(box(u"B"_s + QString::number(10 + i), "base", 10 + i));
    search.setItems(line);
    type(u"b"_s);
    EXPECT_EQ(tiles(), 16);
    EXPECT_TRUE(shown("layout-sku-search-more"));
    line.removeLast();
    search.setItems(line);
    EXPECT_EQ(tiles(), 16);
    EXPECT_FALSE(shown("layout-sku-search-more"));
}

TEST_F(LayoutSkuSearchField, WithoutAQueryItOffersTheBoxesOfOneKind)
{
    search.setItems({ box(u"W3030"_s, "wall", 30), box(u"B24"_s, "base", 24),
        box(u"B12"_s, "base", 12), box(u"F3"_s, "filler", 3) });
    EXPECT_TRUE(shown("layout-sku-search-hint"));
    EXPECT_TRUE(shown("layout-kind-base"));
    EXPECT_TRUE(shown("layout-kind-wall"));
    // Fillers are in the line but get no chip, as they are not cabinets to pick.
    EXPECT_FALSE(search.findChild<QWidget *>(u"layout-kind-filler"_s));
    auto *base = search.findChild<ui::Chip *>(u"layout-kind-base"_s);
    ASSERT_TRUE(base);
    EXPECT_TRUE(base->isChecked()) << "the first kind offered is chosen";
    auto *picks = search.findChild<QWidget *>(u"layout-kind-picks"_s);
    ASSERT_TRUE(picks);
    EXPECT_TRUE(picks->findChild<QWidget *>(u"layout-palette-B12"_s));
    search.findChild<ui::Chip *>(u"layout-kind-wall"_s)->click();
    // Removes the picks of the previous kind now. Otherwise findChild could return the old widget,
    // which still holds B12.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The earlier pointer may refer to a deleted widget after the flush, so it is looked up again.
    picks = search.findChild<QWidget *>(u"layout-kind-picks"_s);
    EXPECT_TRUE(picks->findChild<QWidget *>(u"layout-palette-W3030"_s));
    EXPECT_FALSE(picks->findChild<QWidget *>(u"layout-palette-B12"_s));

    // A line that no longer has the chosen kind falls back to the first one it offers.
    search.setItems({ box(u"B24"_s, "base", 24) });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(search.findChild<ui::Chip *>(u"layout-kind-base"_s)->isChecked());
}

// A line with just a filler has no kind to offer, so the hint falls back to the usual examples,
// B24 and 24.
TEST_F(LayoutSkuSearchField, ALineWithoutCabinetsOnlySuggestsWhatToType)
{
    search.setItems({ box(u"F3"_s, "filler", 3) });
    EXPECT_TRUE(shown("layout-sku-search-hint"));
    EXPECT_TRUE(search.findChild<QLabel *>(u"layout-sku-search-hint"_s)->text().contains(u"B24"_s));
    EXPECT_TRUE(search.findChild<QLabel *>(u"layout-sku-search-hint"_s)->text().contains(u"24"_s));
    EXPECT_FALSE(shown("layout-kind-picks"));
}

} // namespace skusearchfieldtest
