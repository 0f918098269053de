#pragma once

#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/shop_units.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>
#include <utility>

namespace layout {

struct DraftMod {
    double listPrice = 0;
    QString name {};
    bool operator==(const DraftMod &) const = default;
};

struct DraftItem {
    QString catalogItemId {};
    QString sku {};
    QString label {};
    int qty = 1;
    std::optional<QString> hinge {};
    QList<DraftMod> mods {};
    std::optional<QString> areaName {};
    std::optional<QString> wallRef {};
    std::optional<int> position {};
};

struct DraftLabor {
    QString laborRateId {};
    QString name {};
    double qty = 0;
};

struct DraftCustom {
    QString name {};
    double qty = 0;
    double unitPrice = 0;
    bool isTaxable = true;
    // The unit the quantity counts ("linear_ft", "sqft"), as the quote's lines name theirs;
    // none counts pieces.
    std::optional<QString> unit {};
};

// The least of a catalog quote draft that a layout fills: items by area, without discount.
class CatalogQuoteDraft {
public:
    [[nodiscard]] const QList<DraftItem> &items() const { return _items; }
    [[nodiscard]] const QList<DraftLabor> &labor() const { return _labor; }
    [[nodiscard]] const QList<DraftCustom> &custom() const { return _custom; }
    [[nodiscard]] const std::optional<QString> &discountType() const { return _discountType; }
    [[nodiscard]] const std::optional<double> &discountValue() const { return _discountValue; }
    [[nodiscard]] const std::optional<double> &taxPercentage() const { return _taxPercentage; }
    /// Nothing to price: no item, labour or custom line (a discount alone counts as empty).
    [[nodiscard]] bool isEmpty() const;

    [[nodiscard]] CatalogQuoteDraft addItem(const CatalogItem &item, int qty = 1,
        std::optional<QString> hinge = std::nullopt, QList<DraftMod> mods = {},
        std::optional<QString> area = std::nullopt, std::optional<QString> wallRef = std::nullopt,
        std::optional<int> position = std::nullopt) const;
    /// The item at `index` with that quantity; at 0 or below it leaves the draft.
    [[nodiscard]] CatalogQuoteDraft setItemQty(qsizetype index, int qty) const;
    /// The item at `index` with these modifications.
    [[nodiscard]] CatalogQuoteDraft setItemMods(qsizetype index, QList<DraftMod> mods) const;
    [[nodiscard]] CatalogQuoteDraft setDiscount(double percentage) const;
    /// A discount of any kind, as a saved quote brings it back; only both together are sent.
    [[nodiscard]] CatalogQuoteDraft withDiscount(
        std::optional<QString> type, std::optional<double> value) const;
    [[nodiscard]] CatalogQuoteDraft withTaxPercentage(double percentage) const;
    [[nodiscard]] CatalogQuoteDraft addCustom(DraftCustom line) const;
    [[nodiscard]] CatalogQuoteDraft removeCustom(qsizetype index) const;
    // Without the labour lines of that rate; with one line of the quantity when it is above 0.
    [[nodiscard]] CatalogQuoteDraft setLabor(
        const QString &laborRateId, const QString &name, double qty) const;
    // The same draft with its item lines replaced.
    [[nodiscard]] CatalogQuoteDraft withItems(QList<DraftItem> items) const;
    [[nodiscard]] nlohmann::ordered_json toRequest() const;

private:
    QList<DraftItem> _items;
    QList<DraftLabor> _labor;
    QList<DraftCustom> _custom;
    std::optional<QString> _discountType;
    std::optional<double> _discountValue;
    std::optional<double> _taxPercentage;
};

// Catalog item id to quantity, in the order of the first box of each item. A box of a size that
// cuts to nothing in `units` is not billed (nor in `quoteDraft`).
QList<std::pair<QString, int>> quoteQuantities(
    const LayoutDocument &doc, const QList<CatalogItem> &items, const ShopUnits &units = {});
CatalogQuoteDraft quoteDraft(
    const LayoutDocument &doc, const QList<CatalogItem> &items, const ShopUnits &units = {});

} // namespace layout

// The draft travels to the catalog quote page as the navigation's extra value.
Q_DECLARE_METATYPE(layout::CatalogQuoteDraft)
