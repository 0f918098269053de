/*
 * Converts a QuickBooksConnection from and to JSON, to text and to a hash, and answers whether it
 * is usable at a given moment. One table of fields drives all four conversions, so a key or a
 * fallback is changed in one place. The state questions combine stored flags with the refresh
 * token's expiry and the caller's clock, so an unchanged object can answer differently later on.
 */
#include "data/models/accounting/quickbooks_connection.h"

#include "data/models/billing/billing_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &quickBooksConnectionFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksConnection;
    // Built on the first call and shared from then on. Keys must match the backend's spelling,
    // which is camelCase except for needs_refresh and refresh_token_expired.
    static const auto fields = describe("QuickBooksConnection", field("id", &R::id, readIdText),
        field("companyId", &R::companyId, readIdText), field("realmId", &R::realmId, readIdText),
        field("environment", &R::environment, readStringOr, u"production"_s),
        field("isActive", &R::isActive, billingread::readRequiredBool),
        field("lastSyncedAt", &R::lastSyncedAt, readOptionalDateTime),
        field("tokenExpiresAt", &R::tokenExpiresAt, readDateTime),
        field("refreshTokenExpiresAt", &R::refreshTokenExpiresAt, readDateTime),
        lenientField("syncSettings", &R::syncSettings, billingread::readLenientObject),
        field("createdAt", &R::createdAt, readDateTime),
        field("updatedAt", &R::updatedAt, readDateTime),
        field("connected", &R::connected, readBoolOr, false),
        field("needs_refresh", &R::apiNeedsRefresh, readBoolOr, false).named("apiNeedsRefresh"),
        field("refresh_token_expired", &R::apiRefreshTokenExpired, readBoolOr, false)
            .named("apiRefreshTokenExpired"));
    return fields;
}

} // namespace

QuickBooksConnection QuickBooksConnection::fromJson(const Json &json)
{
    return billingread::readNamed(json, quickBooksConnectionFields());
}

Json QuickBooksConnection::toJson() const
{
    return recordfields::writeFields(*this, quickBooksConnectionFields());
}

QString QuickBooksConnection::toText() const
{
    return recordfields::textFields(*this, quickBooksConnectionFields());
}

std::size_t qHash(const QuickBooksConnection &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quickBooksConnectionFields());
}

bool QuickBooksConnection::isRefreshTokenExpired(const AppClock &clock) const
{
    // The flag wins even when the date still lies ahead. With the flag false the comparison is
    // strict: for an expiry of 5000000 microseconds, a clock at 5000000 gives false and one at
    // 5000001 gives true.
    return apiRefreshTokenExpired
        || billingread::nowMicroseconds(clock) > refreshTokenExpiresAt.microsecondsSinceEpoch();
}

bool QuickBooksConnection::isFullyConnected(const AppClock &clock) const
{
    // The same three conditions as in canSync, so a change to one has to be weighed for the other.
    return isActive && connected && !isRefreshTokenExpired(clock);
}

bool QuickBooksConnection::canSync(const AppClock &clock) const
{
    return isActive && !isRefreshTokenExpired(clock) && connected;
}

QString QuickBooksConnection::connectionStatus(const AppClock &clock) const
{
    // Tested first, so an inactive connection with an expired token reads "Disconnected", not
    // "Expired". The connected flag plays no part in the text.
    if (!isActive)
        return u"Disconnected"_s;
    return isRefreshTokenExpired(clock) ? u"Expired"_s : u"Connected"_s;
}
