/*
 * Turns a line's items into list rows on demand. The constructor gives VirtualRows a function that
 * builds a row by its index from `_items`, and buildRow puts the texts from the item rules, the
 * picture, the SKU and the price on a tile. The actions passed in decide whether a row reacts to a
 * tap and whether it gets a menu.
 */
#include "presentation/features/catalog/items/line_items_list.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/common/catalog/catalog_format.h"
#include "presentation/common/catalog/sku_tag.h"
#include "presentation/common/widgets/images/app_image.h"
#include "presentation/features/catalog/items/item_rules.h"
#include "presentation/features/catalog/shared/editable_row.h"

#include "ui/box_layouts.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kSkuTagWidth = 88;
constexpr int kItemPictureSide = 44;
// Rows have one fixed height, given to VirtualRows up front; a picture of 44 leaves 20 of the 64
// for the space above and below it.
constexpr int kItemRowHeight = 64;

/// In front of an item's row: its picture when it has one, then its SKU.
QWidget *itemLeading(const CatalogItem &item)
{
    auto *sku = new SkuTag(item.sku, kSkuTagWidth);
    const std::optional<QString> url = itemImageUrl(item);
    if (!url)
        return sku;
    auto *picture = new AppImage({ .imageUrl = *url,
        .width = kItemPictureSide,
        .height = kItemPictureSide,
        .fit = Qt::KeepAspectRatio });
    picture->setObjectName(u"item-picture-"_s + item.id);
    picture->setFixedSize(kItemPictureSide, kItemPictureSide);
    auto *leading = new QWidget;
    ui::row(leading, ui::theme().spacing.sm, { picture, sku });
    return leading;
}

} // namespace

// The base class is constructed before `_items`, so the function may only be stored at that point,
// not called. The row count is set last, once the items and actions are in place.
LineItemsList::LineItemsList(
    QList<CatalogItem> items, LineItemRowActions actions, int spaceBelow, QWidget *parent)
    : VirtualRows([this](int row) { return buildRow(_items[row]); }, kItemRowHeight, parent)
    , _items(std::move(items))
    , _actions(std::move(actions))
{
    setObjectName(u"lineItemsList"_s);
    setSpaceBelow(spaceBelow);
    setRowCount(int(_items.size()));
}

QWidget *LineItemsList::buildRow(const CatalogItem &item)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *tile = new ui::ListTile(itemTitle(l10n, item), itemSubtitle(l10n, item));
    tile->setObjectName(u"item-"_s + item.id);
    tile->setLeadingWidget(itemLeading(item));
    tile->setTrailingText(catalogMoney(this, item.listPrice));
    // The handlers hold copies of the action and the item, so they do not depend on `_items` or on
    // the reference passed in.
    if (_actions.tap)
        connect(tile, &ui::ListTile::clicked, this, [tap = _actions.tap, item] { tap(item); });
    // The menu needs both actions; with only one of them the row stays a plain tile.
    if (!_actions.edit || !_actions.remove)
        return tile;
    return editableRow(
        this, tile, u"item-menu-"_s + item.id, [edit = _actions.edit, item] { edit(item); },
        [remove = _actions.remove, item] { remove(item); });
}
