#pragma once

#include "data/models/clients/client.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

/// Lets the user pick, over `context`, the client to link with the QuickBooks customer named
/// `customerName`; a client already linked to a QuickBooks customer shows but cannot be picked.
/// None when the sheet is closed without a choice.
std::optional<Client> pickClientToLink(
    QWidget *context, const QString &customerName, const QList<Client> &clients);
