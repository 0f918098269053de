/*
 * Decides whether a company may take a subdomain and proposes free ones. checkSubdomain prefers a
 * given subdomain, which subdomainRefusal judges, and falls back on a company name, which baseOf
 * turns into a base for freeFrom to number. Candidates are tested for form, then reserved words,
 * then stored companies, so the database is asked last. Nothing is written or held, so an answer
 * describes only the moment it is given.
 */
#include "backend/company/subdomains.h"

#include "backend/server/json_text.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr qsizetype kMinLength = 3;
constexpr qsizetype kMaxLength = 50;
constexpr int kAlternatives = 3;
// Beyond this many numbered tries the name is given up in favour of an unnumbered fallback.
constexpr int kMaxNumberedTries = 200;

// Host names of the service itself; no company's portal may take them.
constexpr std::array<QStringView, 13> kReservedWords { u"www", u"api", u"app", u"admin", u"portal",
    u"mail", u"support", u"help", u"blog", u"staging", u"dev", u"test", u"demo" };

bool isWellFormed(const QString &subdomain)
{
    // Hyphens may stand only singly between letters or digits: "a-b2" fits, "-ab" and "a--b" do
    // not. The length is tested first, so overlong text never reaches the pattern.
    static const QRegularExpression pattern(u"^[a-z0-9]+(-[a-z0-9]+)*$"_s);
    return subdomain.size() >= kMinLength && subdomain.size() <= kMaxLength
        && pattern.match(subdomain).hasMatch();
}

bool isReserved(const QString &subdomain)
{
    // Only the whole name counts: "admin" is reserved, "admin-2" is not.
    return std::find(kReservedWords.begin(), kReservedWords.end(), subdomain)
        != kReservedWords.end();
}

bool isTaken(Database &db, const QString &subdomain, std::optional<std::int64_t> companyId)
{
    // Stored names are lowered for the comparison, the argument is not: callers must pass it in
    // lower case, which the form check before this ensures. An absent `companyId` becomes 0,
    // meaning no company is left out.
    auto query = db.prepare("SELECT COUNT(*) FROM companies "
                            "WHERE lower(json_extract(data, '$.subdomain')) = ? AND id != ?");
    query.bind(1, subdomain).bind(2, companyId.value_or(0));
    query.step();
    const bool taken = query.integer(0) > 0;
    query.run();
    return taken;
}

bool isFree(Database &db, const QString &subdomain)
{
    return isWellFormed(subdomain) && !isReserved(subdomain) && !isTaken(db, subdomain, {});
}

// Lower-case letters and digits of the text, accents dropped, every other run of characters
// turned into one hyphen.
QString slugOf(const QString &text)
{
    QString slug;
    // Decomposition splits an accented letter into letter and mark, and the mark is skipped: "São
    // José & Co" becomes "sao-jose-co". A letter without such a split acts as a separator, so
    // "Straße" gives "stra-e".
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const QChar lower = c.toLower();
        if ((lower >= u'a' && lower <= u'z') || (lower >= u'0' && lower <= u'9'))
            slug.append(lower);
        else if (!slug.isEmpty() && !slug.endsWith(u'-'))
            slug.append(u'-');
    }
    while (slug.endsWith(u'-'))
        slug.chop(1);
    return slug;
}

QString withSuffix(const QString &base, const QString &suffix)
{
    // Room is made for the suffix first: a base of 50 characters keeps 48 before "-2". Hyphens
    // left at the cut go, or the suffix would double them.
    QString head = base.left(kMaxLength - suffix.size());
    while (head.endsWith(u'-'))
        head.chop(1);
    return head + suffix;
}

// The base a name or a refused subdomain is turned into: long enough and well formed.
QString baseOf(const QString &text)
{
    // The cut at 50 may end on a hyphen, hence the second trim. Short bases are lengthened, as
    // "ab" to "ab-co"; the result may still be reserved or taken.
    QString base = slugOf(text).left(kMaxLength);
    while (base.endsWith(u'-'))
        base.chop(1);
    if (base.isEmpty())
        return u"company"_s;
    return base.size() < kMinLength ? base + u"-co"_s : base;
}

