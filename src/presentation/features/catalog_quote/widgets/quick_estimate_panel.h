#pragma once

#include "core/router/route_arguments.h"
#include "data/models/quotes/quick_estimate.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class LayoutPricingHolder;
class QLabel;

namespace ui {
class Button;
class TextField;
} // namespace ui

/// True when the backend refused an estimate for want of the line's prices: a validation
/// failure naming one of the figures.
bool estimateNeedsPrices(const std::exception_ptr &failure);

/// A rough price of a kitchen from its feet of base and wall cabinets and its tall cabinets, on
/// one line; its boxes or its price lines can be taken into the draft. A metric shop types its
/// runs in metres and gets its run lines back by the metre; the estimate is asked in feet.
class QuickEstimatePanel : public QWidget {
    Q_OBJECT

public:
    /// Lets the user price a line by the foot; true when prices were applied.
    using PriceByFoot = std::function<QCoro::Task<bool>()>;

    QuickEstimatePanel(std::shared_ptr<LayoutPricingHolder> catalog, QString lineId, QuickFeet feet,
        QWidget *parent = nullptr);

    /// Given only on a starter line: asked once when the estimate lacks prices.
    void setStarterRates(PriceByFoot starterRates) { _starterRates = std::move(starterRates); }
    void setPriceByFoot(PriceByFoot priceByFoot) { _priceByFoot = std::move(priceByFoot); }
    /// Another line for the panel: estimated again only while it said the line lacks prices.
    void setLineId(const QString &lineId);

    QCoro::Task<void> estimate(bool retried = false);
    [[nodiscard]] const std::optional<QuickEstimate> &lastEstimate() const { return _estimate; }

signals:
    void useAsLines(const QList<OpaqueJson> &custom);
    void toBoxes(const QuickEstimate &estimate);
    /// The user asks to move the quote onto a ready line of the library.
    void readyCatalogAsked();
    /// The user asks to import the line's price list.
    void importAsked();

private:
    void refresh();
    /// Lets the user price the line by the foot, then estimates again when prices came.
    void priceByFootThenEstimate();
    ui::TextField *figureField(const char *name, const QString &label, std::optional<double> value);
    /// The estimate's run lines by the shop's unit of length; `runs` tells, line by line, which
    /// are runs rather than counts.
    [[nodiscard]] QuickEstimate inShopLengths(
        QuickEstimate estimate, const QList<bool> &runs) const;

    std::shared_ptr<LayoutPricingHolder> _catalog;
    QString _lineId;
    QuickFeet _feet;
    /// Feet in the unit the runs are typed and shown in: 1, or feet per metre in a metric shop.
    double _feetPerRunUnit;
    PriceByFoot _starterRates;
    PriceByFoot _priceByFoot;
    std::optional<QuickEstimate> _estimate;
    bool _loading = false;
    bool _needsPrices = false;
    ui::Button *_estimateButton;
    QWidget *_notice;
    QLabel *_total;
    QLabel *_range;
    ui::Button *_boxes;
    ui::Button *_lines;
};
