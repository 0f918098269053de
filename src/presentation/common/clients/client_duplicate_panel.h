#pragma once

#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"

#include <QWidget>

class ClientDuplicateCheck;
class QVBoxLayout;

/// Under a new client's name: "Checking for duplicates..." while a check runs, then the
/// clients of a similar name (the first three), each with the control that picks it.
class ClientDuplicatePanel : public QWidget {
    Q_OBJECT
public:
    /// What a row's control is: an icon that opens the client, or a "Select" button.
    enum class RowAction { open, select };

    ClientDuplicatePanel(const ClientDuplicateCheck &check, RowAction action,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

signals:
    void clientChosen(const Client &client);

private:
    void render();
    QWidget *buildWarning();
    QWidget *buildRow(const Client &client);

    const ClientDuplicateCheck &_check;
    RowAction _action;
    const AppLocalizations _l10n;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
};
