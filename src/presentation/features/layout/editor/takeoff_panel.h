#pragma once

#include "data/models/catalog/catalog.h"
#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/layout_document.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class LayoutPricingHolder;
class QVBoxLayout;

namespace layout {
struct LayoutTakeoff;
}

/// How the moldings and the countertop of the drawing are priced: each molding kind on or off
/// with its stick SKU and the sticks it takes, the countertop pieces with their backsplash, edge
/// and labour rate. Every choice hands the editor one new document; the panel keeps none.
class TakeoffPanel : public QWidget {
    Q_OBJECT

public:
    using Change = std::function<void(const layout::LayoutDocument &)>;

    TakeoffPanel(
        std::shared_ptr<LayoutPricingHolder> catalog, Change onChanged, QWidget *parent = nullptr);

    /// The drawing and the items of its line; hidden while it holds no cabinet.
    void setContent(const layout::LayoutDocument &doc, const QList<layout::CatalogItem> &items);
    /// The company's labour rates; those per square foot price the countertop.
    void setRates(const QList<LaborRate> &rates);

private:
    void fetchRates();
    void rebuild();
    void addMolding(layout::MoldingKind kind, const layout::LayoutTakeoff &takeoff,
        const QList<layout::CatalogItem> &moldings);
    void addCountertop(const layout::LayoutTakeoff &takeoff);
    void commit(const layout::TakeoffChoices &choices);

    std::shared_ptr<LayoutPricingHolder> _catalog;
    Change _onChanged;
    layout::LayoutDocument _doc;
    QList<layout::CatalogItem> _items;
    QList<LaborRate> _rates;
    QVBoxLayout *_column;
    QString _shown;
    bool _ratesAsked = false;
};
