/*
 * Builds the one-line subtitles of the library's makers and lines by collecting the parts that
 * apply and joining them with a middle dot. Counts and price coverage are present in both kinds,
 * while the source, door style and finish appear only when the data has them.
 */
#include "presentation/features/catalog/library/library_rules.h"

#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_texts.h"
#include "presentation/common/catalog/catalog_format.h"

#include <QDateTime>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Requires `maker.edition` to be set, as it is read unchecked; `libraryMakerSubtitle` tests it
// first. A maker with a date but no edition therefore shows no source.
QString librarySource(const AppLocalizations &l10n, const LibraryManufacturer &maker)
{
    QString source = *maker.edition;
    if (maker.effectiveFrom) {
        // A day of the calendar: written as it is stored, in no time zone.
        const QDate day = maker.effectiveFrom->toQDateTime().date();
        // Noon leaves twelve hours on either side, so a shift of a few hours in formatting cannot
        // turn the day into its neighbour.
        source += u", "_s
            + icutext::formatSkeleton(
                icutext::languageTag({ l10n.languageCode(), l10n.countryCode() }), u"yMMMd"_s,
                QDateTime(day, QTime(12, 0)));
    }
    return texts::catSource(l10n, source);
}

} // namespace

QString libraryMakerSubtitle(const AppLocalizations &l10n, const LibraryManufacturer &maker)
{
    QStringList parts { texts::catLinesCount(l10n, static_cast<int>(maker.lines.size())),
        texts::catItemsCount(l10n, static_cast<int>(maker.itemsCount())),
        catalogPriceCoverage(l10n, maker.pricedItemsCount(), maker.itemsCount()) };
    if (maker.edition)
        parts.append(librarySource(l10n, maker));
    return parts.join(u" · "_s);
}

QString libraryLineSubtitle(const AppLocalizations &l10n, const LibraryLine &line)
{
    QStringList parts;
    // Missing and empty texts are both left out, so no stray separator appears: a door style
    // "Shaker" with an empty finish gives three parts, "Shaker", the item count and the price
    // coverage.
    for (const std::optional<QString> &part : { line.doorStyle, line.finish }) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    parts.append(texts::catItemsCount(l10n, static_cast<int>(line.itemsCount)));
    parts.append(catalogPriceCoverage(l10n, line.pricedItemsCount, line.itemsCount));
    return parts.join(u" · "_s);
}
