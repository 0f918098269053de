#pragma once

#include "data/models/clients/client.h"

#include <QWidget>

#include <functional>

class AppLocalizations;
namespace ui {
class ListTile;
}

/// The two client types side by side, dealer first, each with a short description.
class ClientTypeSelector : public QWidget {
    Q_OBJECT
public:
    ClientTypeSelector(const AppLocalizations &l10n, std::function<void(ClientType)> onChanged,
        QWidget *parent = nullptr);

    void setType(ClientType type);

private:
    ui::ListTile *_dealer;
    ui::ListTile *_customer;
};
