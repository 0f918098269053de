#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
struct Client;

/// What the client card's rows do when tapped.
struct QuoteClientActions {
    std::function<void()> openClient;
    /// Offers the ways of writing to the address.
    std::function<void(const QString &email)> writeTo;
    /// Hands a "tel:" link to the dialler.
    std::function<void(const QUrl &link)> launch;
};

/// The quote's client: name (opens the client's page), e-mail (offers the ways of writing),
/// phone (read in the company's `country`, dialled when tapped) and address.
QWidget *quoteClientCard(const AppLocalizations &l10n, const Client &client,
    const std::optional<QString> &country, QuoteClientActions actions);
