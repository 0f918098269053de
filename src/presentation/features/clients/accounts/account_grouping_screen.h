#pragma once

#include "presentation/features/clients/accounts/account_grouping_rows.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The backend's proposals of accounts for clients that share a business e-mail domain: each
/// adjusted and done on its own, or all that remain at once.
class AccountGroupingScreen : public QWidget {
    Q_OBJECT
public:
    explicit AccountGroupingScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// Does the row: answers the number of clients linked, 0 when nothing was done.
    QCoro::Task<int> approve(std::shared_ptr<GroupingRow> row, bool linkExisting);
    void approveAll();

signals:
    void rendered();

private:
    void load();
    void render();
    QWidget *buildBody();
    QWidget *buildCard(const std::shared_ptr<GroupingRow> &row);
    QWidget *buildClients(const std::shared_ptr<GroupingRow> &row);
    void runApprove(std::shared_ptr<GroupingRow> row, bool linkExisting);

    state::Scope &_scope;
    bool _loading = true;
    bool _failed = false;
    AccountGroupingResult _result;
    QList<std::shared_ptr<GroupingRow>> _rows;
    QString _search;
    bool _bulk = false;
    int _bulkDone = 0;
    int _bulkTotal = 0;
    QWidget *_allButton;
    QVBoxLayout *_body;
    QWidget *_shown = nullptr;
};
