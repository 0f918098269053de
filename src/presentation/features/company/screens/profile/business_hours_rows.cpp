/*
 * Turns a company's opening hours, received as a JSON object, into label and text pairs for
 * display. Each key goes through `dayLabel()` and each value through `hoursText()`; anything but
 * an object gives no rows.
 */
#include "presentation/features/company/screens/profile/business_hours_rows.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/company_profile_team_approval.h"
#include "l10n/texts/support_reviews_reports.h"

#include "core/utils/json/json_qstring.h"

#include <nlohmann/json.hpp>

#include <map>

using namespace Qt::StringLiterals;

namespace {

using DayText = QString (*)(const AppLocalizations &);

// Matching ignores case, so "Monday" and "MONDAY" both find the entry, while an unknown key such
// as "Holidays" comes back with its own spelling.
QString dayLabel(const QString &key, const AppLocalizations &l10n)
{
    static const std::map<QString, DayText> days {
        { u"monday"_s, texts::monday },
        { u"tuesday"_s, texts::tuesday },
        { u"wednesday"_s, texts::wednesday },
        { u"thursday"_s, texts::thursday },
        { u"friday"_s, texts::friday },
        { u"saturday"_s, texts::saturday },
        { u"sunday"_s, texts::sunday },
        { u"weekdays"_s, texts::mondayToFriday },
    };
    const auto found = days.find(key.toLower());
    return found == days.end() ? key : found->second(l10n);
}

// Strings are taken out directly because `dump()` would put quotes around them. Other values
// appear as JSON text: `["08:00","12:00"]` is shown just like that.
QString hoursText(const nlohmann::ordered_json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<QString>();
    return QString::fromStdString(value.dump());
}

} // namespace

QList<BusinessHourRow> businessHourRows(
    const std::optional<OpaqueJson> &businessHours, const AppLocalizations &l10n)
{
    QList<BusinessHourRow> rows;
    if (!businessHours || !businessHours->isObject())
        return rows;
    for (const auto &[key, value] : businessHours->json().items()) {
        const QString hours = hoursText(value);
        // Null and "" both arrive here as an empty text.
        rows.append({ dayLabel(QString::fromStdString(key), l10n),
            hours.isEmpty() ? texts::closed(l10n) : hours });
    }
    return rows;
}
