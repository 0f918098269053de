#pragma once

#include "features/layout/domain/catalog_item.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace layout {
class LineSkuMatcher;
}

/// One box of a pasted or opened box list.
struct BoxListEntry {
    QString sku;
    int qty = 1;
    std::optional<QString> hinge;
    bool operator==(const BoxListEntry &) const = default;
};

struct BoxListMatch {
    QList<std::pair<layout::CatalogItem, BoxListEntry>> matched;
    QList<BoxListEntry> missing;
};

/// The boxes of a typed list, a spreadsheet's rows (CSV, TSV or ";" with a SKU column) or a
/// design program's export; lines that read as no box are skipped. Duplicates are joined.
QList<BoxListEntry> parseBoxList(const QString &text);
/// Joins entries of the same SKU and hinge, summing their quantities, in first order.
QList<BoxListEntry> mergeBoxList(const QList<BoxListEntry> &entries);
/// The entries found among one line's items, and those the line lacks.
BoxListMatch matchBoxList(
    const QList<BoxListEntry> &entries, const layout::LineSkuMatcher &matcher);
