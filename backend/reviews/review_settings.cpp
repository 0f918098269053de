/*
 * Reads a company's stored review settings into a plain struct and builds the address where a
 * client writes a Google review. A company that has saved nothing is read as an empty object, so
 * it gets the defaults throughout.
 */
#include "backend/reviews/review_settings.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"

#include <QUrl>

namespace backend {

namespace {

bool settingFlagOr(const Json &settings, const char *key, bool fallback)
{
    const auto found = settings.find(key);
    return found != settings.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

std::int64_t settingWholeOr(const Json &settings, const char *key, std::int64_t fallback)
{
    const auto found = settings.find(key);
    // A stored null, which the settings body allows for the delay and the rating, ends at the
    // fallback. So does 24.0, which the JSON library does not count as an integer.
    return found != settings.end() && found->is_number_integer() ? found->get<std::int64_t>()
                                                                 : fallback;
}

} // namespace

ReviewRequestSettings reviewRequestSettings(Database &db, std::int64_t companyId)
{
    const Json stored
        = loadCompanyDocument(db, companyId, kReviewSettingsDocument).value_or(Json::object());
    // The struct's own initializers serve as the fallbacks below, so the defaults are written in
    // one place.
    ReviewRequestSettings settings;
    settings.enabled = settingFlagOr(stored, "review_request_enabled", settings.enabled);
    settings.delayHours = settingWholeOr(stored, "review_request_delay_hours", settings.delayHours);
    settings.minimumRating
        = settingWholeOr(stored, "review_minimum_rating", settings.minimumRating);
    settings.autoTicket = settingFlagOr(stored, "review_auto_ticket_enabled", settings.autoTicket);
    settings.placeId = textOf(stored, "google_place_id");
    settings.subject = textOf(stored, "review_email_subject");
    settings.message = textOf(stored, "review_custom_message");
    return settings;
}

std::string googleReviewUrl(const std::string &placeId)
{
    // An id such as `a b&c` becomes `a%20b%26c`, so it cannot add a parameter of its own to the
    // query.
    return "https://search.google.com/local/writereview?placeid="
        + QUrl::toPercentEncoding(QString::fromStdString(placeId)).toStdString();
}

} // namespace backend
