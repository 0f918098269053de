#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/clients/global_search_result.h"

#include <QRgb>
#include <QString>

#include <optional>

class AppLocalizations;

/// How a section of results is titled and marked.
struct SearchSectionLook {
    QString label;
    QString icon;
    QRgb color;
};

SearchSectionLook searchSectionLook(GlobalSearchResultType type, const AppLocalizations &l10n);

/// Where a result leads: the trash for a deleted one, else its record's page.
QString searchResultLocation(const GlobalSearchItem &item);

/// The money of a result: "***" for every result while money is hidden, none without an amount,
/// else the amount in its currency (the user's when it has none) and the user's number format.
std::optional<QString> searchResultAmount(
    const GlobalSearchItem &item, bool moneyShown, const CurrencyFormatContext &money);

/// The deadline, or else the date, in the language's numeric date; a text that is no date as it
/// came.
std::optional<QString> searchResultDate(const GlobalSearchItem &item, const AppLocalizations &l10n);
