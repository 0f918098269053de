#pragma once

#include "data/models/clients/client.h"

#include "state/paged_items.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <optional>

class VirtualTable;
struct VirtualTableCell;

/// The loaded clients as one table row each, in the list's order: a check box, name with its
/// marks, type, e-mail, phone, city, projects, tags and the row's menu button, the plain texts
/// (e-mail, phone, city, projects) painted by their rows. Narrow windows keep the check box, the
/// name, the projects and the menu, so that the name has the room.
class ClientsTableView : public QWidget {
    Q_OBJECT
public:
    /// `country` is the company's, which reads the phones.
    ClientsTableView(state::PagedItems<Client> clients, QStringList selectedIds,
        bool quickBooksConnected, bool narrow, std::optional<QString> country,
        QWidget *parent = nullptr);

    [[nodiscard]] VirtualTable *table() const { return _table; }
    /// `clients` are the clients shown followed by more: their rows are added under the rows
    /// shown, which stay as they are, the selection unchanged.
    void appendClients(state::PagedItems<Client> clients);

signals:
    void clientOpened(const Client &client);
    void clientMenuRequested(const Client &client, const QPoint &globalPosition);
    void checkChanged(const QString &clientId, bool checked);
    /// The header box: true to select every loaded row, false to clear them.
    void allChecked(bool checked);

private:
    [[nodiscard]] QList<VirtualTableCell> cells(int row) const;
    [[nodiscard]] int selectedRows() const;

    state::PagedItems<Client> _clients;
    QStringList _selectedIds;
    bool _quickBooksConnected = false;
    bool _narrow = false;
    std::optional<QString> _country;
    VirtualTable *_table = nullptr;
};
