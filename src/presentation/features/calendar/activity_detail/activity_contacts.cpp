/*
 * Gathers the people of a scheduled activity who can be reached and writes the message asking its
 * client to confirm. Both entry points start from the activity's project and client, pass optional
 * text through one trimming helper so that blank counts as absent, and return plain data with no
 * widgets. Nothing is kept between calls. An empty list or nullopt means there is nobody to reach.
 */
#include "presentation/features/calendar/activity_detail/activity_contacts.h"

#include "core/utils/json/json_io.h"
#include "core/utils/phone_formatter.h"
#include "core/utils/time/date_format_context.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/clients/client_phone.h"
#include "data/models/identity/auth_response.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/calendar_quick_view.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include <QDate>
#include <QDateTime>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Missing, empty and all-space text all become nullopt, so callers test one condition; " 555 "
// comes back as "555".
std::optional<QString> contactTrimmed(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

void addPhone(
    QList<ContactPhone> &phones, const std::optional<QString> &number, const QString &label)
{
    const std::optional<QString> trimmed = contactTrimmed(number);
    if (!trimmed)
        return;
    // Numbers are compared as trimmed text and the first one added keeps its label: a cell and a
    // phone that both read "555 0100" give one entry labelled as the cell, while "5550100" would
    // stand beside it as a second.
    for (const ContactPhone &phone : phones) {
        if (phone.number == *trimmed)
            return;
    }
    phones.append({ *trimmed, label });
}

std::optional<ContactBlock> clientBlock(const Client &client, const AppLocalizations &l10n)
{
    ContactBlock block { .name = client.name,
        .roleLabel = texts::client(l10n),
        .isClient = true,
        .email = contactTrimmed(client.email),
        .countryHint = client.country };
    addPhone(block.phones, client.cell, texts::cellPhone(l10n));
    addPhone(block.phones, client.phone, texts::phone(l10n));
    addPhone(block.phones, client.phone2, texts::phone(l10n));
    // A name alone gives no way to call or write, so such a client yields no block.
    if (block.phones.isEmpty() && !block.email)
        return std::nullopt;
    return block;
}

QString siteContactField(const OpaqueJson &contact, std::string_view key)
{
    return jsonio::textFormOrEmpty(contact.json(), key).trimmed();
}

QString companyNameOf(const std::optional<AuthCompany> &company)
{
    if (!company)
        return {};
    // A blank trade name falls through to the company's name, which is returned as stored, without
    // trimming.
    if (const std::optional<QString> trade = contactTrimmed(company->tradeName))
        return *trade;
    return company->name;
}

} // namespace

QList<ContactBlock> activityContactBlocks(const ScheduledActivity &activity,
    const AppLocalizations &l10n, const std::optional<QString> &country)
{
    QList<ContactBlock> blocks;
    if (!activity.project)
        return blocks;
    // Bound outside the test because the site contacts below borrow the client's country even when
    // the client gets no block.
    const std::optional<Client> &client = activity.project->client;
    if (client) {
        if (std::optional<ContactBlock> block = clientBlock(*client, l10n))
            blocks.append(*block);
    }
    for (const OpaqueJson &contact : activity.project->activitySiteContacts()) {
        if (!contact.isObject())
            continue;
        const QString name = siteContactField(contact, "name");
        const QString phone = siteContactField(contact, "phone");
        if (name.isEmpty() && phone.isEmpty())
            continue;
        // Two countries are at work: a nameless contact is headed by the phone formatted for
        // `country`, while the hint kept for links is the client's. The phone entry itself holds
        // the trimmed number, not the formatted one.
        ContactBlock block { .name = name.isEmpty() ? PhoneFormatter::format(phone, country) : name,
            .roleLabel = texts::activityContactOnSite(l10n),
            .countryHint = client ? client->country : std::nullopt };
        if (!phone.isEmpty())
            block.phones.append({ phone, texts::phone(l10n) });
        blocks.append(block);
    }
    return blocks;
}

std::optional<ConfirmationRequest> confirmationRequestFor(const ScheduledActivity &activity,
    const std::optional<AuthCompany> &company, const ActivityTypeLookup &types,
    const AppLocalizations &l10n)
{
    if (!activity.project || !activity.project->client)
        return std::nullopt;
    const Client &client = *activity.project->client;
    ConfirmationRequest request { .phone = resolveClientPhone(client),
        .email = contactTrimmed(client.email),
        .countryHint = client.country };
    if (!request.phone && !request.email)
        return std::nullopt;
    const QString type = types.scheduledActivityTypeLabel(l10n, activity);
    // List order is reading order. The introduction and the call to action are always present, the
    // date and the address only when known, so the message has two to four sentences.
    QStringList sentences { texts::confirmRequestIntro(
        l10n, client.name, companyNameOf(company), type) };
    // The time is read only inside this branch, so a time without a date stays out of the message.
    if (activity.scheduledDate) {
        const QDate day = QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate);
        const DateFormatContext format
            = DateFormatContext::fromLocale(LocaleCode { l10n.languageCode(), l10n.countryCode() });
        // Noon keeps the value twelve hours away from either edge of the day. A time of "08:30" is
        // then added as text, giving the date followed by ", 08:30".
        QString when = format.formatFullDate(QDateTime(day, QTime(12, 0)));
        if (const std::optional<QString> time = contactTrimmed(activity.scheduledTime))
            when += u", "_s + *time;
        sentences.append(texts::confirmRequestScheduledFor(l10n, when));
    }
    if (const QString address = activity.fullAddress(); !address.isEmpty())
        sentences.append(texts::confirmRequestAtAddress(l10n, address));
    sentences.append(texts::confirmRequestCallToAction(l10n));
    request.message = sentences.join(u' ');
    request.subject = texts::confirmRequestEmailSubject(l10n, type);
    return request;
}
