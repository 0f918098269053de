/*
 * Turns catalog values into text for display and typed or queried text back into values. Missing
 * values have a form of their own in each function: a dash for a size or an amount, nothing in a
 * list of dimensions, an empty number field.
 */
#include "presentation/common/catalog/catalog_format.h"

#include "core/utils/numbers/typed_amount.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "presentation/common/layout_pricing/money_text.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kNoSize = u"—"_s;
const QString kInchMark = u"″"_s;

} // namespace

QString catalogInches(std::optional<double> inches, const layout::ShopUnits &units)
{
    if (!inches)
        return kNoSize;
    if (units.metric)
        return units.metricLength(*inches, false);
    const double whole = std::trunc(*inches);
    // Rounded to the nearest eighth: 24.5 leaves 4 eighths, which reduce to 1/2 and give "24
    // 1/2″".
    auto eighths = static_cast<long long>(std::round((*inches - whole) * 8));
    const auto wholeText = [](double value) { return QString::number(value, 'f', 0); };
    if (eighths == 0)
        return wholeText(whole) + kInchMark;
    // Rounding can fill up the inch: 23.97 leaves 7.76, rounded to 8 eighths, and is written as
    // "24″". Negative sizes carry away from zero in the same way.
    if (std::llabs(eighths) == 8)
        return wholeText(whole + (eighths > 0 ? 1 : -1)) + kInchMark;
    long long denominator = 8;
    // Ends because `eighths` is neither 0 nor 8 here: 6/8 becomes 3/4 after one step.
    while (eighths % 2 == 0) {
        eighths /= 2;
        denominator /= 2;
    }
    // The minus sign is written once: on the fraction when there is no whole part ("-1/2″"), else
    // on the whole number ("-1 1/2″").
    const QString fraction = QString::number(whole == 0 ? eighths : std::llabs(eighths)) + u'/'
        + QString::number(denominator) + kInchMark;
    return whole == 0 ? fraction : wholeText(whole) + u' ' + fraction;
}

QString catalogDims(std::optional<double> width, std::optional<double> height,
    std::optional<double> depth, const layout::ShopUnits &units)
{
    QStringList parts;
    // A missing size leaves no gap: 24 wide and 12 deep without a height gives "24″ × 12″".
    for (const std::optional<double> &size : { width, height, depth }) {
        if (size)
            parts.append(catalogInches(size, units));
    }
    return parts.join(u" × "_s);
}

QString catalogMoney(const QWidget *view, std::optional<double> amount)
{
    return amount ? moneyText(view, *amount) : kNoSize;
}

QString formatCatalogNumber(std::optional<double> value)
{
    if (!value)
        return {};
    // Whole numbers below 1e15 are written out in full, so 1200 does not turn into an exponent
    // form; larger ones take the shortest form.
    if (std::isfinite(*value) && *value == std::trunc(*value) && std::abs(*value) < 1e15)
        return QString::number(*value, 'f', 0);
    return QString::number(*value, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> parseCatalogNumber(const QString &text)
{
    return parseTypedAmount(text);
}

QString catalogPriceCoverage(const AppLocalizations &l10n, qint64 priced, qint64 total)
{
    // At least one price is required, so an empty catalog, 0 of 0, does not count as fully priced.
    if (priced >= 1 && priced >= total)
        return texts::catPricesIncluded(l10n);
    return texts::catPriceCoverage(
        l10n, static_cast<int>(std::max<qint64>(priced, 0)), static_cast<int>(total));
}

int catalogTabFromQuery(const std::optional<QString> &query)
{
    const QString value = query.value_or(QString()).trimmed().toLower();
    if (value == u"manufacturers"_s)
        return 0;
    if (value == u"multipliers"_s)
        return 1;
    if (value == u"labor"_s)
        return 2;
    bool ok = false;
    const int index = value.toInt(&ok);
    // "7" opens tab 2 and "-1" tab 0; text that is no number opens tab 0.
    return ok ? std::clamp(index, 0, 2) : 0;
}

QString starterCatalogSubtitle(const AppLocalizations &l10n, const layout::ShopUnits &units)
{
    return units.metric ? texts::starterAddSubtitleMetric(l10n) : texts::starterAddSubtitle(l10n);
}
