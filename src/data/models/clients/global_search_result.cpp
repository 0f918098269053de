/*
 * Converts the backend's search hits from and to JSON and puts them in display order. One static
 * field table for each record drives its reading, writing, text and hash. For the order,
 * `orderedSections` hands each non-empty list to `rankedSection`, which scores the hits with
 * `relevanceScore` and sorts them. The sections are then sorted by their best score, with
 * `sectionPriority` settling ties.
 */
#include "data/models/clients/global_search_result.h"

#include "core/utils/record_fields.h"
#include "data/models/clients/client_read.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A member added to the struct needs an entry here too, or reading, writing, text and hash will
// pass it by while the defaulted `==` compares it. The table is built on the first call and shared
// afterwards.
const auto &globalSearchItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = GlobalSearchItem;
    static const auto fields = describe("GlobalSearchItem", field("id", &R::id, readString),
        enumField(
            "type", &R::type, enumNames("GlobalSearchResultType", kGlobalSearchResultTypeNames)),
        field("title", &R::title, readStringOr, QString()),
        field("subtitle", &R::subtitle, readOptionalString),
        field("extra", &R::extra, readOptionalString),
        lenientField("amount", &R::amount, readLenientReal, numbers::records),
        field("currency", &R::currency, readOptionalString),
        field("date", &R::date, readOptionalString), field("time", &R::time, readOptionalString),
        field("deadline", &R::deadline, readOptionalString),
        field("paymentStatus", &R::paymentStatus, readOptionalString),
        field("isDeleted", &R::isDeleted, readBoolOr, false),
        field("sku", &R::sku, readOptionalString),
        field("location", &R::location, readOptionalString),
        field("address", &R::address, readOptionalString),
        field("phone", &R::phone, readOptionalString),
        field("email", &R::email, readOptionalString));
    return fields;
}

// The keys equal those of the result's lists, but here they hold numbers and sit inside the meta's
// "counts".
const auto &globalSearchCountsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = GlobalSearchCounts;
    static const auto fields = describe("GlobalSearchCounts",
        field("clients", &R::clients, readIntOr, 0), field("projects", &R::projects, readIntOr, 0),
        field("quotes", &R::quotes, readIntOr, 0),
        field("activities", &R::activities, readIntOr, 0),
        field("orders", &R::orders, readIntOr, 0), field("invoices", &R::invoices, readIntOr, 0),
        field("facilities", &R::facilities, readIntOr, 0),
        field("accounts", &R::accounts, readIntOr, 0));
    return fields;
}

const auto &globalSearchMetaFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = GlobalSearchMeta;
    static const auto fields = describe("GlobalSearchMeta", field("query", &R::query, readString),
        field("total", &R::total, readInt),
        field("counts", &R::counts, readRecord<GlobalSearchCounts>));
    return fields;
}

// Each list has its own key, while every hit also carries a "type" of its own; the ordering goes
// by the list and does not look at the hit's type.
const auto &globalSearchResultFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = GlobalSearchResult;
    static const auto fields = describe("GlobalSearchResult",
        field("clients", &R::clients, readRecordList<GlobalSearchItem>),
        field("projects", &R::projects, readRecordList<GlobalSearchItem>),
        field("quotes", &R::quotes, readRecordList<GlobalSearchItem>),
        field("activities", &R::activities, readRecordList<GlobalSearchItem>),
        field("orders", &R::orders, readRecordList<GlobalSearchItem>),
        field("invoices", &R::invoices, readRecordList<GlobalSearchItem>),
        field("facilities", &R::facilities, readRecordList<GlobalSearchItem>),
        field("accounts", &R::accounts, readRecordList<GlobalSearchItem>),
        field("meta", &R::meta, readOptionalRecord<GlobalSearchMeta>));
    return fields;
}

// Keeps ASCII digits only, in their order: "Q-0042" gives "0042", and a text without digits gives
// an empty string.
QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

// "0042" gives "42", "000" gives "0".
QString stripLeadingZeros(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u'0')
        ++first;
    // A text of zeros only would otherwise end up empty; an empty text passes through unchanged.
    if (first == text.size() && !text.isEmpty())
        return u"0"_s;
    return text.mid(first);
}

