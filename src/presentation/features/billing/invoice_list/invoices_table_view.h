#pragma once

#include "data/models/billing/invoice.h"
#include "presentation/common/tables/listed_rows.h"
#include "presentation/features/billing/invoice_list/invoice_list_formats.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class AppClock;
class QLabel;
class VirtualTable;

/// How much of an invoice a row holds. `full` from 1200 wide: every column; `compact` from 600:
/// the project's stage under the project and no creation date; `narrow` below: the number with
/// the client under it, the status and the total.
enum class InvoiceTableLayout { narrow, compact, full };

[[nodiscard]] InvoiceTableLayout invoiceTableLayout(int width);

/// The listed invoices as one table row each, in the list's order: number, client, project and
/// its stage, status, total and balance, due date (marked while overdue), creation date and a
/// button for the invoice's menu, as much of it as the layout holds. Only the rows in view are
/// built.
class InvoicesTableView : public QWidget {
    Q_OBJECT
public:
    /// `selectedIds` given, a table wider than narrow leads each row with its selection box;
    /// `clock` tells which invoices are overdue.
    InvoicesTableView(ListedRows<Invoice> invoices, InvoiceListFormats formats,
        std::shared_ptr<const AppClock> clock, InvoiceTableLayout layout,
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
    [[nodiscard]] QList<QWidget *> wideCells(const Invoice &invoice) const;

    ListedRows<Invoice> _invoices;
    InvoiceListFormats _formats;
    std::shared_ptr<const AppClock> _clock;
    InvoiceTableLayout _layout;
    std::optional<QStringList> _selected;
    VirtualTable *_table = nullptr;
};
