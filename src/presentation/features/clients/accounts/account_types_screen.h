#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <functional>

#include <qcoro/qcorotask.h>

class QVBoxLayout;
struct AccountTypeItem;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's account types: the built-in ones, which stay as they are, and the company's
/// own, which can be added, renamed, switched on or off and deleted.
class AccountTypesScreen : public QWidget {
    Q_OBJECT
public:
    explicit AccountTypesScreen(state::Scope &scope, QWidget *parent = nullptr);

    void addType();

private:
    void render();
    QWidget *buildList(const QList<AccountTypeItem> &types);
    QWidget *builtInRow(const AccountTypeItem &type);
    QWidget *customRow(const AccountTypeItem &type);
    void renameType(const AccountTypeItem &type);
    void deleteType(const AccountTypeItem &type);
    /// Runs one change; its failure shows as an error, its success as `success` when given.
    void change(std::function<QCoro::Task<>()> work, QString success);

    state::Scope &_scope;
    QVBoxLayout *_body;
    QWidget *_shown = nullptr;
    state::Subscription _typesWatch;
};