// Free subdomains made from `base`: the base itself when `withBase`, then base-2, base-3, ...
QStringList freeFrom(Database &db, const QString &base, bool withBase, int count)
{
    QStringList found;
    if (withBase && isFree(db, base))
        found.append(base);
    // Numbers run from 2 to 199, each well-formed candidate costing up to one query, so the list
    // may come back shorter than `count`, even empty.
    for (int n = 2; found.size() < count && n < kMaxNumberedTries; ++n) {
        const QString candidate = withSuffix(base, u"-"_s + QString::number(n));
        if (isFree(db, candidate))
            found.append(candidate);
    }
    return found;
}

Json subdomainList(const QStringList &list)
{
    Json array = Json::array();
    for (const QString &text : list)
        array.push_back(toStd(text));
    return array;
}

Response suggestFromName(Database &db, const QString &name)
{
    const QStringList found = freeFrom(db, baseOf(name), true, 1);
    // When every try on the name fails, "company" is tried the same way; value(0) then yields an
    // empty text if that fails too.
    const QString subdomain
        = found.isEmpty() ? freeFrom(db, u"company"_s, true, 1).value(0) : found.first();
    return Response::ok(Json { { "available", !subdomain.isEmpty() },
        { "subdomain", subdomain.isEmpty() ? Json() : Json(toStd(subdomain)) },
        { "suggestions", Json::array() }, { "message", "Subdomain suggested" } });
}

Response answerFor(Database &db, const QString &subdomain)
{
    // Judged as typed: "Acme" is refused for its form, and "acme" is then the first alternative if
    // free.
    const std::optional<std::string> refusal = subdomainRefusal(db, subdomain, {});
    if (!refusal) {
        return Response::ok(Json { { "available", true }, { "subdomain", toStd(subdomain) },
            { "suggestions", Json::array() }, { "message", "Subdomain is available" } });
    }
    const QString base = baseOf(subdomain);
    // A base equal to the refused name is not tried again: "admin" leads straight to "admin-2",
    // "admin-3" and "admin-4", where free.
    const QStringList alternatives = freeFrom(db, base, base != subdomain, kAlternatives);
    // The last message covers every other code, so a new refusal needs its own case here.
    const char *message = *refusal == "invalid_format" ? "Only lowercase letters, numbers and "
                                                         "single hyphens, 3 to 50 characters"
        : *refusal == "reserved"                       ? "This subdomain is reserved"
                                                       : "This subdomain is already taken";
    Json answer { { "available", false }, { "subdomain", toStd(subdomain) } };
    answer["suggestions"] = subdomainList(alternatives);
    answer["error"] = *refusal;
    answer["message"] = message;
    return Response::ok(std::move(answer));
}

std::optional<QString> textMember(const Json &body, const char *key)
{
    const auto found = body.find(key);
    // Null counts as absent; any other non-text is an error.
    if (found == body.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw ApiError(422, "validation_error", std::string(key) + " must be a text.");
    return fromStd(found->get<std::string>());
}

} // namespace

// The order fixes which code is reported. Passing `companyId` lets a company keep its own
// subdomain.
std::optional<std::string> subdomainRefusal(
    Database &db, const QString &subdomain, std::optional<std::int64_t> companyId)
{
    if (!isWellFormed(subdomain))
        return "invalid_format";
    if (isReserved(subdomain))
        return "reserved";
    if (isTaken(db, subdomain, companyId))
        return "taken";
    return std::nullopt;
}

Response checkSubdomain(Database &db, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    // The subdomain is not trimmed, so a single space is refused for its form, whereas a blank
    // company name counts as not given.
    if (const auto subdomain = textMember(body, "subdomain"); subdomain && !subdomain->isEmpty())
        return answerFor(db, *subdomain);
    if (const auto name = textMember(body, "company_name"); name && !name->trimmed().isEmpty())
        return suggestFromName(db, *name);
    throw ApiError(422, "validation_error", "Give a subdomain or a company name.");
}

} // namespace backend
