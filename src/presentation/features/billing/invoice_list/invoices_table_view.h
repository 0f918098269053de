#pragma once

#include "data/models/billing/invoice.h"
#include "presentation/common/tables/listed_rows.h"
#include "presentation/features/billing/invoice_list/invoice_list_formats.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class VirtualTable;

/// The listed invoices as one table row each, in the list's order: number, client, project,
/// status, issue and due dates, total and balance; on a narrow window the number with the
/// client below it, the status and the total. Only the rows in view are built.
class InvoicesTableView : public QWidget {
    Q_OBJECT
public:
    /// `selectedIds` given, a wide table leads each row with its selection box.
    InvoicesTableView(ListedRows<Invoice> invoices, InvoiceListFormats formats, bool narrow,
        std::optional<QStringList> selectedIds = std::nullopt, QWidget *parent = nullptr);

    [[nodiscard]] VirtualTable *table() const { return _table; }

signals:
    void invoiceOpened(const Invoice &invoice);
    void invoiceMenuRequested(const Invoice &invoice, const QPoint &globalPosition);
    /// A row's box was ticked or cleared.
    void checkChanged(const QString &invoiceId, bool checked);
    /// The header's box was ticked or cleared.
    void allChecked(bool checked);

private:
    [[nodiscard]] QList<QWidget *> cells(int row) const;

    ListedRows<Invoice> _invoices;
    InvoiceListFormats _formats;
    bool _narrow;
    std::optional<QStringList> _selected;
    VirtualTable *_table = nullptr;
};
