/*
 * Works out what the project header displays from a Project alone: contact phones, address, map
 * position, dial link and account. The functions keep no state; they run through a fixed order of
 * sources and stop at the first usable one. Address and position prefer the project over its
 * client, while the account prefers the client's. A result that nobody can supply comes back empty
 * or as nullopt.
 */
#include "presentation/features/projects/project_page/project_header_values.h"

#include "core/utils/json/json_io.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Trimming makes a member of mere spaces count as empty for the callers' checks.
QString memberText(const nlohmann::ordered_json &object, const char *key)
{
    return jsonio::textFormOrEmpty(object, key).trimmed();
}

QString clientAccountMember(const Project &project, const char *key)
{
    // An absent client, an absent account or JSON that is not an object gives an empty string, so
    // firstNonEmpty moves on to the next source.
    if (!project.client || !project.client->account)
        return {};
    const nlohmann::ordered_json &account = project.client->account->json();
    return account.is_object() ? memberText(account, key) : QString();
}

QString firstNonEmpty(std::initializer_list<std::optional<QString>> values)
{
    // Null and empty values are both passed over; values are not trimmed here.
    for (const std::optional<QString> &value : values) {
        if (value && !value->isEmpty())
            return *value;
    }
    return {};
}

} // namespace

QList<SiteContactPhone> siteContactPhones(const Project &project)
{
    QList<SiteContactPhone> phones;
    for (const OpaqueJson &contact : project.siteContacts) {
        const nlohmann::ordered_json &map = contact.json();
        if (!map.is_object())
            continue;
        // The null check decides the source: "number" is used when "phone" is missing or null,
        // while a blank "phone" leaves the contact out. contains() comes first because the const
        // operator[] must not be given a missing key.
        const bool hasPhone = map.contains("phone") && !map["phone"].is_null();
        const QString number = hasPhone ? memberText(map, "phone") : memberText(map, "number");
        if (number.isEmpty())
            continue;
        // Only an explicit boolean false takes a contact off the activity page; a missing member,
        // null or the text "false" leaves it on.
        const auto show = map.find("show_on_activity");
        phones.append({ memberText(map, "name"), number,
            show == map.end() || !(show->is_boolean() && !show->get<bool>()) });
    }
    return phones;
}

QList<SiteContactPhone> shownSiteContacts(const Project &project)
{
    // With a client phone, contacts A (on activity) and B (off activity) give only B; without one,
    // both are returned.
    const bool clientPhone
        = project.client && project.client->phone && !project.client->phone->isEmpty();
    QList<SiteContactPhone> shown;
    for (const SiteContactPhone &phone : siteContactPhones(project)) {
        if (!clientPhone || !phone.onActivity)
            shown.append(phone);
    }
    return shown;
}

QString joinedAddress(const QList<std::optional<QString>> &parts)
{
    // Street "12 Elm St", no second line, city "Austin", an empty state and zip "78701" give "12
    // Elm St, Austin, 78701".
    QStringList present;
    for (const std::optional<QString> &part : parts) {
        if (part && !part->isEmpty())
            present.append(*part);
    }
    return present.join(u", "_s);
}

QString headerAddressText(const Project &project)
{
    // The street line alone picks the source, and the two addresses are never mixed: a project
    // with a city but no street gets the client's address.
    if (project.address && !project.address->isEmpty())
        return joinedAddress({ project.address, project.addressLine2, project.city, project.state,
            project.zipCode });
    if (project.client && project.client->address && !project.client->address->isEmpty()) {
        const Client &client = *project.client;
        return joinedAddress(
            { client.address, client.addressLine2, client.city, client.state, client.zipCode });
    }
    return {};
}

QUrl telephoneUri(const QString &number)
{
    QString kept;
    for (const QChar c : number) {
        // "+" counts as leading while nothing has been kept yet, so "(+1) 555-0100" becomes
        // "tel:+15550100".
        if (c.isDigit() || (c == u'+' && kept.isEmpty()))
            kept.append(c);
    }
    return QUrl(u"tel:"_s + kept);
}

QString headerAccountId(const Project &project)
{
    // Keep this order the same as in headerAccountName, or the id and the name could come from
    // different accounts.
    return firstNonEmpty(
        { clientAccountMember(project, "id"), project.accountId, project.billToAccountId });
}

QString headerAccountName(const Project &project)
{
    return firstNonEmpty(
        { clientAccountMember(project, "name"), project.accountName, project.billToAccountName });
}

std::optional<HeaderSitePosition> headerSitePosition(const Project &project)
{
    // Both coordinates must be present; a lone latitude falls through to the client. The last
    // field records whether the point is the job site's own.
    if (project.latitude && project.longitude)
        return HeaderSitePosition { *project.latitude, *project.longitude, true };
    if (project.client && project.client->latitude && project.client->longitude)
        return HeaderSitePosition { *project.client->latitude, *project.client->longitude, false };
    return std::nullopt;
}
