/*
 * Fills a user's stored settings from a company's time zone, currency and country: it reads the
 * row, edits the JSON in memory and writes it back only when something changed.
 */
#include "backend/team/start_in_company.h"

#include "backend/company/settings_defaults.h"
#include "backend/server/company_documents.h"
#include "backend/server/database.h"
#include "backend/server/json_text.h"

#include <QTimeZone>

namespace backend {

void startInCompanySettings(Database &db, std::int64_t companyId, std::int64_t userId)
{
    auto read = db.prepare("SELECT settings, json_extract(profile, '$.settings_confirmed'), "
                           "(SELECT json_extract(data, '$.timezone') FROM companies WHERE id = ?) "
                           "FROM users WHERE id = ?");
    read.bind(1, companyId).bind(2, userId);
    if (!read.step())
        return;
    Json settings = parseStored(read.bytes(0));
    const bool confirmed = !read.isNull(1) && read.integer(1) == 1;
    const QByteArray zone = read.isNull(2) ? QByteArray() : read.bytes(2);
    read.run();
    if (!settings.is_object())
        settings = Json::object();
    const Json before = settings;
    // Before confirmation the company's value replaces even a filled one; after it, only a
    // missing, non-string or empty value is filled. So a confirmed "EUR" stays, while an
    // unconfirmed "EUR" becomes the company's currency.
    const auto start = [&](const char *key, const std::string &value) {
        const auto chosen = settings.find(key);
        if (!confirmed || chosen == settings.end() || !chosen->is_string()
            || chosen->get<std::string>().empty())
            settings[key] = value;
    };
    // A zone that Qt does not recognise is skipped, so the user's own stays as it was.
    if (!zone.isEmpty() && QTimeZone(zone).isValid())
        start("timezone", zone.toStdString());
    if (const auto currency = companyCurrency(db, companyId))
        start("currency", *currency);
    start("measurement_unit",
        measuresInInches(companyCountry(db, companyId)) ? "imperial" : "metric");
    if (settings == before)
        return;
    auto write = db.prepare("UPDATE users SET settings = ? WHERE id = ?");
    write.bind(1, dumpJson(settings)).bind(2, userId).run();
}

} // namespace backend