// The query is not split, so one that contains a blank or another separator can't match here and
// is left to the later `contains` test. "north" matches the second word of "acme-north". Both
// texts must already be in lower case.
bool someWordStartsWith(const QString &title, const QString &query)
{
    // Static, so the pattern is compiled once; the Unicode option lets \s match blanks such as the
    // no-break space as well.
    static const QRegularExpression separators(
        u"[\\s\\-/.,]+"_s, QRegularExpression::UseUnicodePropertiesOption);
    const QStringList words = title.split(separators, Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(),
        [&query](const QString &word) { return word.startsWith(query); });
}

// The tests run from the strictest to the loosest, and each later one also holds where an earlier
// one does, so their order decides the score. The gaps between the values leave room for those of
// `digitScore`.
double titleScore(const QString &title, const QString &query)
{
    if (title == query)
        return 1000;
    if (title.startsWith(query))
        return 850;
    if (someWordStartsWith(title, query))
        return 750;
    if (title.contains(query))
        return 650;
    return 0;
}

// Numbers typed without their letters or leading zeros ("42" for "Q-0042") still find the hit.
double digitScore(const QString &title, const QString &query)
{
    const QString queryDigits = digitsOf(query);
    const QString titleDigits = digitsOf(title);
    // Without this check an empty digit string would match everything, as any text ends with an
    // empty one.
    if (queryDigits.isEmpty() || titleDigits.isEmpty())
        return 0;
    // Letters and signs are ignored on both sides, so "42" and "Q-42" are equal here; the score
    // stays just below that of an exact title.
    if (titleDigits == queryDigits)
        return 980;
    // Zeros are dropped for this comparison only; the two tests below use the digits as they
    // stand.
    if (stripLeadingZeros(titleDigits) == stripLeadingZeros(queryDigits))
        return 960;
    if (titleDigits.endsWith(queryDigits))
        return 700;
    if (titleDigits.contains(queryDigits))
        return 600;
    return 0;
}

// Takes the better of the text and digit scores. Query "42" on title "Q-0042" scores 650 as
// contained text and 960 as the same number, so 960 counts. On "INV-1042" the digits merely end
// with it, which gives 700.
double relevanceScore(const GlobalSearchItem &item, const QString &query)
{
    const QString q = query.trimmed().toLower();
    // A blank query scores every hit 0, which leaves the hits in the backend's order and the
    // sections in that of `sectionPriority`.
    if (q.isEmpty())
        return 0;
    const QString title = item.title.toLower();
    // Both sides are in lower case by now, which the case-sensitive comparisons in the two
    // functions rely on.
    const double score = std::max(titleScore(title, q), digitScore(title, q));
    if (score != 0)
        return score;
    // The backend matched the hit, so it never scores nothing.
    return item.subtitle.value_or(QString()).toLower().contains(q) ? 200 : 50;
}

// The higher number comes first among sections with equal scores. The numbers must stay distinct,
// or the order of two tied sections would be left open by `std::sort`.
int sectionPriority(GlobalSearchResultType type)
{
    // Having no default label lets the compiler warn about an enumerator that is not handled.
    switch (type) {
    case GlobalSearchResultType::Project:
        return 9;
    case GlobalSearchResultType::Client:
        return 8;
    case GlobalSearchResultType::Quote:
        return 7;
    case GlobalSearchResultType::Order:
        return 6;
    case GlobalSearchResultType::Invoice:
        return 5;
    case GlobalSearchResultType::Activity:
        return 4;
    case GlobalSearchResultType::Facility:
        return 1;
    case GlobalSearchResultType::Account:
        return 0;
    }
    return 0;
}

// Keeps the score beside its hit, so it is worked out once for each hit and not again in every
// comparison of the sort.
struct ScoredItem {
    GlobalSearchItem item;
    double score = 0;
};

// Needs at least one item, as the section's score is taken from the first after sorting;
// `orderedSections` skips empty lists for this reason.
GlobalSearchSection rankedSection(
    GlobalSearchResultType type, const QList<GlobalSearchItem> &items, const QString &query)
{
    QList<ScoredItem> scored;
    scored.reserve(items.size());
    for (const GlobalSearchItem &item : items)
        scored.append({ item, relevanceScore(item, query) });
    // A stable sort keeps the backend's order among hits with the same score, which is common
    // because the scores come in a few fixed steps.
    std::stable_sort(scored.begin(), scored.end(),
        [](const ScoredItem &a, const ScoredItem &b) { return a.score > b.score; });
    GlobalSearchSection section { .type = type, .score = scored.first().score };
    section.items.reserve(scored.size());
    for (const ScoredItem &one : scored)
        section.items.append(one.item);
    return section;
}

} // namespace

