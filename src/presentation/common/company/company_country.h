#pragma once

#include <QString>

#include <optional>

struct AuthState;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The two-letter code of the country a company names, as a code or by its name in one of the
/// country list's languages ("Portugal", "Brasil", "USA"); none when it names none.
std::optional<QString> countryCodeOf(const std::optional<QString> &country);

/// The country of the signed-in user's company; none when signed out, without a company, or
/// when the company names no country.
std::optional<QString> companyCountryCode(const AuthState &session);
std::optional<QString> companyCountryCode(state::Scope &scope);
