#pragma once

#include "data/models/billing/invoice.h"
#include "presentation/common/tables/listed_rows.h"
#include "presentation/features/billing/invoice_list/invoice_list_formats.h"

#include <QList>
#include <QWidget>

/// The line under the list: how many invoices are listed, their total and what is still due,
/// one sum per currency; cancelled invoices owe nothing.
class InvoiceTotalsStrip : public QWidget {
    Q_OBJECT
public:
    InvoiceTotalsStrip(const ListedRows<Invoice> &invoices, const InvoiceListFormats &formats,
        QWidget *parent = nullptr);

    /// The line as shown.
    [[nodiscard]] QString text() const { return _text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _text;
};
