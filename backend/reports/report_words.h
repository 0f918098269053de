#pragma once

#include <QLocale>

#include <string>

namespace backend {

/// The words the company's reports write, in its language: Portuguese or Spanish for a locale of
/// those languages, English otherwise.
struct ReportWords {
    const char *paid, *partiallyPaid, *overdue, *sent;
    /// The built-in kinds of activity.
    const char *measure, *manufacturerOrder, *layout, *installation, *billing, *repair, *delivery,
        *appointment, *measurement, *inspection, *removal, *pickup, *estimate;
};

const ReportWords &reportWordsFor(const std::string &locale);

/// A month as a report's chart labels it: its short name in `language`, with its year where
/// the report's months hold that name twice.
std::string monthLabel(int year, int month, bool withYear, const QLocale &language);

} // namespace backend
