#pragma once

#include "data/models/catalog/catalog.h"
#include "presentation/features/catalog/shared/virtual_rows.h"

#include <QList>

#include <functional>

/// What a row of the items list does: a tap, and a menu to edit or delete the
/// item when the line may be changed. An action left empty is not offered.
struct LineItemRowActions {
    std::function<void(const CatalogItem &)> tap;
    std::function<void(const CatalogItem &)> edit;
    std::function<void(const CatalogItem &)> remove;
};

/// The items of a line in the order received, one row each, separated by thin
/// lines, with `spaceBelow` free under the last row. Only the rows near the
/// view are built.
class LineItemsList : public VirtualRows {
    Q_OBJECT
public:
    LineItemsList(QList<CatalogItem> items, LineItemRowActions actions, int spaceBelow,
        QWidget *parent = nullptr);

private:
    QWidget *buildRow(const CatalogItem &item);

    QList<CatalogItem> _items;
    LineItemRowActions _actions;
};
