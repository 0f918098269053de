/*
 * Writes the design-time report as comma-separated text: a title line with the days, then one
 * block per table, each led by an empty line and its own header. Names and headings go through
 * quoted(), while days, hours and counts are written bare because they can't contain a comma or a
 * quote.
 */
#include "presentation/features/layout/design_time/design_time_csv.h"

#include "features/layout/shop/csv_rows.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/design_time.h"

using namespace Qt::StringLiterals;

namespace {

// Quotes inside the text are doubled before the outer pair is added; the other way round, the
// outer ones would be doubled too. A cell 5" gap becomes "5"" gap".
QString quoted(const std::optional<QString> &text)
{
    QString cell = layout::csvText(text.value_or(QString()));
    cell.replace(u"\""_s, u"\"\""_s);
    return u'"' + cell + u'"';
}

// QString::number writes a decimal point in every locale, so the value can't split into two
// columns. 5400 seconds give 1.50.
QString hours(qint64 seconds)
{
    return QString::number(double(seconds) / 3600, 'f', 2);
}

QString block(const QString &heading, const AppLocalizations &l10n,
    const QList<DesignTimeRow> &rows, const QString &fallback)
{
    QString text = u"\n"_s + quoted(heading) + u',' + quoted(texts::dtHours(l10n)) + u','
        + quoted(texts::dtSessions(l10n)) + u'\n';
    for (const DesignTimeRow &row : rows)
        text += quoted(row.name.value_or(fallback)) + u',' + hours(row.seconds) + u','
            + QString::number(row.sessions) + u'\n';
    return text;
}

} // namespace

QByteArray designTimeCsv(
    const AppLocalizations &l10n, const DesignTimeReport &report, const DayRange &days)
{
    QString text = quoted(texts::dtTitle(l10n)) + u',' + dayText(days.first) + u','
        + dayText(days.second) + u'\n';
    if (report.companyWide)
        text
            += block(texts::dtDesigner(l10n), l10n, report.byDesigner, texts::dtFormerMember(l10n));
    text += block(texts::dtProject(l10n), l10n, report.byProject, texts::dtUntitled(l10n));
    return text.toUtf8();
}

QString designTimeCsvName(const DayRange &days)
{
    return u"design-time_"_s + dayText(days.first) + u'_' + dayText(days.second) + u".csv"_s;
}
