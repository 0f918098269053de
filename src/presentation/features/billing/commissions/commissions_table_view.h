#pragma once

#include "data/models/accounting/commission_payable.h"
#include "presentation/features/billing/commissions/commission_formats.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class VirtualTable;

/// The listed commissions as one table row each: recipient, type, status, commission, paid,
/// balance and creation day. Only the rows in view are built.
class CommissionsTableView : public QWidget {
    Q_OBJECT
public:
    /// `selectedIds` given, each row leads with its selection box.
    CommissionsTableView(QList<CommissionPayable> commissions, CommissionFormats formats,
        std::optional<QStringList> selectedIds, QWidget *parent = nullptr);

    [[nodiscard]] VirtualTable *table() const { return _table; }

signals:
    void commissionOpened(const CommissionPayable &commission);
    void checkChanged(const QString &commissionId, bool checked);
    void allChecked(bool checked);

private:
    [[nodiscard]] QList<QWidget *> cells(int row) const;

    QList<CommissionPayable> _commissions;
    CommissionFormats _formats;
    std::optional<QStringList> _selected;
    VirtualTable *_table = nullptr;
};
