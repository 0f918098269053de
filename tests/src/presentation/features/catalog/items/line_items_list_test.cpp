#include "presentation/features/catalog/items/line_items_list.h"

#include "support/wait.h"

#include "ui/list_tile.h"

#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lineitemslisttest {

using testsupport::waitUntil;

QList<CatalogItem> manyItems(int count)
{
    QList<CatalogItem> items;
    for (int i = 0; i < count; ++i) {
        CatalogItem item;
        item.id = QString::number(i);
        item.sku = u"B"_s + QString::number(i);
        item.kind = u"base"_s;
        item.listPrice = 100 + i;
        items.append(item);
    }
    return items;
}

/// The rows built and shown, by their object names.
QStringList shownRows(const QWidget &list)
{
    QStringList names;
    for (auto *tile : list.findChildren<ui::ListTile *>()) {
        if (tile->isVisible())
            names.append(tile->objectName());
    }
    return names;
}

// A line of thousands of items costs a screenful of rows wherever the list is scrolled.
TEST(LineItemsList, BuildsOnlyTheRowsNearTheViewWhereverItIsScrolled)
{
    QWidget window;
    window.resize(600, 800);
    auto *list = new LineItemsList(manyItems(5000), {}, 96, &window);
    list->resize(window.size());
    window.show();
    ASSERT_TRUE(waitUntil([&] { return shownRows(*list).contains(u"item-0"_s); }));
    EXPECT_LT(shownRows(*list).size(), 40);

    // Rows are measured as they come into view, so the end moves until the last one is built.
    QScrollBar *bar = list->verticalScrollBar();
    ASSERT_TRUE(waitUntil([&] {
        bar->setValue(bar->maximum());
        return shownRows(*list).contains(u"item-4999"_s) && bar->value() == bar->maximum();
    }));
    const QStringList atTheEnd = shownRows(*list);
    EXPECT_LT(atTheEnd.size(), 40);
    EXPECT_FALSE(atTheEnd.contains(u"item-0"_s));
    // The last row sits above the room left for the floating button.
    const auto *last = list->findChild<ui::ListTile *>(u"item-4999"_s);
    EXPECT_LE(last->geometry().y() + last->height() + 96, list->viewport()->height());
}

} // namespace lineitemslisttest
