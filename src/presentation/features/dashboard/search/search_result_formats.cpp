/*
 * Turns search results into what the page shows of them: a section's title, icon and colour, the
 * location a click opens, and the texts for money and date. The functions keep no state and build
 * no widgets. One serves a whole section and the others a single item; the two that make texts
 * return nullopt when there is nothing to show, and the row then leaves that part out.
 */
#include "presentation/features/dashboard/search/search_result_formats.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "core/utils/time/date_time.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The two section colours the shared palette has no name for.
constexpr QRgb kInvoiceGreen = 0xFF43A047;
constexpr QRgb kAccountPurple = 0xFF673AB7;

} // namespace

SearchSectionLook searchSectionLook(GlobalSearchResultType type, const AppLocalizations &l10n)
{
    switch (type) {
    case GlobalSearchResultType::Client:
        return { texts::clients(l10n), u"people"_s, fixedcolors::kOrange500 };
    case GlobalSearchResultType::Project:
        return { texts::projects(l10n), u"folder_open"_s, fixedcolors::kBlue500 };
    case GlobalSearchResultType::Quote:
        return { texts::quotes(l10n), u"request_quote"_s, fixedcolors::kPurple500 };
    case GlobalSearchResultType::Activity:
        return { texts::calendar(l10n), u"calendar_month"_s, fixedcolors::kTeal500 };
    case GlobalSearchResultType::Order:
        return { texts::orders(l10n), u"receipt_long"_s, fixedcolors::kIndigo500 };
    case GlobalSearchResultType::Invoice:
        return { texts::invoices(l10n), u"description"_s, kInvoiceGreen };
    case GlobalSearchResultType::Facility:
        return { texts::facilities(l10n), u"warehouse"_s, fixedcolors::kCyan500 };
    case GlobalSearchResultType::Account:
        return { texts::accounts(l10n), u"business"_s, kAccountPurple };
    }
    // For a value without a case above. The switch has no default, so a compiler can warn when a
    // new kind is added and not handled.
    return { texts::clients(l10n), u"people"_s, fixedcolors::kOrange500 };
}

QString searchResultLocation(const GlobalSearchItem &item)
{
    // Tested before the type, so a deleted invoice never leads to the invoice page.
    if (item.isDeleted)
        return locationOf(routeids::trash);
    const PathValues id { { u"id", item.id } };
    switch (item.type) {
    case GlobalSearchResultType::Client:
        return locationOf(routeids::clientDetail, id);
    case GlobalSearchResultType::Project:
        return locationOf(routeids::projectDetail, id);
    case GlobalSearchResultType::Quote:
        return locationOf(routeids::quoteDetail, id);
    case GlobalSearchResultType::Activity:
        // The id is appended to the location by hand, so it is percent-encoded first: "a&b"
        // becomes "a%26b" and stays one value.
        return locationOf(routeids::calendar) + u"?activityId="_s
            + QString::fromUtf8(QUrl::toPercentEncoding(item.id));
    case GlobalSearchResultType::Order:
        return locationOf(routeids::orderDetail, id);
    case GlobalSearchResultType::Invoice:
        return locationOf(routeids::invoiceDetail, id);
    // The item's id is not used: a facility leads to the settings as a whole.
    case GlobalSearchResultType::Facility:
        return locationOf(routeids::settings);
    case GlobalSearchResultType::Account:
        return locationOf(routeids::accountDetail, id);
    }
    return locationOf(routeids::settings);
}

std::optional<QString> searchResultAmount(
    const GlobalSearchItem &item, bool moneyShown, const CurrencyFormatContext &money)
{
    // Tested before the amount, so the stars do not give away which results have one.
    if (!moneyShown)
        return u"***"_s;
    if (!item.amount)
        return std::nullopt;
    // An empty currency counts as a missing one.
    const QString code
        = item.currency && !item.currency->isEmpty() ? *item.currency : money.currency.code();
    return CurrencyFormatter::formatWithCode(code, money.locale, *item.amount);
}

std::optional<QString> searchResultDate(const GlobalSearchItem &item, const AppLocalizations &l10n)
{
    // The date is used only when there is no deadline at all; a deadline that cannot be parsed is
    // returned as it is, and the date is not tried.
    const std::optional<QString> text = item.deadline ? item.deadline : item.date;
    if (!text)
        return std::nullopt;
    const auto parsed = DateTime::parse(*text);
    if (!parsed)
        return text;
    // Turned to local time first, which can move the day: 23:30 UTC on 4 May reads as 5 May where
    // the clock is two hours ahead.
    return icutext::formatSkeleton(
        l10n.languageCode(), u"yMd"_s, parsed->toQDateTime().toLocalTime());
}