GlobalSearchItem GlobalSearchItem::fromJson(const Json &json)
{
    // The check for an object comes first, because the fields are then looked up by name.
    jsonio::requireObject(json, "search item");
    return clientread::readNamed(json, globalSearchItemFields());
}

Json GlobalSearchItem::toJson() const
{
    return recordfields::writeFields(*this, globalSearchItemFields());
}

QString GlobalSearchItem::toText() const
{
    return recordfields::textFields(*this, globalSearchItemFields());
}

// Uses the same table as the reading and writing, so a field added there enters the hash as well.
std::size_t qHash(const GlobalSearchItem &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, globalSearchItemFields());
}

GlobalSearchCounts GlobalSearchCounts::fromJson(const Json &json)
{
    jsonio::requireObject(json, "counts");
    return clientread::readNamed(json, globalSearchCountsFields());
}

Json GlobalSearchCounts::toJson() const
{
    return recordfields::writeFields(*this, globalSearchCountsFields());
}

QString GlobalSearchCounts::toText() const
{
    return recordfields::textFields(*this, globalSearchCountsFields());
}

std::size_t qHash(const GlobalSearchCounts &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, globalSearchCountsFields());
}

GlobalSearchMeta GlobalSearchMeta::fromJson(const Json &json)
{
    jsonio::requireObject(json, "meta");
    return clientread::readNamed(json, globalSearchMetaFields());
}

Json GlobalSearchMeta::toJson() const
{
    return recordfields::writeFields(*this, globalSearchMetaFields());
}

QString GlobalSearchMeta::toText() const
{
    return recordfields::textFields(*this, globalSearchMetaFields());
}

std::size_t qHash(const GlobalSearchMeta &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, globalSearchMetaFields());
}

GlobalSearchResult GlobalSearchResult::copyWith(
    const std::function<void(GlobalSearchResult &)> &edit) const
{
    // Works on a copy, as the method is const; the edit does not reach this object.
    return recordfields::copyWith(*this, edit, globalSearchResultFields());
}

GlobalSearchResult GlobalSearchResult::fromJson(const Json &json)
{
    jsonio::requireObject(json, "search result");
    return clientread::readNamed(json, globalSearchResultFields());
}

Json GlobalSearchResult::toJson() const
{
    return recordfields::writeFields(*this, globalSearchResultFields());
}

QString GlobalSearchResult::toText() const
{
    return recordfields::textFields(*this, globalSearchResultFields());
}

std::size_t qHash(const GlobalSearchResult &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, globalSearchResultFields());
}

// With best scores of 850 for clients and 960 for both quotes and projects, the result is
// projects, quotes, clients: the score decides first, then priority 9 beats 7. A single strong hit
// lifts its whole section, however weak the others in it are.
QList<GlobalSearchSection> GlobalSearchResult::orderedSections(const QString &query) const
{
    using Type = GlobalSearchResultType;
    // Pointers avoid copying the lists; they point into this object and are used only during the
    // call. A new kind of hit must be added here to be shown, and to `isEmpty` as well.
    const std::pair<Type, const QList<GlobalSearchItem> *> kinds[] = {
        { Type::Client, &clients },
        { Type::Project, &projects },
        { Type::Quote, &quotes },
        { Type::Activity, &activities },
        { Type::Order, &orders },
        { Type::Invoice, &invoices },
        { Type::Facility, &facilities },
        { Type::Account, &accounts },
    };
    QList<GlobalSearchSection> sections;
    for (const auto &[type, items] : kinds) {
        if (!items->isEmpty())
            sections.append(rankedSection(type, *items, query));
    }
    std::sort(sections.begin(), sections.end(),
        [](const GlobalSearchSection &a, const GlobalSearchSection &b) {
            // Comparing scores exactly is fine, since they are fixed whole numbers and not results
            // of a calculation.
            if (a.score != b.score)
                return a.score > b.score;
            return sectionPriority(a.type) > sectionPriority(b.type);
        });
    return sections;
}

bool GlobalSearchResult::isEmpty() const
{
    // Looks at the lists themselves, so counts in the meta that are above zero do not make the
    // result non-empty.
    return clients.isEmpty() && projects.isEmpty() && quotes.isEmpty() && activities.isEmpty()
        && orders.isEmpty() && invoices.isEmpty() && facilities.isEmpty() && accounts.isEmpty();
}
