#pragma once

#include "data/models/clients/client.h"

#include <QString>

class AppLocalizations;

// The texts the client screens show for a client's kind and for a trade client's kind.
QString clientTypeLabel(ClientType type, const AppLocalizations &l10n);
QString dealerTypeLabel(DealerType type, const AppLocalizations &l10n);
