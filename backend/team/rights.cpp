#include "backend/team/rights.h"

#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

struct GuardedPath {
    QByteArrayView method; // empty: every method
    QStringList prefix; // the leading segments; "{id}" stands for any record id
    std::size_t length; // the path's exact number of segments
    const char *permission;
};

const GuardedPath kGuardedPaths[] = {
    { "DELETE", { u"projects"_s, u"{id}"_s }, 2, "projects.delete" },
    { "DELETE", { u"quotes"_s, u"{id}"_s }, 2, "crm.edit_quotes" },
    { "POST", { u"clients"_s }, 1, "crm.create_clients" },
    { "DELETE", { u"clients"_s, u"{id}"_s }, 2, "crm.delete_clients" },
    { "POST", { u"clients"_s, u"{id}"_s, u"reactivate"_s }, 3, "crm.edit_clients" },
    { "POST", { u"clients"_s, u"{id}"_s, u"lock"_s }, 3, "crm.edit_clients" },
    { "POST", { u"clients"_s, u"{id}"_s, u"unlock"_s }, 3, "crm.edit_clients" },
    { "", { u"clients"_s, u"{id}"_s, u"credit-limit"_s }, 3, "crm.edit_clients" },
    { "POST", { u"clients"_s, u"{id}"_s, u"po-required"_s }, 3, "crm.edit_clients" },
    { "POST", { u"clients"_s, u"{id}"_s, u"portal-access"_s }, 3, "crm.edit_clients" },
    { "POST", { u"clients"_s, u"{id}"_s, u"generate-magic-link"_s }, 3, "crm.edit_clients" },
    { "POST", { u"clients"_s, u"{id}"_s, u"send-magic-link-email"_s }, 3, "crm.edit_clients" },
    { "POST", { u"catalog"_s, u"price"_s }, 2, "pricing.view_prices" },
    { "POST", { u"catalog"_s, u"price-compare"_s }, 2, "pricing.view_prices" },
    { "POST", { u"catalog"_s, u"quick-estimate"_s }, 2, "pricing.view_prices" },
    // Saving a catalog pricing on a quote prices it and answers the prices.
    { "PUT", { u"quotes"_s, u"{id}"_s, u"catalog-pricing"_s }, 3, "pricing.view_prices" },
    { "", { u"catalog"_s, u"labor-rates"_s }, 2, "pricing.view_costs" },
    { "", { u"catalog"_s, u"starter"_s, u"rates"_s }, 3, "pricing.view_costs" },
    // Pricing one line by run is the same act as pricing the starter line.
    { "POST", { u"catalog"_s, u"lines"_s, u"{id}"_s, u"rates"_s }, 4, "pricing.view_costs" },
};

bool matches(const GuardedPath &guarded, const Request &request, const QStringList &path)
{
    if (!guarded.method.empty() && request.method != guarded.method)
        return false;
    if (std::size_t(path.size()) != guarded.length)
        return false;
    for (qsizetype i = 0; i < guarded.prefix.size(); ++i) {
        const QString &want = guarded.prefix.at(i);
        if (want == u"{id}" ? !parseId(path.at(i)) : path.at(i) != want)
            return false;
    }
    return true;
}

} // namespace

Session memberSession(Database &db, const Session &session, std::int64_t companyId)
{
    const auto membership = membershipOf(db, session.userId, companyId);
    if (!membership)
        throw ApiError::notFound();
    Session acting = session;
    acting.companyId = companyId;
    acting.role = membership->first;
    acting.permissions = membership->second;
    return acting;
}

void requirePermission(const Session &session, const std::string &key)
{
    if (grants(session.role, session.permissions, key))
        return;
    ApiError error(403, "permission_denied", "You do not have permission to do this.");
    error.extra["required_permission"] = key;
    throw error;
}

void checkRecordRights(const Session &session, const Request &request, const QStringList &path)
{
    if (!session.companyId)
        return;
    for (const GuardedPath &guarded : kGuardedPaths) {
        if (matches(guarded, request, path))
            requirePermission(session, guarded.permission);
    }
}

} // namespace backend
