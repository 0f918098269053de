#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>

class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project's documents that QuickBooks holds and the app does not, each with its import.
/// Takes no room without any; an imported document leaves it once the check reloads.
class QbOnlySection : public QWidget {
    Q_OBJECT
public:
    /// `money` writes an amount, "***" while money is hidden.
    QbOnlySection(state::Scope &scope, QString projectId, QList<QbOnlyRow> rows,
        std::function<QString(double)> money, QWidget *parent = nullptr);

    /// Imports the row unless it is being imported already.
    void importRow(const QbOnlyRow &row);
    [[nodiscard]] bool isImporting(const QString &quickBooksId) const
    {
        return _importing.contains(quickBooksId);
    }

private:
    void renderRows();

    state::Scope &_scope;
    QString _projectId;
    QList<QbOnlyRow> _rows;
    std::function<QString(double)> _money;
    QSet<QString> _importing;
    QVBoxLayout *_list = nullptr;
};
