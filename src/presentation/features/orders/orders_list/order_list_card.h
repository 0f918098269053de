#pragma once

#include "data/models/quotes/order.h"
#include "presentation/features/orders/shared/order_list_formats.h"

#include <QWidget>

class AppLocalizations;

/// One order of the list in cards mode: its name and total, the chips of its payment, its
/// QuickBooks export, its invoice, its project's code and its area, then its salesperson, sale
/// date and balance; on a phone two lines of the same. A tap opens it, a right click asks for
/// its menu, a tap on the invoice chip for its invoice.
class OrderListCard : public QWidget {
    Q_OBJECT
public:
    OrderListCard(const AppLocalizations &l10n, const Order &order, const OrderListFormats &formats,
        bool phone, bool quickBooksConnected, QWidget *parent = nullptr);

signals:
    void opened();
    void menuRequested(const QPoint &globalPosition);
    void invoiceChipClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildFull(const AppLocalizations &l10n, const Order &order,
        const OrderListFormats &formats, bool quickBooksConnected);
    void buildPhone(
        const AppLocalizations &l10n, const Order &order, const OrderListFormats &formats);
    QWidget *chip(const QString &kind, const AppLocalizations &l10n, const Order &order,
        const OrderListFormats &formats);

    QWidget *_invoiceChip = nullptr;
};

/// How many cards stand side by side in a list this wide: 4 from 1200, 3 from 900, 2 from
/// 600, else 1; never more than there are orders.
int orderCardColumns(int width, qsizetype orders);
