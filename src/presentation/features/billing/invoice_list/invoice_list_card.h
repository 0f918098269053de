#pragma once

#include "data/models/billing/invoice.h"
#include "presentation/features/billing/invoice_list/invoice_list_formats.h"

#include <QWidget>

class AppLocalizations;
class QVBoxLayout;

/// One invoice of the list in cards mode: its number and status, due date (marked while it is
/// overdue) and whether the client opened it, project and its stage, payer and total (with
/// what was paid and what is owed while it is part paid), and its notes; on a phone two lines
/// of the same, with a cloud while it is known to QuickBooks. A tap opens it, a tap on the
/// badge of an invoice synced to QuickBooks opens it there, a right click asks for its menu.
class InvoiceListCard : public QWidget {
    Q_OBJECT
public:
    /// `overdue` as Invoice::isOverdue says on today's clock.
    InvoiceListCard(const AppLocalizations &l10n, const Invoice &invoice,
        const InvoiceListFormats &formats, bool overdue, bool phone, QWidget *parent = nullptr);

    /// The QuickBooks badge, tappable; none when the invoice is not synced or on a phone.
    [[nodiscard]] QWidget *quickBooksBadge() const { return _quickBooks; }

signals:
    void opened();
    void quickBooksOpened();
    void menuRequested(const QPoint &globalPosition);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildWideForm(QVBoxLayout *column, const AppLocalizations &l10n, const Invoice &invoice,
        const InvoiceListFormats &formats, bool overdue);
    void buildPhoneForm(QVBoxLayout *column, const AppLocalizations &l10n, const Invoice &invoice,
        const InvoiceListFormats &formats, bool overdue);

    QWidget *_quickBooks = nullptr;
};

/// How many cards stand side by side in a list this wide: 4 from 1200, 3 from 900, 2 from
/// 600, else 1; never more than there are invoices.
int invoiceCardColumns(int width, qsizetype invoices);
