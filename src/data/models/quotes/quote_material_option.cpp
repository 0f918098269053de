/*
 * Reads and writes the alternative materials of a quote through field tables, and works out which
 * areas an option and its lines belong to. Area names are compared in two ways: grouping needs the
 * trimmed names to be identical, while choosing the lines of an area also ignores letter case.
 * Both go through the same trimming helper, so blanks around a name do not make it a different
 * area. The area functions return new lists and leave the options they are given unchanged.
 */
#include "data/models/quotes/quote_material_option.h"

#include "core/utils/record_fields.h"
#include "data/models/record_maps.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// U+FEFF is a format character to Unicode, not a space, so QChar::isSpace() does not cover it and
// it has to be tested separately.
constexpr char16_t kAreaByteOrderMark = 0xFEFF;

// White space as Unicode defines it, and the byte-order mark, removed at both ends.
QString trimmedArea(const QString &name)
{
    // The kept part is [begin, end). For " Bath " the loops stop at 1 and 5, and mid(1, 4) gives
    // "Bath". For a text of blanks begin runs up to end, the second loop does nothing and the
    // result is empty.
    qsizetype begin = 0;
    qsizetype end = name.size();
    const auto blank
        = [&](qsizetype i) { return name[i].isSpace() || name[i] == kAreaByteOrderMark; };
    while (begin < end && blank(begin))
        ++begin;
    while (end > begin && blank(end - 1))
        --end;
    return name.mid(begin, end - begin);
}

// The members qty and unitPrice are optional and their reader takes no fallback, which keeps a
// missing number apart from a real 0; total falls back to 0.
const auto &quoteMaterialOptionLineFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteMaterialOptionLine;
    static const auto fields
        = describe("QuoteMaterialOptionLine", field("label", &R::label, readStringOr, QString()),
            lenientField("qty", &R::qty, readLenientReal, numbers::records),
            field("unit", &R::unit, readOptionalString),
            lenientField("unit_price", &R::unitPrice, readLenientReal, numbers::records),
            lenientField("total", &R::total, readLenientRealOrZero, numbers::records),
            field("area_name", &R::areaName, readOptionalString));
    return fields;
}

// The layout keys are held as opaque JSON, so nothing in this file depends on what they contain.
const auto &quoteMaterialOptionFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteMaterialOption;
    static const auto fields
        = describe("QuoteMaterialOption", field("name", &R::name, readStringOr, QString()),
            field("area_name", &R::areaName, readOptionalString),
            field("area_id", &R::areaId, readOptionalString),
            field("area_names", &R::areaNames, readStringList),
            field("area_ids", &R::areaIds, readStringList),
            lenientField("material_layout_keys", &R::materialLayoutKeys, recordmaps::readTextMap)
                .as(recordmaps::MapForm {}),
            lenientField("subtotal", &R::subtotal, readLenientRealOrZero, numbers::records),
            lenientField("tax", &R::tax, readLenientRealOrZero, numbers::records),
            lenientField("total", &R::total, readLenientRealOrZero, numbers::records),
            lenientField("price_per_sqft", &R::pricePerSqft, readLenientReal, numbers::records),
            field("lines", &R::lines, readRecordList<QuoteMaterialOptionLine>));
    return fields;
}

} // namespace

QuoteMaterialOptionLine QuoteMaterialOptionLine::fromJson(const Json &json)
{
    jsonio::requireObject(json, "material option line");
    return recordfields::readFields(json, quoteMaterialOptionLineFields());
}

Json QuoteMaterialOptionLine::toJson() const
{
    return recordfields::writeFields(*this, quoteMaterialOptionLineFields());
}

QString QuoteMaterialOptionLine::toText() const
{
    return recordfields::textFields(*this, quoteMaterialOptionLineFields());
}

std::size_t qHash(const QuoteMaterialOptionLine &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quoteMaterialOptionLineFields());
}

QuoteMaterialOption QuoteMaterialOption::fromJson(const Json &json)
{
    jsonio::requireObject(json, "material option");
    return recordfields::readFields(json, quoteMaterialOptionFields());
}

Json QuoteMaterialOption::toJson() const
{
    return recordfields::writeFields(*this, quoteMaterialOptionFields());
}

QString QuoteMaterialOption::toText() const
{
    return recordfields::textFields(*this, quoteMaterialOptionFields());
}

std::size_t qHash(const QuoteMaterialOption &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quoteMaterialOptionFields());
}

// An option lands in exactly one group, even when its areaNames lists several areas.
QList<QuoteMaterialOptionGroup> groupQuoteMaterialOptionsByArea(
    const QList<QuoteMaterialOption> &options)
{
    QList<QuoteMaterialOptionGroup> groups;
    for (const QuoteMaterialOption &option : options) {
        // A missing area name becomes empty text and so shares a group with names that are only
        // blanks.
        const QString area = trimmedArea(option.areaName.value_or(QString()));
        // A linear search over a list, not a map, keeps the groups in order of first appearance.
        // Areas "Bath", "Kitchen", " Bath" give Bath with two options, then Kitchen with one;
        // "bath" would open a third group.
        auto group = std::find_if(groups.begin(), groups.end(),
            [&](const QuoteMaterialOptionGroup &g) { return g.area == area; });
        if (group == groups.end())
            groups.append({ area, { option } });
        else
            group->options.append(option);
    }
    return groups;
}

// The result has at least one entry, so a caller may take the first without a check. Repeated
// names are kept.
QStringList quoteMaterialOptionAreas(const QuoteMaterialOption &option)
{
    QStringList areas;
    for (const QString &name : option.areaNames) {
        const QString area = trimmedArea(name);
        if (!area.isEmpty())
            areas.append(area);
    }
    // Reached when areaNames is empty or holds only blanks. The single areaName is not consulted
    // once one usable name was found: {" Bath ", ""} gives {"Bath"} whatever areaName says.
    if (areas.isEmpty())
        areas.append(trimmedArea(option.areaName.value_or(QString())));
    return areas;
}

QList<QuoteMaterialOptionLine> quoteMaterialOptionLinesForArea(
    const QuoteMaterialOption &option, const QString &areaName)
{
    QList<QuoteMaterialOptionLine> lines;
    for (const QuoteMaterialOptionLine &line : option.lines) {
        // Only an absent area makes a line shared; a blank one is compared like other names and
        // matches just a blank areaName. A shared line is returned for every area asked for, so a
        // shared total of 50 added up over two areas counts as 100.
        if (!line.areaName || sameQuoteArea(*line.areaName, areaName))
            lines.append(line);
    }
    return lines;
}

// " Kitchen" and "KITCHEN " are the same area here, though grouping keeps them apart. Two blank
// names are equal too.
bool sameQuoteArea(const QString &a, const QString &b)
{
    return trimmedArea(a).toLower() == trimmedArea(b).toLower();
}
