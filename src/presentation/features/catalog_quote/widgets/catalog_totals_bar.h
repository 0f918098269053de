#pragma once

#include "data/models/catalog/catalog_pricing.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace ui {
class Button;
class CircularProgress;
struct TextStyle;
} // namespace ui

/// The strip at the foot of the catalog quote: the pricing's subtotal, discount, tax, total and
/// margin as rows, a small loader while a price is asked, and the save button when the page may
/// save. With nothing of these it shows nothing.
class CatalogTotalsBar : public QWidget {
    Q_OBJECT

public:
    explicit CatalogTotalsBar(QWidget *parent = nullptr);

    /// Shows the last pricing, whether a price is being asked, and the save button when
    /// `saveOffered`, disabled while `saving`.
    void showTotals(const std::optional<CatalogPricing> &pricing, bool pricingNow, bool saving,
        bool saveOffered);

signals:
    void saveAsked();
    /// The margin lacks a multiplier and the user asks to set one.
    void setMultiplierAsked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showRows(const std::optional<CatalogPricing> &pricing);
    /// A row of `label` at the left, cut with an ellipsis, and `amount` at the right.
    [[nodiscard]] QWidget *row(
        const char *name, const QString &label, const QString &amount, const ui::TextStyle &style);
    [[nodiscard]] QWidget *marginWithoutMultiplier();

    QWidget *_rows;
    QVBoxLayout *_rowsLayout;
    ui::CircularProgress *_pricing;
    ui::Button *_save;
};
