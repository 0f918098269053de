/*
 * Turns the flat list of a quote's lines into the entries the page shows, area by area. One pass
 * counts the name prefixes, a second gives each line a label and a key and gathers the lines by
 * key, and a last one writes separators, headers and lines. An empty key stands for the lines of
 * no area.
 */
#include "presentation/features/quotes/quote_page/lines/quote_line_groups.h"

#include <QHash>
#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString kPrefixMark = u" - "_s;

bool hasAreaName(const QuoteLineItem &line)
{
    return line.areaName && !line.areaName->isEmpty();
}

/// The text before the first " - " of the name, when there is text before it.
std::optional<QString> namePrefix(const QuoteLineItem &line)
{
    const qsizetype at = line.name.indexOf(kPrefixMark);
    // The position is -1 without a mark and 0 when the name starts with it; neither leaves a
    // prefix. "Kitchen - Base 30" has it at 7, which gives "Kitchen".
    if (at < 1)
        return std::nullopt;
    return line.name.left(at);
}

QSet<QString> repeatedPrefixes(const QList<QuoteLineItem> &lines)
{
    QHash<QString, int> counts;
    for (const QuoteLineItem &line : lines) {
        // Lines with an area name of their own do not count, so one "Kitchen - Base 30" beside a
        // line of the area "Kitchen" stays ungrouped.
        if (hasAreaName(line))
            continue;
        if (const auto prefix = namePrefix(line))
            ++counts[*prefix];
    }
    QSet<QString> repeated;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() >= 2)
            repeated.insert(it.key());
    }
    return repeated;
}

QString areaLabelOf(const QuoteLineItem &line, const QSet<QString> &repeated)
{
    // An empty area gets no label even if it has an area name: it joins the lines of no area and
    // shows its own name.
    if (line.type == u"area_empty"_s)
        return {};
    if (hasAreaName(line))
        return *line.areaName;
    const auto prefix = namePrefix(line);
    return prefix && repeated.contains(*prefix) ? *prefix : QString();
}

QString groupKeyOf(const QuoteLineItem &line, const QString &label)
{
    if (label.isEmpty())
        return {};
    // The id goes before the label, so two areas of the same name but different ids stay apart.
    // The "id:" and "name:" marks keep an id from matching a label with the same text.
    if (line.areaId && !line.areaId->isEmpty())
        return u"id:"_s + *line.areaId;
    return u"name:"_s + label;
}

struct LineGroup {
    QString label;
    QList<QuoteLineItem> lines;
};

qint64 unitsOf(const LineGroup &group)
{
    // The first count above 1 speaks for the whole group.
    for (const QuoteLineItem &line : group.lines) {
        if (line.areaUnits > 1)
            return line.areaUnits;
    }
    return 1;
}

QString nameUnder(const QString &label, const QString &name)
{
    const QString prefix = label + kPrefixMark;
    return name.startsWith(prefix) ? name.mid(prefix.size()) : name;
}

QuoteLineListEntry lineEntry(const QuoteLineItem &line, std::optional<QString> displayName = {})
{
    return {
        .kind = QuoteLineListEntry::Kind::Line, .item = line, .displayName = std::move(displayName)
    };
}

} // namespace

QList<QuoteLineListEntry> groupQuoteLines(const QList<QuoteLineItem> &lines)
{
    const QSet<QString> repeated = repeatedPrefixes(lines);
    // The hash has no order of its own, so the keys are also listed as they are first met.
    QStringList order;
    QHash<QString, LineGroup> groups;
    for (const QuoteLineItem &line : lines) {
        const QString label = areaLabelOf(line, repeated);
        const QString key = groupKeyOf(line, label);
        if (!groups.contains(key)) {
            order.append(key);
            groups.insert(key, { .label = label, .lines = {} });
        }
        groups[key].lines.append(line);
    }
    QList<QuoteLineListEntry> entries;
    if (order.size() <= 1 && (order.isEmpty() || order.first().isEmpty())) {
        for (const QuoteLineItem &line : lines)
            entries.append(lineEntry(line));
        return entries;
    }
    for (const QString &key : order) {
        const LineGroup &group = groups[key];
        if (key.isEmpty()) {
            for (const QuoteLineItem &line : group.lines)
                entries.append(lineEntry(line));
            continue;
        }
        // A header that opens the list has no separator above it.
        if (!entries.isEmpty())
            entries.append({ .kind = QuoteLineListEntry::Kind::Separator });
        entries.append({ .kind = QuoteLineListEntry::Kind::Header,
            .label = group.label,
            .units = unitsOf(group) });
        for (const QuoteLineItem &line : group.lines)
            entries.append(lineEntry(line, nameUnder(group.label, line.name)));
    }
    return entries;
}
