#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class AppLocalizations;
struct Client;

/// The client's address as lines: street, second line, "city, state", postal code, country,
/// each when present.
[[nodiscard]] QStringList clientAddressLines(const Client &client);

/// The quote's client: name (opens the client's page), e-mail, phone and address.
QWidget *quoteClientCard(
    const AppLocalizations &l10n, const Client &client, std::function<void()> openClient);
