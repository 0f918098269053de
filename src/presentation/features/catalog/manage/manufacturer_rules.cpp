/*
 * Works out which tab a query opens and what a manufacturer's row says, without any widgets.
 * starterManufacturers finds the makers with starter lines, and its result supplies the starter
 * flag of manufacturerSubtitle.
 */
#include "presentation/features/catalog/manage/manufacturer_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/layout_price_notice.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLastTab = static_cast<int>(CatalogTab::labor);

} // namespace

CatalogTab catalogTabFromQuery(const QString &value)
{
    // The position in this list is the enum value, so the names must keep the order of CatalogTab.
    static const QStringList names { u"manufacturers"_s, u"multipliers"_s, u"labor"_s };
    const QString key = value.trimmed().toLower();
    if (const qsizetype named = names.indexOf(key); named >= 0)
        return static_cast<CatalogTab>(named);
    bool number = false;
    const int index = key.toInt(&number);
    // "7" is clamped to 2 and opens labor, "-1" becomes 0, and "rates" isn't a number and opens
    // the first tab.
    return number ? static_cast<CatalogTab>(std::clamp(index, 0, kLastTab))
                  : CatalogTab::manufacturers;
}

QString websiteShown(const QString &website)
{
    static const QRegularExpression scheme(u"^https?://(www\\.)?"_s);
    // A copy, since remove changes the string it is called on.
    QString shown = website;
    return shown.remove(scheme);
}

QSet<QString> starterManufacturers(const QList<CatalogLine> &lines)
{
    QSet<QString> makers;
    for (const CatalogLine &line : lines)
        if (line.isStarter)
            makers.insert(line.manufacturerId);
    return makers;
}

QString manufacturerSubtitle(
    const AppLocalizations &l10n, const Manufacturer &manufacturer, bool starter)
{
    QStringList parts { texts::catLinesCount(l10n, manufacturer.linesCount) };
    if (!manufacturer.companyId)
        parts << texts::catPublic(l10n);
    if (starter)
        parts << texts::starterNotice(l10n);
    if (manufacturer.website && !manufacturer.website->isEmpty())
        parts << websiteShown(*manufacturer.website);
    return parts.join(u" · "_s);
}
