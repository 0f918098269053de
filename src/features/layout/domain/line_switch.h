#pragma once

#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/shop_units.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace layout {

QString normalizeSku(const QString &sku);
std::optional<QString> linePrefix(const QStringList &skus);
QString skuCore(const QString &sku, const std::optional<QString> &prefix);
// (stem, hand) of a core; the hand is "L/R", "LR", "L" or "R".
std::pair<QString, std::optional<QString>> unhandedSku(const QString &core);
bool sameMeasure(std::optional<double> a, std::optional<double> b);

// Finds the item of one target line that is the same cabinet as an item of another line.
class LineSkuMatcher {
public:
    explicit LineSkuMatcher(QList<CatalogItem> items);

    [[nodiscard]] std::optional<CatalogItem> match(const CatalogItem &source,
        const std::optional<QString> &fromPrefix = {},
        const std::optional<QString> &hinge = {}) const;
    [[nodiscard]] std::optional<CatalogItem> suggest(const CatalogItem &source) const;
    [[nodiscard]] const std::optional<QString> &prefix() const { return _prefix; }

private:
    QList<CatalogItem> _items;
    std::optional<QString> _prefix;
    QHash<QString, qsizetype> _bySku;
    QHash<QString, qsizetype> _byCore;
    QHash<QString, QList<std::pair<qsizetype, std::optional<QString>>>> _byStem;
};

struct UnmatchedSku {
    int count = 0;
    QString sku {};
    std::optional<CatalogItem> suggestion {};
};

struct LineSwitch {
    LayoutDocument doc;
    QList<UnmatchedSku> unmatched;
};

/// `units` write the labels of the boxes that find no match in the shop's notation.
LineSwitch switchLine(const LayoutDocument &doc, const QList<CatalogItem> &knownItems,
    const QString &lineId, const QList<CatalogItem> &lineItems, const ShopUnits &units,
    const std::optional<QString> &runId = std::nullopt);

struct OutsideLine {
    QList<BoxPlacement> boxes;
    QList<std::pair<MoldingKind, MoldingChoice>> moldings;
};

OutsideLine outsideLine(const LayoutDocument &doc, const QSet<QString> &itemIds);

// The cabinet line that belonged to each document version, for undo and redo.
class LineSwitchSteps {
public:
    QString mark(const LayoutDocument &doc, const QString &lineId);
    [[nodiscard]] std::optional<QString> lineFor(const LayoutDocument &doc) const;

private:
    static std::string keyOf(const LayoutDocument &doc);

    QHash<QByteArray, QString> _lines;
};

} // namespace layout
