#pragma once

#include "data/models/clients/client.h"

#include "ui/dialog.h"

#include <QList>
#include <QString>

#include <optional>

namespace ui {
class ListTile;
}

/// "Who is this project for?": the account itself first, then each of its clients with their
/// picture (or initials) and the e-mail under the name, and Cancel.
class AccountProjectOwnerDialog : public ui::Dialog {
    Q_OBJECT
public:
    AccountProjectOwnerDialog(const QString &accountChoice, const QString &accountName,
        const QList<Client> &clients, QWidget *parent);

    /// The choice made: `accountChoice` for the account, else the client's id.
    [[nodiscard]] std::optional<QString> chosen() const { return _chosen; }

    /// Opens the dialog and waits; none when it was cancelled or dismissed.
    static std::optional<QString> choose(QWidget *context, const QString &accountChoice,
        const QString &accountName, const QList<Client> &clients);

private:
    ui::ListTile *addRow(const QString &value, const QString &title, const QString &subtitle);

    std::optional<QString> _chosen;
};
