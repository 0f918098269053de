#pragma once

#include <QString>

#include <optional>

struct CalendarSettings;
struct UserSettings;

/// The detail pages that may stack their cards in rows or place them side by side in columns.
enum class DetailScreen { activity, project, client, account };

/// The page's key in the company's list of stacked screens ("project").
QString detailScreenName(DetailScreen screen);
/// "DetailScreen." and the name.
QString detailScreenText(DetailScreen screen);

/// True when the page stacks its cards in rows. The user's own "rows" or "columns" wins; any other
/// choice (or settings not loaded) follows the company's calendar settings, and columns when
/// those are not loaded or do not ask for rows.
bool detailRowsLayoutFor(const std::optional<UserSettings> &user,
    const std::optional<CalendarSettings> &company, DetailScreen screen);
