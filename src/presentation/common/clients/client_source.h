#pragma once

#include <QString>

#include <array>
#include <optional>

class AppLocalizations;

/// How a client found the company.
enum class ClientSource {
    referral,
    google,
    socialMedia,
    website,
    walkIn,
    phone,
    tradeShow,
    advertising,
    crm,
    csvImport,
    phoneImport,
    other,
};

/// Every source, in the order the form offers them.
inline constexpr std::array<ClientSource, 12> kClientSources { ClientSource::referral,
    ClientSource::google, ClientSource::socialMedia, ClientSource::website, ClientSource::walkIn,
    ClientSource::phone, ClientSource::tradeShow, ClientSource::advertising, ClientSource::crm,
    ClientSource::csvImport, ClientSource::phoneImport, ClientSource::other };

/// The text stored in a client's `source` ("trade_show").
QString clientSourceApiValue(ClientSource source);
/// The source a stored text names, by its stored text or its own name ("walk_in", "walkIn").
std::optional<ClientSource> clientSourceFromApi(const std::optional<QString> &text);
QString clientSourceLabel(const AppLocalizations &l10n, ClientSource source);
