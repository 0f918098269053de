#pragma once

#include "data/models/quotes/quote.h"
#include "presentation/features/quotes/quote_versions/version_money.h"

#include <QList>
#include <QWidget>

#include <optional>

class QGridLayout;

/// The project's quote versions column by column: each cost group, taxes less discounts, the
/// total, the area of material and the price per unit of area (square metres when `metric`), the
/// totals and prices coloured against the reference; over all areas or one.
class QuoteComparisonTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLabelWidth = 220;
    static constexpr int kVersionWidth = 130;

    QuoteComparisonTable(const QList<Quote> &versions, const Quote &reference,
        const std::optional<QString> &areaId, const VersionMoney &money, bool metric,
        QWidget *parent = nullptr);

    /// The text of the cell at a row and column (the label column is 0), for tests.
    [[nodiscard]] QString cellText(int row, int column) const;
    [[nodiscard]] QColor cellColor(int row, int column) const;
    [[nodiscard]] int rowCount() const;

private:
    void addRow(const QString &label, const QStringList &cells, bool bold, bool shaded,
        const QList<QColor> &colors = {});

    QGridLayout *_grid;
    int _rows = 0;
};
