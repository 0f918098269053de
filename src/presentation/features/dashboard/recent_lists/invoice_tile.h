#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/billing/invoice.h"

#include <QWidget>

#include <functional>

/// An invoice of the overdue-invoices card: its number and client, the amount while amounts are
/// shown, and how many days it is overdue. A click opens it.
class InvoiceTile : public QWidget {
    Q_OBJECT
public:
    InvoiceTile(const Invoice &invoice, qint64 daysOverdue, bool amountsShown,
        const CurrencyFormatContext &money, std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onTap;
};
