/*
 * Manages a company's account types: a fixed built-in set plus the types the company stores
 * itself. Listing joins the two, built-in ones first, while creating and renaming check a name
 * against both sets. A new type also gets a slug that neither set uses, and later changes touch
 * only its name and active state.
 */
#include "backend/clients/account_types.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

struct BuiltinType {
    const char *slug;
    const char *name;
};

// The order here is the order shown: these take sort_order 0 to 6, and stored types follow from 7.
constexpr std::array<BuiltinType, 7> kBuiltinAccountTypes { { { "builder", "Builder" },
    { "contractor", "Contractor" }, { "dealer", "Dealer" }, { "architect", "Architect" },
    { "designer", "Designer" }, { "developer", "Developer" }, { "other", "Other" } } };

constexpr int kAccountTypeNameMax = 100;
// Caps how many stored types are listed, and also how many the name and slug checks compare with.
constexpr std::int64_t kAccountTypesRead = 1000;

bool isBuiltinSlug(const std::string &slug)
{
    for (const BuiltinType &type : kBuiltinAccountTypes)
        if (slug == type.slug)
            return true;
    return false;
}

// "Interior Designer" becomes "interior-designer".
std::string accountTypeSlugOf(const std::string &name)
{
    // Each stretch of other characters becomes one hyphen, with none at either end: "Kitchen &
    // Bath (new)" gives "kitchen-bath-new". Letters outside ASCII are kept, and a name of signs
    // alone gives empty text.
    QString slug;
    for (const QChar c : QString::fromStdString(name).toLower()) {
        if (c.isLetterOrNumber())
            slug += c;
        else if (!slug.isEmpty() && !slug.endsWith(u'-'))
            slug += u'-';
    }
    while (slug.endsWith(u'-'))
        slug.chop(1);
    return slug.toStdString();
}

QString foldedTypeName(const std::string &name)
{
    return QString::fromStdString(name).trimmed().toCaseFolded();
}

} // namespace

std::vector<Json> AccountTypes::stored(std::int64_t companyId)
{
    ListQuery query;
    query.limit = kAccountTypesRead;
    return _records.list(scopeOf(companyId, "account-types"), query).items;
}

Response AccountTypes::list(std::int64_t companyId)
{
    Json types = Json::array();
    int order = 0;
    for (const BuiltinType &type : kBuiltinAccountTypes)
        types.push_back(Json { { "slug", type.slug }, { "name", type.name }, { "is_builtin", true },
            { "is_active", true }, { "sort_order", order++ } });
    // The added fields go into the answer only; the stored records stay as they are.
    for (Json &type : stored(companyId)) {
        type["is_builtin"] = false;
        if (!type.contains("is_active"))
            type["is_active"] = true;
        type["sort_order"] = order++;
        types.push_back(std::move(type));
    }
    return Response::ok(std::move(types));
}

std::string AccountTypes::checkedName(
    std::int64_t companyId, const Json &body, std::optional<std::int64_t> except)
{
    const QString name = QString::fromStdString(textOf(body, "name")).trimmed();
    if (name.isEmpty())
        throw refusal("name", "The name is required.");
    if (name.size() > kAccountTypeNameMax)
        throw refusal("name", "The name may have at most 100 characters.");
    const QString wanted = name.toCaseFolded();
    // Slugs are compared as well as names, and without regard to case, so "BUILDER" is refused.
    for (const BuiltinType &type : kBuiltinAccountTypes)
        if (foldedTypeName(type.name) == wanted || wanted == QString::fromLatin1(type.slug))
            throw refusal("name", "A built-in type already has this name.");
    for (const Json &type : stored(companyId)) {
        // On a rename the type skips itself, so it may keep its name or change only its case.
        if (except && recordId(type) == *except)
            continue;
        if (foldedTypeName(textOf(type, "name")) == wanted)
            throw refusal("name", "Another type already has this name.");
    }
    return name.toStdString();
}

Response AccountTypes::create(std::int64_t companyId, const Json &body)
{
    const std::string name = checkedName(companyId, body, std::nullopt);
    // A name such as "!!!" has no letters or digits to build from and falls back to "type".
    const std::string base
        = accountTypeSlugOf(name).empty() ? std::string("type") : accountTypeSlugOf(name);
    // Catches what the name check lets through: "Builder!" differs from "Builder" as a name but
    // gives the same slug.
    if (isBuiltinSlug(base))
        throw refusal("name", "This name would take the slug of a built-in type.");
    std::string slug = base;
    const std::vector<Json> types = stored(companyId);
    // Numbering starts at 2: if "type" is taken, "type-2" is tried, then "type-3", until one is
    // free.
    for (int suffix = 2;; ++suffix) {
        const bool taken = std::any_of(types.begin(), types.end(),
            [&slug](const Json &type) { return textOf(type, "slug") == slug; });
        if (!taken)
            break;
        slug = base + "-" + std::to_string(suffix);
    }
    Json fields { { "name", name }, { "slug", slug }, { "is_active", true } };
    return Response::ok(_records.insert(scopeOf(companyId, "account-types"), fields), 201);
}

// A rename leaves the slug as it was first made, and a field missing from the body stays
// unchanged.
Response AccountTypes::change(std::int64_t companyId, std::int64_t id, const Json &body)
{
    const RecordScope scope = scopeOf(companyId, "account-types");
    requireRecord(_records, scope, id);
    Json fields = Json::object();
    if (body.contains("name"))
        fields["name"] = checkedName(companyId, body, id);
    if (body.contains("is_active")) {
        if (!body["is_active"].is_boolean())
            throw refusal("is_active", "The field is_active must be true or false.");
        fields["is_active"] = body["is_active"];
    }
    return Response::ok(_records.update(scope, id, fields).value_or(Json::object()));
}

} // namespace backend
