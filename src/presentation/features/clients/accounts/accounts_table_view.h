#pragma once

#include "data/models/clients/account.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <optional>

class VirtualTable;

/// The shown accounts as one table row each, in the list's order: a check box, name, type,
/// status, e-mail, phone, city, number of clients and the row's menu button.
class AccountsTableView : public QWidget {
    Q_OBJECT
public:
    /// `country` is the company's, which reads the phones.
    AccountsTableView(QList<Account> accounts, QStringList selectedIds,
        std::optional<QString> country, QWidget *parent = nullptr);

    [[nodiscard]] VirtualTable *table() const { return _table; }

signals:
    void accountOpened(const Account &account);
    void accountMenuRequested(const Account &account, const QPoint &globalPosition);
    void checkChanged(const QString &accountId, bool checked);
    /// The header box: true to select every shown row, false to clear them.
    void allChecked(bool checked);

private:
    [[nodiscard]] QList<QWidget *> cells(int row) const;
    [[nodiscard]] int selectedRows() const;

    QList<Account> _accounts;
    QStringList _selectedIds;
    std::optional<QString> _country;
    VirtualTable *_table = nullptr;
};
