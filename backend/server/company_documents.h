#pragma once

#include "backend/server/http_types.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class Database;

/// A document the company keeps as a whole (a settings section, a project's layout, a secret),
/// as stored; none when it was never written.
std::optional<Json> loadCompanyDocument(
    Database &db, std::int64_t companyId, const std::string &name);

/// Keeps `data` as the company's document `name`; null removes it.
void storeCompanyDocument(
    Database &db, std::int64_t companyId, const std::string &name, const Json &data);

/// The company's name as stored; empty for a company that is gone.
std::string companyName(Database &db, std::int64_t companyId);
/// The company's e-mail address as stored; empty when it has none.
std::string companyEmail(Database &db, std::int64_t companyId);
/// The company's phone number as stored; empty when it has none.
std::string companyPhone(Database &db, std::int64_t companyId);
/// The subdomain the company chose for its client portal; empty while it has none.
std::string companySubdomain(Database &db, std::int64_t companyId);
/// The address of the company's logo as stored (the picture uploaded, else the one named);
/// empty when it has none.
std::string companyLogo(Database &db, std::int64_t companyId);
/// The company's language ("pt-BR"): as stored, else its founder's, else its country's; empty
/// when none of them names one.
std::string companyLocale(Database &db, std::int64_t companyId);
/// The language the user chose for himself ("pt-BR"); empty when he chose none.
std::string userLocale(Database &db, std::int64_t userId);
/// The language the stand-in writes what it seeds for the company in ("pt-BR"): the company's
/// own, else that of the settings of `userId`, the member it seeds for; empty when neither names
/// one.
std::string seedingLanguage(Database &db, std::int64_t companyId, std::int64_t userId);
/// Whether the settings of `userId` measure in metric units (`measurement_unit` "metric"); a
/// user who names no unit measures in inches.
bool measuresInMetres(Database &db, std::int64_t userId);
/// The currency of a country (its ISO code, "BR"): the one its most spoken language writes
/// there; none for a code of no known country.
std::optional<std::string> currencyOfCountry(const std::string &code);
/// The currency the company prices in: as its pricing settings name it (chosen when it was set
/// up, or later), else its country's; none when neither names one.
std::optional<std::string> companyCurrency(Database &db, std::int64_t companyId);
/// The currency `document` is in: its own, else the company's, else US dollars.
std::string documentCurrency(Database &db, std::int64_t companyId, const Json &document);
/// Keeps `currency` as the company's, in its pricing settings.
void storeCompanyCurrency(Database &db, std::int64_t companyId, const std::string &currency);
/// A stored country as its ISO code: a code as it stands (in capitals), the United States and
/// Canada also by their names; any other text unchanged.
std::string countryCodeOf(const std::string &stored);
/// The company's country code (`countryCodeOf` its record's country); empty when it names none.
std::string companyCountry(Database &db, std::int64_t companyId);

} // namespace backend
