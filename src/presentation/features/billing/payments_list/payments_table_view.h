#pragma once

#include "data/models/billing/payment.h"
#include "presentation/features/billing/payments_list/payment_list_card.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class VirtualTable;

/// The listed payments as one table row each: a selection box, the method, client, project,
/// status, amount, payment date, reference and creation date; on a narrow window the box, the
/// method, the status and the amount. Only the rows in view are built.
class PaymentsTableView : public QWidget {
    Q_OBJECT
public:
    PaymentsTableView(QList<Payment> payments, PaymentListFormats formats, QStringList selectedIds,
        bool narrow = false, QWidget *parent = nullptr);

    [[nodiscard]] VirtualTable *table() const { return _table; }

signals:
    void paymentOpened(const QString &paymentId);
    /// A row's box was ticked or cleared.
    void checkChanged(const QString &paymentId, bool checked);
    /// The header's box was ticked or cleared.
    void allChecked(bool checked);

private:
    [[nodiscard]] QList<QWidget *> cells(int row) const;

    QList<Payment> _payments;
    PaymentListFormats _formats;
    QStringList _selected;
    bool _narrow;
    VirtualTable *_table = nullptr;
};
