#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class AppLocalizations;
struct Client;

/// The quote's client: name (opens the client's page), e-mail, phone and address.
QWidget *quoteClientCard(
    const AppLocalizations &l10n, const Client &client, std::function<void()> openClient);
