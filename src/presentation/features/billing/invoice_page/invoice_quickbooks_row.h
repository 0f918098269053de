#pragma once

#include <QWidget>

class AppLocalizations;
struct Invoice;

/// What the header's QuickBooks row shows running.
struct InvoiceQuickBooksBusy {
    bool syncing = false;
    bool pulling = false;
};

/// The invoice's QuickBooks state in the header: its sync status and last sync, and for an
/// invoice synced there the ways to view it in QuickBooks and to pull its payments from
/// there. A tap on the row outside its buttons asks for a sync, except while one runs.
class InvoiceQuickBooksRow : public QWidget {
    Q_OBJECT
public:
    InvoiceQuickBooksRow(const Invoice &invoice, InvoiceQuickBooksBusy busy,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

signals:
    void syncRequested();
    void viewRequested();
    void pullRequested();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool _syncing;
};
