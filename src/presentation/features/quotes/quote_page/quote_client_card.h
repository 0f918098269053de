#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
struct Client;

/// The quote's client: name (opens the client's page), e-mail, phone (read in the company's
/// `country`) and address.
QWidget *quoteClientCard(const AppLocalizations &l10n, const Client &client,
    const std::optional<QString> &country, std::function<void()> openClient);
