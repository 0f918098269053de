/*
 * Sorts a quote's lines into areas in one pass and works out the text each line is printed under.
 * groupQuoteLinesByArea takes the area from the line itself or from its name, has the label
 * cleaned by cabinetLineLabel or stripAreaPrefix, and hands both to join, which finds the group or
 * opens a new one. A line and its label are appended together, so the two lists of a group match
 * index by index.
 */
#include "presentation/common/quotes/pdf/quote_area_grouping.h"

#include "data/models/quotes/quote.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// A hyphen with blanks on both sides: "B-30 base" is one name, "Pantry - Tall" two parts.
const QRegularExpression &areaSplit()
{
    // The first part is lazy, so the split falls at the first spaced hyphen: "Pantry - Tall -
    // Left" gives "Pantry" and "Tall - Left".
    static const QRegularExpression pattern(u"^(.+?)\\s+-\\s+(.+)$"_s);
    return pattern;
}

bool isLeadingJoiner(QChar c)
{
    return c.isSpace() || c == u'-' || c == u'–' || c == u'—';
}

QList<QuoteAreaGroup>::iterator groupFor(QList<QuoteAreaGroup> &groups, const QString &area)
{
    // Case and outer blanks don't count, so "Kitchen" and "kitchen" share a group, whose key keeps
    // the spelling met first.
    const QString wanted = area.trimmed().toLower();
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        if (it->key.trimmed().toLower() == wanted)
            return it;
    }
    groups.append(QuoteAreaGroup { area, {}, {} });
    return std::prev(groups.end());
}

void join(QList<QuoteAreaGroup> &groups, const QString &area, const QuoteLineItem &line,
    const QString &label)
{
    const auto group = groupFor(groups, area);
    group->lines.append(line);
    group->labels.append(label);
}

} // namespace

QString stripAreaPrefix(const QString &name, const QStringList &prefixes)
{
    for (const QString &raw : prefixes) {
        const QString prefix = raw.trimmed();
        // A prefix as long as the name would leave nothing, and the character after it, read
        // below, would not exist.
        if (prefix.isEmpty() || prefix.size() >= name.size())
            continue;
        if (!name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QChar next = name.at(prefix.size());
        // The prefix must end a word: "Bath" is not taken off "Bathroom vanity", since an "r"
        // follows.
        if (next.isLetterOrNumber())
            continue;
        qsizetype start = prefix.size();
        while (start < name.size() && isLeadingJoiner(name.at(start)))
            ++start;
        const QString rest = name.mid(start);
        if (!rest.isEmpty())
            return rest;
    }
    return name;
}

QString cabinetLineLabel(const QuoteLineItem &line)
{
    const QString sku = line.sku.value_or(QString()).trimmed();
    const QString hinge = line.hinge.value_or(QString()).trimmed();
    QString label = line.name;
    if (!hinge.isEmpty()) {
        // SKU "B30" with hinge "L" turns "B30 base" into "B30 (L) base"; a name that doesn't start
        // with its SKU gets the hinge at its end.
        if (!sku.isEmpty() && line.name.startsWith(sku))
            label = sku + u" ("_s + hinge + u')' + line.name.mid(sku.size());
        else
            label = line.name + u" ("_s + hinge + u')';
    }
    QStringList mods;
    for (const QString &mod : line.mods) {
        if (!mod.trimmed().isEmpty())
            mods.append(mod);
    }
    if (!mods.isEmpty())
        label += u" · "_s + mods.join(u" · "_s);
    return label;
}

QList<QuoteAreaGroup> groupQuoteLinesByArea(const Quote &quote)
{
    QList<QuoteAreaGroup> groups;
    for (const QuoteLineItem &line : quote.lineItems) {
        const bool cabinet = line.type == u"cabinet"_s;
        const QString area = line.areaName.value_or(QString()).trimmed();
        if (!area.isEmpty()) {
            const QString label = cabinet
                ? cabinetLineLabel(line)
                : stripAreaPrefix(line.name, { area, line.areaName.value_or(QString()) });
            join(groups, area, line, label);
            continue;
        }
        // A cabinet without an area goes to the unnamed group before the name is split, so a
        // hyphen in its name never makes an area.
        if (cabinet) {
            join(groups, QString(), line, cabinetLineLabel(line));
            continue;
        }
        const auto match = areaSplit().match(line.name);
        if (!quote.projectId.isEmpty() && match.hasMatch()) {
            join(groups, match.captured(1).trimmed(), line, match.captured(2).trimmed());
            continue;
        }
        join(groups, QString(), line, line.name);
    }
    return groups;
}
