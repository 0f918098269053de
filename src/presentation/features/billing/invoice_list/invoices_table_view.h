#pragma once

#include "data/models/billing/invoice.h"
#include "presentation/features/billing/invoice_list/invoice_list_formats.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class VirtualTable;

/// The listed invoices as one table row each, in the list's order: number, client, project,
/// status, issue and due dates, total and balance; on a narrow window the number with the
/// client below it, the status and the total. Only the rows in view are built.
class InvoicesTableView : public QWidget {
    Q_OBJECT
public:
    InvoicesTableView(QList<Invoice> invoices, InvoiceListFormats formats, bool narrow,
        QWidget *parent = nullptr);

    [[nodiscard]] VirtualTable *table() const { return _table; }

signals:
    void invoiceOpened(const Invoice &invoice);
    void invoiceMenuRequested(const Invoice &invoice, const QPoint &globalPosition);

private:
    [[nodiscard]] QList<QWidget *> cells(int row) const;

    QList<Invoice> _invoices;
    InvoiceListFormats _formats;
    bool _narrow;
    VirtualTable *_table = nullptr;
};
