#pragma once

#include "data/models/clients/account.h"
#include "data/models/clients/client.h"

class AppLocalizations;
class QWidget;

/// The client picker's row of a client: initials, account and dealer chips over the name, the
/// contact line and the number of projects.
QWidget *clientListTile(const Client &client, const AppLocalizations &l10n);
/// The client picker's row of a business account: its name and how many clients it has.
QWidget *accountListTile(const Account &account, const AppLocalizations &l10n);
/// The contact line of a client row: e-mail, phone and city, those given, joined by " • ".
QString clientContactLine(const Client &client);
