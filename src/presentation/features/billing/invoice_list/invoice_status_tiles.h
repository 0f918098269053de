#pragma once

#include "presentation/features/billing/invoice_list/invoice_list_figures.h"
#include "presentation/features/billing/invoice_list/invoice_list_formats.h"

#include <QList>
#include <QWidget>

#include <optional>

class QGridLayout;

/// The invoices' figures by status as tiles; a tile shows only its status's invoices, the
/// chosen one (or the total) shows them all again. From four tiles a row they stand in a grid
/// (as many a row as the width holds at the widest tile's least width), below that in one row
/// that scrolls, which leaves out the statuses without invoices. The
/// amounts are in `currency`, the one they were summed in (the user's when none is given).
class InvoiceStatusTiles : public QWidget {
    Q_OBJECT
public:
    InvoiceStatusTiles(QList<StatusTileFigures> figures, std::optional<QString> selected,
        InvoiceListFormats formats, QString currency, QWidget *parent = nullptr);

    /// As narrow as its widest tile: the tiles then stand in fewer columns, never holding the
    /// window wider.
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    /// The status to list, none for all.
    void statusChosen(const std::optional<QString> &status);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();
    QWidget *tileFor(const StatusTileFigures &figures);
    [[nodiscard]] int leastTileWidth() const;
    [[nodiscard]] int columnsFor(int width) const;

    QList<StatusTileFigures> _figures;
    std::optional<QString> _selected;
    InvoiceListFormats _formats;
    QString _currency;
    QWidget *_arranged = nullptr;
    int _columns = 0;
    mutable std::optional<int> _leastTileWidth;
};
