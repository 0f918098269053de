#pragma once

#include "data/models/catalog/catalog.h"
#include "data/models/catalog/catalog_pricing.h"
#include "data/models/projects/kanban_stage.h"
#include "presentation/common/layout_pricing/line_move.h"

#include <QHash>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <optional>

class LayoutPricingHolder;
class QLabel;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class LinearProgress;
} // namespace ui

/// What the comparison starts from.
struct CompareLinesArgs {
    QString projectId;
    layout::LayoutDocument doc;
    QString lineId;
    QList<layout::CatalogItem> items;
    /// The catalog quote request of the drawing.
    nlohmann::ordered_json request;
    /// The own lines of islands and peninsulas, which keep their items in every column.
    QStringList runLines;
    std::optional<double> clientDiscount;
};

/// The drawing priced by the backend in up to five lines side by side: a quote can be created
/// for one line or for all, and the drawing moved to a line. Quotes made here stay whatever the
/// sheet answers.
class CompareLinesSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 5;

    CompareLinesSheet(state::Scope &scope, std::shared_ptr<LayoutPricingHolder> catalog,
        CompareLinesArgs args, QWidget *parent = nullptr);

    /// Opens the sheet over `context`; the switch chosen with "Use this line", else none.
    static QCoro::Task<std::optional<LineSwitchResult>> ask(QWidget *context, state::Scope &scope,
        std::shared_ptr<LayoutPricingHolder> catalog, CompareLinesArgs args);

    QCoro::Task<void> loadLines();
    void toggle(const QString &lineId, bool picked);
    [[nodiscard]] const QStringList &picked() const { return _picked; }
    [[nodiscard]] const QHash<QString, QString> &quotes() const { return _quotes; }

signals:
    void used(const LineSwitchResult &result);
    void quoteOpened(const QString &quoteId);

private:
    QCoro::Task<void> compare();
    QCoro::Task<void> use(LinePriceComparison row);
    QCoro::Task<void> create(QList<LinePriceComparison> rows);
    QCoro::Task<QString> quoteFor(const LinePriceComparison &row);
    void rebuild();
    QWidget *row(const LinePriceComparison &comparison);
    [[nodiscard]] QString lineLabelOf(const QString &lineId, const QString &name) const;

    state::Scope &_scope;
    std::shared_ptr<LayoutPricingHolder> _catalog;
    CompareLinesArgs _args;
    std::optional<QList<CatalogLine>> _lines;
    QStringList _picked;
    QList<LinePriceComparison> _results;
    std::exception_ptr _error;
    bool _comparing = false;
    int _generation = 0;
    std::optional<QString> _busy;
    QHash<QString, QString> _quotes;
    /// The stage move a quote's creation made, told once that quote is priced.
    std::optional<KanbanStage> _untoldMove;
    QVBoxLayout *_body;
};
