/*
 * Loads and stores a company's named JSON documents and works out its language, country and
 * currency. Documents live in rows whose user_id is 0, while name, contact details and locale are
 * read straight from the JSON of the company's record. Where a setting is missing, the lookups
 * fall back step by step: language goes through the founder to the country, and currency goes
 * through the pricing document to the country. Both depend on the country being reduced to a
 * two-letter code first.
 */
#include "backend/server/company_documents.h"

#include "backend/server/clock.h"
#include "backend/server/database.h"
#include "backend/server/json_text.h"

#include <QLocale>
#include <QString>

#include <cstdlib>
#include <utility>

namespace backend {

std::optional<Json> loadCompanyDocument(
    Database &db, std::int64_t companyId, const std::string &name)
{
    // A row of the same name under another user_id is not matched; with no row at all the result
    // is nullopt.
    auto read = db.prepare(
        "SELECT data FROM documents WHERE company_id = ? AND user_id = 0 AND name = ?");
    read.bind(1, companyId).bind(2, name);
    std::optional<Json> stored;
    if (read.step())
        stored = parseStored(read.bytes(0));
    read.run();
    return stored;
}

namespace {

// The names, in the application's languages, by which companies set up before their country was
// stored as a code hold the countries whose documents follow their own conventions.
const std::pair<const char *, const char *> kCountryNames[]
    = { { "united states", "US" }, { "united states of america", "US" }, { "usa", "US" },
          { "estados unidos", "US" }, { "eua", "US" }, { "ee. uu.", "US" }, { "ee.uu.", "US" },
          { "canada", "CA" }, { "canadá", "CA" }, { "brazil", "BR" }, { "brasil", "BR" } };

// One text of the company's record, empty when it has none.
std::string companyRecordText(Database &db, std::int64_t companyId, const char *path)
{
    // The JSON path is bound as a parameter, so one statement serves every member. Numbers come
    // back as their digits, which companyLocale relies on for user_id.
    auto read = db.prepare("SELECT json_extract(data, ?) FROM companies WHERE id = ?");
    read.bind(1, std::string(path)).bind(2, companyId);
    read.step();
    const std::string text = read.text(0).toStdString();
    read.run();
    return text;
}

} // namespace

// Blanks around the text and its case don't matter: " Brasil " becomes "BR" through the table and
// "br" becomes "BR" by its length. A longer name that the table lacks comes back trimmed but
// otherwise unchanged, so callers must not assume two letters.
std::string countryCodeOf(const std::string &stored)
{
    const QString text = QString::fromStdString(stored).trimmed();
    // Lowered as a QString, so that accented capitals change too and "CANADÁ" finds its entry.
    const std::string lowered = text.toLower().toStdString();
    for (const auto &[name, code] : kCountryNames) {
        if (lowered == name)
            return code;
    }
    return text.size() == 2 ? text.toUpper().toStdString() : text.toStdString();
}

void storeCompanyDocument(
    Database &db, std::int64_t companyId, const std::string &name, const Json &data)
{
    // Storing null removes the document, so a later load finds none.
    if (data.is_null()) {
        auto remove
            = db.prepare("DELETE FROM documents WHERE company_id = ? AND user_id = 0 AND name = ?");
        remove.bind(1, companyId).bind(2, name).run();
        return;
    }
    // The whole document is replaced, not merged; a caller that changes one member must load the
    // rest first, as storeCompanyCurrency does.
    auto write = db.prepare(
        "INSERT OR REPLACE INTO documents (company_id, user_id, name, data, updated_at) "
        "VALUES (?, 0, ?, ?, ?)");
    write.bind(1, companyId).bind(2, name).bind(3, dumpJson(data)).bind(4, nowText()).run();
}

std::string companyName(Database &db, std::int64_t companyId)
{
    return companyRecordText(db, companyId, "$.name");
}

std::string companyEmail(Database &db, std::int64_t companyId)
{
    return companyRecordText(db, companyId, "$.email");
}

std::string companyPhone(Database &db, std::int64_t companyId)
{
    return companyRecordText(db, companyId, "$.phone");
}

std::string companySubdomain(Database &db, std::int64_t companyId)
{
    return companyRecordText(db, companyId, "$.subdomain");
}

std::string companyLogo(Database &db, std::int64_t companyId)
{
    // The logo_url member wins; logo is read only when that is empty.
    const std::string uploaded = companyRecordText(db, companyId, "$.logo_url");
    return uploaded.empty() ? companyRecordText(db, companyId, "$.logo") : uploaded;
}

std::string userLocale(Database &db, std::int64_t userId)
{
    auto read = db.prepare("SELECT json_extract(settings, '$.locale') FROM users WHERE id = ?");
    read.bind(1, userId);
    read.step();
    const std::string language = read.text(0).toStdString();
    read.run();
    return language;
}

// Tries the company's own locale, then its founder's, then one implied by the country, and stops
// at the first that isn't empty. An empty result means none of them decided, which seedingLanguage
// uses to turn to the given user.
std::string companyLocale(Database &db, std::int64_t companyId)
{
    const std::string own = companyRecordText(db, companyId, "$.locale");
    if (!own.empty())
        return own;
    // A company set up without naming its language speaks its founder's, else its country's.
    const std::string founder = companyRecordText(db, companyId, "$.user_id");
    if (!founder.empty()) {
        const std::int64_t founderId = std::strtoll(founder.c_str(), nullptr, 10);
        if (const std::string language = userLocale(db, founderId); !language.empty())
            return language;
    }
    // The codes below are compared in capitals, which countryCodeOf ensures for two-letter values.
    const std::string country = companyCountry(db, companyId);
    if (country == "BR")
        return "pt-BR";
    if (country == "PT")
        return "pt-PT";
    for (const char *spanish : { "ES", "MX", "AR", "CO", "CL", "PE", "UY", "PY", "BO", "EC", "VE",
             "CR", "PA", "GT", "HN", "SV", "NI", "DO", "CU" }) {
        if (country == spanish)
            return "es";
    }
    return {};
}

std::string seedingLanguage(Database &db, std::int64_t companyId, std::int64_t userId)
{
    const std::string own = companyLocale(db, companyId);
    return own.empty() ? userLocale(db, userId) : own;
}

bool measuresInMetres(Database &db, std::int64_t userId)
{
    auto read
        = db.prepare("SELECT json_extract(settings, '$.measurement_unit') FROM users WHERE id = ?");
    read.bind(1, userId);
    read.step();
    // Anything but the exact word "metric", a missing setting included, counts as not metric.
    const bool metric = read.text(0) == QStringLiteral("metric");
    read.run();
    return metric;
}

std::string companyCountry(Database &db, std::int64_t companyId)
{
    return countryCodeOf(companyRecordText(db, companyId, "$.country"));
}

std::optional<std::string> currencyOfCountry(const std::string &code)
{
    // countryCodeOf may return a full name, which has no currency here.
    if (code.size() != 2)
        return std::nullopt;
    const QLocale::Territory territory = QLocale::codeToTerritory(QString::fromStdString(code));
    if (territory == QLocale::AnyTerritory)
        return std::nullopt;
    // The language the territory speaks most; its currency is the territory's.
    const QLocale spoken(QLocale::AnyLanguage, territory);
    // QLocale may settle on another territory when it has no data for this one. The check below
    // then refuses the result, so a foreign currency is never returned; "BR" keeps its territory
    // and gives "BRL".
    const QString currency = spoken.currencySymbol(QLocale::CurrencyIsoCode);
    if (spoken.territory() != territory || currency.size() != 3)
        return std::nullopt;
    return currency.toStdString();
}

std::optional<std::string> companyCurrency(Database &db, std::int64_t companyId)
{
    // The currency stored in the pricing settings comes first; one that is missing, empty or not
    // text counts as unset.
    const std::optional<Json> pricing = loadCompanyDocument(db, companyId, "settings/pricing");
    const Json currency = pricing ? pricing->value("currency", Json()) : Json();
    if (currency.is_string() && !currency.get<std::string>().empty())
        return currency.get<std::string>();
    // A company made before its currency was kept prices in its country's.
    return currencyOfCountry(companyCountry(db, companyId));
}

std::string documentCurrency(Database &db, std::int64_t companyId, const Json &document)
{
    // A document that isn't an object yields end(), so the test below fails and the company's
    // currency is used.
    const auto own = document.is_object() ? document.find("currency") : document.end();
    if (own != document.end() && own->is_string() && !own->get<std::string>().empty())
        return own->get<std::string>();
    // The last resort, when neither the document, the pricing settings nor the country gives a
    // currency.
    return companyCurrency(db, companyId).value_or("USD");
}

void storeCompanyCurrency(Database &db, std::int64_t companyId, const std::string &currency)
{
    // Starts from the stored settings so that the other pricing members survive the write.
    Json pricing = loadCompanyDocument(db, companyId, "settings/pricing").value_or(Json::object());
    // A stored value of another kind, such as a list, can't take a named member, so an empty
    // object replaces it.
    if (!pricing.is_object())
        pricing = Json::object();
    pricing["currency"] = currency;
    storeCompanyDocument(db, companyId, "settings/pricing", pricing);
}

} // namespace backend
