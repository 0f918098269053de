#pragma once

#include "data/models/billing/invoice.h"
#include "presentation/features/billing/invoice_list/invoice_list_formats.h"

#include <QWidget>

class AppLocalizations;

/// One invoice of the list in cards mode: its number and status, due date, project, payer and
/// total (with what was paid and what is owed while it is part paid), and its notes; on a phone
/// two lines of the same. A tap opens it, a right click asks for its menu.
class InvoiceListCard : public QWidget {
    Q_OBJECT
public:
    InvoiceListCard(const AppLocalizations &l10n, const Invoice &invoice,
        const InvoiceListFormats &formats, bool phone, QWidget *parent = nullptr);

signals:
    void opened();
    void menuRequested(const QPoint &globalPosition);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};

/// How many cards stand side by side in a list this wide: 4 from 1200, 3 from 900, 2 from
/// 600, else 1; never more than there are invoices.
int invoiceCardColumns(int width, qsizetype invoices);
