/*
 * Holds the form's rules as free functions over a ProjectFormState, with no widgets and no
 * requests. projectFormStateOf() makes the starting state, the choose, set, apply and add
 * functions change it in place, and the obstacle and request functions read it when saving. An
 * update is found by turning both the form and the stored project into request fields and keeping
 * the differences, so both sides must go through the same conversion. The typed address, its
 * coordinates and the two address switches depend on each other and have to change together.
 */
#include "presentation/features/projects/project_form/project_form_values.h"

#include "core/utils/json/json_io.h"
#include "core/utils/optional_text.h"
#include "data/models/geocoding/address_details.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Comes to 86,400,000,000, which does not fit in 32 bits; the LL suffix makes the whole product
// 64-bit.
constexpr qint64 kDeadlineDayMicroseconds = 24LL * 60 * 60 * 1000 * 1000;

bool hasNonBlank(const std::optional<QString> &text)
{
    return text && !text->trimmed().isEmpty();
}

QString lowerTrimmed(const QString &text)
{
    return text.trimmed().toLower();
}

// Searches the table in order and returns a null string for a value that is not in it, so a new
// enum value needs its entry in the table as well.
template <typename E, std::size_t N>
QString wireName(const std::array<jsonio::EnumName<E>, N> &names, E value)
{
    for (const auto &[option, wire] : names) {
        if (option == value)
            return QString::fromLatin1(wire);
    }
    return {};
}

// Having no override is itself a value to send, "inherit", so going back to it needs no separate
// clear flag as the deadline does.
QString projectSurchargeChoice(const std::optional<bool> &value)
{
    if (!value)
        return u"inherit"_s;
    return *value ? u"on"_s : u"off"_s;
}

/// The parts both requests share.
ProjectFormFields sharedFields(const ProjectFormState &state)
{
    const JobSiteAddress site = jobSiteAddressOf(state);
    ProjectFormFields fields;
    fields.title = trimmedOrNone(state.title);
    fields.customTypeName = state.customTypeName;
    fields.description = trimmedOrNone(state.description);
    fields.internalNotes = trimmedOrNone(state.internalNotes);
    fields.priority = wireName(kProjectPriorityNames, state.priority);
    fields.deadline = state.deadline;
    fields.source = state.source;
    fields.assignedTo = state.assignedTo;
    fields.salespersonId = state.salespersonId;
    fields.facilityId = state.facilityId;
    fields.address = site.address;
    fields.addressLine2 = site.addressLine2;
    fields.city = site.city;
    fields.state = site.state;
    fields.zipCode = site.zipCode;
    fields.latitude = site.latitude;
    fields.longitude = site.longitude;
    fields.placeId = site.placeId;
    fields.formattedAddress = site.formattedAddress;
    // Present even when the list is empty, so removing the last contact differs from the stored
    // list and is still sent.
    fields.siteContacts = collectSiteContacts(state.siteContacts);
    fields.purchaseOrder = trimmedOrNone(state.purchaseOrder);
    // Without a loaded account the billing fields stay empty and are not part of the request.
    if (state.account) {
        fields.billToType = state.billToType;
        if (state.billToType == u"account")
            fields.billToAccountId = state.account->id;
        // The account is named as the project's own only when there is no client. When it merely
        // came along with a client, it can appear as the party to bill but not here.
        if (!state.clientId)
            fields.accountId = state.account->id;
    }
    fields.pricingTierId = state.pricingTierId;
    fields.surchargeOverride = projectSurchargeChoice(state.surchargeOverride);
    for (const ProjectType &type : state.projectTypes)
        fields.projectTypeIds.append(type.id);
    return fields;
}

/// What the edit form would send for `state` of the stored `project`, before the unchanged
/// values are left out.
ProjectFormFields updateFieldsOf(const Project &project, const ProjectFormState &state)
{
    ProjectFormFields fields = sharedFields(state);
    // Kept as a present text even when blank. An empty optional means "not sent", so an erased
    // title would otherwise look the same as an untouched one.
    fields.title = state.title.trimmed();
    // An empty text stands for removing the custom type, and is needed only when the project had
    // one.
    if (!fields.customTypeName && project.customTypeName)
        fields.customTypeName = QString();
    // Done for the form and for the stored project alike: two missing second lines become two
    // equal empty texts and drop out, while an erased one differs from the stored text and is
    // sent.
    if (!fields.addressLine2)
        fields.addressLine2 = QString();
    return fields;
}

// Two optionals are equal when both are empty or both hold equal values. A value the user cleared
// is already empty and stays so, which is why projectUpdateRequest() needs its clear flags.
template <typename T> void dropIfSame(std::optional<T> &value, const std::optional<T> &stored)
{
    if (value == stored)
        value.reset();
}

/// Leaves out every value the user left as it was stored, so that an edit touches nothing else.
void dropUnchanged(ProjectFormFields &fields, const ProjectFormFields &stored)
{
    dropIfSame(fields.title, stored.title);
    dropIfSame(fields.customTypeName, stored.customTypeName);
    dropIfSame(fields.description, stored.description);
    dropIfSame(fields.internalNotes, stored.internalNotes);
    dropIfSame(fields.priority, stored.priority);
    dropIfSame(fields.deadline, stored.deadline);
    dropIfSame(fields.source, stored.source);
    dropIfSame(fields.assignedTo, stored.assignedTo);
    dropIfSame(fields.salespersonId, stored.salespersonId);
    dropIfSame(fields.facilityId, stored.facilityId);
    dropIfSame(fields.address, stored.address);
    dropIfSame(fields.addressLine2, stored.addressLine2);
    dropIfSame(fields.city, stored.city);
    dropIfSame(fields.state, stored.state);
    dropIfSame(fields.zipCode, stored.zipCode);
    dropIfSame(fields.latitude, stored.latitude);
    dropIfSame(fields.longitude, stored.longitude);
    dropIfSame(fields.placeId, stored.placeId);
    dropIfSame(fields.formattedAddress, stored.formattedAddress);
    dropIfSame(fields.siteContacts, stored.siteContacts);
    dropIfSame(fields.purchaseOrder, stored.purchaseOrder);
    dropIfSame(fields.billToType, stored.billToType);
    dropIfSame(fields.billToAccountId, stored.billToAccountId);
    dropIfSame(fields.accountId, stored.accountId);
    dropIfSame(fields.pricingTierId, stored.pricingTierId);
    dropIfSame(fields.surchargeOverride, stored.surchargeOverride);
    // This is a list and not an optional, so here an empty list plays the part of "not sent". The
    // comparison minds the order: the same types in another order count as a change.
    if (fields.projectTypeIds == stored.projectTypeIds)
        fields.projectTypeIds.clear();
}

SiteContactRow emptyRow()
{
    return {};
}

/// The first row that names the client (case and blanks aside); -1 when none.
int clientRowIndex(const ProjectFormState &state)
{
    if (!state.client)
        return -1;
    const QString name = lowerTrimmed(state.client->name);
    for (int index = 0; index < state.siteContacts.size(); ++index) {
        if (lowerTrimmed(state.siteContacts.at(index).name) == name)
            return index;
    }
    return -1;
}

} // namespace

// Gives the state the form opens with, and also the stored side of the comparison in
// projectUpdateRequest(), so a change here affects both. Only the client's id is filled in; the
// client and account records stay empty until chooseClient(), chooseAccount() or accountLoaded()
// sets them.
ProjectFormState projectFormStateOf(const ProjectFormArgs &args)
{
    ProjectFormState state;
    state.siteContacts = initialSiteContacts(args.project);
    if (!args.project) {
        state.clientId = args.clientId;
        // The name goes into the description field and wins over the prefill's own description,
        // which is used only when there is no name.
        if (args.prefill) {
            state.description
                = args.prefill->name.value_or(args.prefill->description.value_or(QString()));
            state.internalNotes = args.prefill->notes.value_or(QString());
        }
        return state;
    }
    const Project &project = *args.project;
    state.title = project.customTitle.value_or(QString());
    state.description = project.description.value_or(QString());
    state.internalNotes = project.internalNotes.value_or(QString());
    state.address = project.address.value_or(QString());
    state.addressLine2 = project.addressLine2.value_or(QString());
    state.city = project.city.value_or(QString());
    state.state = project.state.value_or(QString());
    state.zipCode = project.zipCode.value_or(QString());
    state.code = project.code.value_or(QString());
    state.purchaseOrder = project.purchaseOrder.value_or(QString());
    state.clientId = project.clientId;
    // A project stored without a billing type is treated as billed to the client.
    state.billToType = project.billToType.isEmpty() ? u"client"_s : project.billToType;
    state.projectTypes = project.projectTypes;
    state.customTypeName = project.customTypeName;
    state.status = project.status;
    state.priority = project.priority;
    state.deadline = project.deadline;
    state.source = project.source;
    state.assignedTo = project.assignedTo;
    state.salespersonId = project.salespersonId;
    state.facilityId = project.facilityId;
    state.pricingTierId = project.pricingTierId;
    state.surchargeOverride = project.surchargeOverride;
    state.latitude = project.latitude;
    state.longitude = project.longitude;
    state.placeId = project.placeId;
    state.formattedAddress = project.formattedAddress;
    // Marks the stored street as the one its coordinates belong to, so addressTextChanged() keeps
    // them when the same text comes back from the input.
    state.geocodedAddress = project.address;
    loadAreas(state, args.project);
    return state;
}

// True when the form was opened for an account, or when an account has been chosen and no client.
bool clientOptional(const ProjectFormArgs &args, const ProjectFormState &state)
{
    return args.accountId.has_value() || (!state.clientId && state.account.has_value());
}

// Returns the first obstacle in a fixed order, so with several at once only the earliest is
// reported. A form that already created its project is stopped before anything else is looked at,
// which prevents a second copy; an edit form never meets that case.
SaveObstacle saveObstacle(const ProjectFormArgs &args, const ProjectFormState &state,
    bool holdsCreatedProject, bool fieldsValid)
{
    if (!args.project && holdsCreatedProject)
        return SaveObstacle::createdAlready;
    if (!clientOptional(args, state) && !state.clientId && !state.account)
        return SaveObstacle::noClient;
    if (!fieldsValid)
        return SaveObstacle::invalidField;
    // A custom type name is enough by itself; only the lack of both is an obstacle.
    if (state.projectTypes.isEmpty() && !nonEmptyOrNone(state.customTypeName))
        return SaveObstacle::noProjectType;
    return SaveObstacle::none;
}

// Blanks at the ends do not count, and a code of exactly the maximum length passes.
bool projectCodeTooLong(const QString &code)
{
    return code.trimmed().size() > kMaxProjectCodeLength;
}

// Needs the loaded client record: with only a client id the answer is false.
bool purchaseOrderMissing(const ProjectFormState &state)
{
    return state.client && state.client->poRequired && state.purchaseOrder.trimmed().isEmpty();
}

// The client's address comes first, then the account's, then the typed one. A switch that is on
// without its record falls through to the next choice. The second line is read from the state in
// all three cases, because the switches copy the record's line there, where it can still be
// edited.
JobSiteAddress jobSiteAddressOf(const ProjectFormState &state)
{
    const std::optional<QString> line2 = trimmedOrNone(state.addressLine2);
    if (state.useClientAddress && state.client) {
        const Client &client = *state.client;
        return { client.address, line2, client.city, client.state, client.zipCode, client.latitude,
            client.longitude, client.placeId, client.formattedAddress };
    }
    if (state.useAccountAddress && state.account) {
        const Account &account = *state.account;
        return { account.address, line2, account.city, account.state, account.zipCode,
            account.latitude, account.longitude, account.placeId, account.formattedAddress };
    }
    return { trimmedOrNone(state.address), line2, trimmedOrNone(state.city),
        trimmedOrNone(state.state), trimmedOrNone(state.zipCode), state.latitude, state.longitude,
        state.placeId, state.formattedAddress };
}

NewProject newProjectRequest(const ProjectFormState &state)
{
    NewProject request;
    request.fields = sharedFields(state);
    // An empty id is turned into none, as for a project that belongs directly to an account.
    request.clientId = nonEmptyOrNone(state.clientId);
    return request;
}

ProjectUpdate projectUpdateRequest(const Project &project, const ProjectFormState &state)
{
    ProjectUpdate update;
    update.id = project.id;
    update.fields = updateFieldsOf(project, state);
    ProjectFormFields &fields = update.fields;
    // The clear flags have to be worked out before dropUnchanged(). That call empties an unchanged
    // deadline, and an empty deadline next to a stored one would then read as a request to remove
    // it.
    const bool storedGeo
        = project.latitude || project.longitude || project.placeId || project.formattedAddress;
    update.clearAddressGeo = storedGeo && !fields.formattedAddress;
    update.clearPricingTier = project.pricingTierId && !fields.pricingTierId;
    update.clearDeadline = project.deadline && !fields.deadline;
    // The stored project is passed through the same conversion as the form, so trimming and
    // defaults fall on both sides. A stored title of "Kitchen " and the untouched field both
    // become "Kitchen", and nothing is sent.
    dropUnchanged(fields, updateFieldsOf(project, projectFormStateOf({ .project = project })));
    // A missing client is compared as an empty id, so moving a project from a client to an
    // account, which resets the id, counts as a change and sends an empty one.
    const QString clientId = state.clientId.value_or(QString());
    if (clientId != project.clientId)
        update.clientId = clientId;
    if (state.status != project.status)
        update.status = wireName(kProjectStatusNames, state.status);
    if (state.code.trimmed() != project.code.value_or(QString()))
        update.code = trimmedOrNone(state.code);
    return update;
}

// Empties the text together with the coordinates and place data, which would otherwise go on
// describing an address that is gone. The second line is replaced by the given one, or emptied
// when there is none.
void clearAddressFields(ProjectFormState &state, const std::optional<QString> &line2)
{
    state.geocodedAddress.reset();
    state.address.clear();
    state.addressLine2 = line2.value_or(QString());
    state.city.clear();
    state.state.clear();
    state.zipCode.clear();
    state.latitude.reset();
    state.longitude.reset();
    state.placeId.reset();
    state.formattedAddress.reset();
}

// Parts missing from the suggestion leave the typed city, state and postal code alone. The
// formatted address is the exception: it is replaced even by nothing.
void applyAddressSuggestion(ProjectFormState &state, const AddressDetails &details)
{
    const bool street = details.street && !details.street->isEmpty();
    // Has to equal what the address field will hold afterwards. When the input reports that text
    // back, addressTextChanged() then finds a match and does not throw the new coordinates away.
    state.geocodedAddress = street ? *details.street : state.address;
    if (street)
        state.address = *details.street;
    if (details.city)
        state.city = *details.city;
    if (details.state)
        state.state = *details.state;
    if (const std::optional<QString> postal = details.resolvedPostalCode())
        state.zipCode = *postal;
    // Taken only as a pair, so that the latitude of one place is never joined to the longitude of
    // another.
    if (details.latitude && details.longitude) {
        state.latitude = details.latitude;
        state.longitude = details.longitude;
    }
    state.formattedAddress = details.formattedAddress;
}

// Coordinates hold only for the text they were found for. A blank added at either end keeps them,
// while any other difference, even in case, drops them. Typing the old text again does not bring
// them back.
void addressTextChanged(ProjectFormState &state, const QString &text)
{
    state.address = text;
    if (text.trimmed() == state.geocodedAddress.value_or(QString()).trimmed())
        return;
    state.latitude.reset();
    state.longitude.reset();
    state.placeId.reset();
    state.formattedAddress.reset();
}

// Turning it on excludes the account's address and empties the typed one, leaving the client's
// second line in the state. Turning it off removes that line, so the form goes back to blank
// address fields.
void setUseClientAddress(ProjectFormState &state, bool on)
{
    state.useClientAddress = on;
    if (!on) {
        state.addressLine2.clear();
        return;
    }
    state.useAccountAddress = false;
    clearAddressFields(state, state.client ? state.client->addressLine2 : std::nullopt);
}

// The mirror of setUseClientAddress(), with the account as the source; the two switches are never
// left on together by these functions.
void setUseAccountAddress(ProjectFormState &state, bool on)
{
    state.useAccountAddress = on;
    if (!on) {
        state.addressLine2.clear();
        return;
    }
    state.useClientAddress = false;
    clearAddressFields(state, state.account ? state.account->addressLine2 : std::nullopt);
}

QString offeredAddressLine(const std::optional<QString> &formatted,
    const std::optional<QString> &address, const std::optional<QString> &city)
{
    // An empty formatted address counts as missing, and the line is then joined from street and
    // city.
    if (formatted && !formatted->isEmpty())
        return *formatted;
    return address.value_or(QString()) + u", "_s + city.value_or(QString());
}

// Puts the client into the state and returns the id of the account that goes with the choice: the
// client's own, or the one the form was opened for when no client is chosen, or none. The account
// record is not filled in here; accountLoaded() takes it once it is there.
std::optional<QString> chooseClient(
    ProjectFormState &state, const std::optional<Client> &client, const ProjectFormArgs &args)
{
    const std::optional<QString> id = client ? std::optional(client->id) : std::nullopt;
    // Choosing the client whose id is already held, as when the record for a preselected id
    // arrives, keeps the billing and contact choices. A different client, or none, resets them.
    const bool same = id && state.clientId && *id == *state.clientId;
    state.clientId = id;
    state.client = client;
    // Dropped even when the client is the same, so the returned id is needed to fill it again.
    state.account.reset();
    state.useAccountAddress = false;
    if (!same) {
        state.billToType = u"client"_s;
        state.useClientContact = false;
    }
    if (client && client->source)
        state.source = client->source;
    const bool hasAccount = client && hasNonBlank(client->accountId);
    // The client's address is switched on unasked only when the client has no account, does have
    // an address, and no street has been typed that this would override. The street is known to be
    // empty here, so just the other parts are cleared.
    if (client && !hasAccount && hasNonBlank(client->address) && state.address.isEmpty()) {
        state.useClientAddress = true;
        state.city.clear();
        state.state.clear();
        state.zipCode.clear();
        state.addressLine2 = client->addressLine2.value_or(QString());
        state.latitude.reset();
        state.longitude.reset();
        state.placeId.reset();
        state.formattedAddress.reset();
    } else if (!client || hasAccount) {
        state.useClientAddress = false;
    }
    if (hasAccount)
        return client->accountId;
    if (!client)
        return args.accountId;
    return std::nullopt;
}

// For an account chosen in place of a client, so the client and the switches that depend on it go.
// When editing it stops there, which leaves the stored billing type and assigned person as they
// were.
void chooseAccount(ProjectFormState &state, const Account &account, bool editing)
{
    state.clientId.reset();
    state.client.reset();
    state.account = account;
    state.useClientAddress = false;
    state.useClientContact = false;
    if (editing)
        return;
    state.billToType = u"account"_s;
    if (hasNonBlank(account.defaultProjectManagerId))
        state.assignedTo = account.defaultProjectManagerId;
}

// Unlike chooseAccount(), leaves the client in place, so it also suits an account that was loaded
// because its client was chosen.
void accountLoaded(ProjectFormState &state, const Account &account, bool editing)
{
    state.account = account;
    if (editing)
        return;
    state.billToType = u"account"_s;
    // Overwrites a person already assigned, while applyDefaultPeople() fills only gaps. The
    // account's manager therefore wins whichever of the two runs first.
    if (hasNonBlank(account.defaultProjectManagerId))
        state.assignedTo = account.defaultProjectManagerId;
}

// Works once per form unless forced, so a later call does not overwrite a deadline the user has
// picked since. Having no default days also uses up that one time and clears the deadline.
void applyDefaultDeadline(
    ProjectFormState &state, std::optional<qint64> days, const DateTime &now, bool force)
{
    if (state.deadlineDefaultApplied && !force)
        return;
    state.deadlineDefaultApplied = true;
    if (!days) {
        state.deadline.reset();
        return;
    }
    // With 14 days, 1,209,600,000,000 microseconds are added to now. The days are spans of 24
    // hours and not calendar days, and the result stays UTC or local as `now` was.
    state.deadline = DateTime::fromMicrosecondsSinceEpoch(
        now.microsecondsSinceEpoch() + *days * kDeadlineDayMicroseconds, now.isUtc());
}

// Fills only the places that are still empty, so a person from the account or from the user's own
// choice is kept.
void applyDefaultPeople(ProjectFormState &state, const std::optional<QString> &userId)
{
    if (!userId)
        return;
    if (!state.salespersonId)
        state.salespersonId = userId;
    if (!state.assignedTo)
        state.assignedTo = userId;
}

QList<TeamMember> assignableMembers(
    const QList<TeamMember> &members, const std::optional<CrmWorkflowSettings> &settings)
{
    // Missing settings count as no restriction, so the list shows everyone instead of nobody.
    if (!settings || !settings->restrictSalespersonPmRoles)
        return members;
    QList<TeamMember> kept;
    for (const TeamMember &member : members) {
        if (member.role == TeamRole::Owner || member.role == TeamRole::Admin
            || member.role == TeamRole::Sales)
            kept.append(member);
    }
    return kept;
}

// Inactive members and those without a user are left out first, whatever the settings say; the
// role rule is then applied to the rest. assignableMembers() by itself does not make that first
// check.
QList<TeamMember> salespersonMembers(
    const QList<TeamMember> &members, const std::optional<CrmWorkflowSettings> &settings)
{
    QList<TeamMember> active;
    for (const TeamMember &member : members) {
        if (member.isActive && member.user)
            active.append(member);
    }
    return assignableMembers(active, settings);
}

// Tries the stored contact list, then the project's single contact name and phone, then one blank
// row. The result always has at least one row, a rule the removing functions keep as well.
QList<SiteContactRow> initialSiteContacts(const std::optional<Project> &project)
{
    QList<SiteContactRow> rows;
    if (project && !project->siteContacts.isEmpty()) {
        for (const OpaqueJson &contact : project->siteContacts) {
            const Json &json = contact.json();
            // A contact that is not an object, a missing key and a value that is not text all give
            // an empty string, so odd stored data yields a blank field and not an exception.
            const auto text = [&json](const char *key) {
                const auto found = json.is_object() ? json.find(key) : json.end();
                return found != json.end() && found->is_string()
                    ? QString::fromStdString(found->get<std::string>())
                    : QString();
            };
            rows.append({ .name = text("name"),
                .phone = text("phone"),
                .email = text("email"),
                .showOnActivity = siteContactShowsOnActivity(contact) });
        }
        return rows;
    }
    if (project && (project->contactName || project->contactPhone)) {
        rows.append(
            { .name = project->contactName.value_or(QString()), .phone = project->contactPhone });
        return rows;
    }
    rows.append(emptyRow());
    return rows;
}

// Does nothing once the maximum is reached.
void addSiteContact(ProjectFormState &state)
{
    if (state.siteContacts.size() < kMaxSiteContacts)
        state.siteContacts.append(emptyRow());
}

void removeSiteContact(ProjectFormState &state, int index)
{
    // The last remaining row stays, and an index outside the list is ignored.
    if (state.siteContacts.size() > 1 && index >= 0 && index < state.siteContacts.size())
        state.siteContacts.removeAt(index);
}

// The client's row is recognised by its name alone, not by a stored link. If the user renames that
// row, switching off no longer finds it and the row stays.
void setUseClientContact(ProjectFormState &state, bool on)
{
    if (!state.client)
        return;
    state.useClientContact = on;
    const Client &client = *state.client;
    const int existing = clientRowIndex(state);
    if (!on) {
        if (existing < 0)
            return;
        // The list may not become empty, so a sole row is blanked where a row among several is
        // removed.
        if (state.siteContacts.size() > 1)
            state.siteContacts.removeAt(existing);
        else
            state.siteContacts[existing] = emptyRow();
        return;
    }
    // The client is already listed, perhaps typed by hand, and a second row would repeat the name.
    if (existing >= 0)
        return;
    const SiteContactRow row { .name = client.name.trimmed(),
        .phone = client.phone ? client.phone : client.cell,
        .email = client.email.value_or(QString()) };
    // The first row without a name is reused before a new one is added, so the blank starting row
    // does not stay above the client. With no such row and a full list, nothing is added.
    for (SiteContactRow &candidate : state.siteContacts) {
        if (candidate.name.trimmed().isEmpty()) {
            candidate = row;
            return;
        }
    }
    if (state.siteContacts.size() < kMaxSiteContacts)
        state.siteContacts.append(row);
}

// A full name that is missing or blank gives way to first and last name. The final trim removes
// the space left over when one of them is empty.
QString accountContactName(const Contact &contact)
{
    if (hasNonBlank(contact.fullName))
        return contact.fullName->trimmed();
    QString name = contact.firstName;
    if (contact.lastName)
        name += u' ' + *contact.lastName;
    return name.trimmed();
}

void addPickedContacts(ProjectFormState &state, const QList<Contact> &contacts)
{
    if (contacts.isEmpty())
        return;
    QList<SiteContactRow> &rows = state.siteContacts;
    // A sole row with no name and no phone is taken for the starting row and dropped, so the
    // picked contacts begin at the top.
    if (rows.size() == 1 && rows.first().name.trimmed().isEmpty()
        && rows.first().phone.value_or(QString()).trimmed().isEmpty())
        rows.clear();
    for (const Contact &contact : contacts) {
        // Checked before each contact, so the picked contacts that still fit are added in order
        // and the rest are left out.
        if (rows.size() >= kMaxSiteContacts)
            break;
        const QString name = accountContactName(contact);
        // The search covers rows added earlier in this loop too, so two picked contacts named
        // "Ann" and "ANN" give one row. The new name is already trimmed and needs only
        // lowercasing.
        const bool known
            = std::any_of(rows.cbegin(), rows.cend(), [&name](const SiteContactRow &row) {
                  return lowerTrimmed(row.name) == name.toLower();
              });
        if (known)
            continue;
        rows.append({ .name = name,
            .phone = contact.phone ? contact.phone : contact.cell,
            .email = contact.email.value_or(QString()) });
    }
}

QList<OpaqueJson> collectSiteContacts(const QList<SiteContactRow> &rows)
{
    QList<OpaqueJson> contacts;
    for (const SiteContactRow &row : rows) {
        const QString name = row.name.trimmed();
        const QString phone = row.phone.value_or(QString()).trimmed();
        const QString email = row.email.trimmed();
        // One filled field is enough to keep a row. Rows of nothing but blanks, such as the
        // starting one, are not sent.
        if (name.isEmpty() && phone.isEmpty() && email.isEmpty())
            continue;
        Json contact { { "name", name.toStdString() }, { "phone", phone.toStdString() },
            { "email", email.toStdString() } };
        // Written only when false, so an ordinary contact carries just the three text keys.
        if (!row.showOnActivity)
            contact["show_on_activity"] = false;
        contacts.append(OpaqueJson(std::move(contact)));
    }
    return contacts;
}

// Leaves the state untouched when there is no project, no countertop drawing or no area in it.
void loadAreas(ProjectFormState &state, const std::optional<Project> &project)
{
    if (!project || !project->latestCountertopDrawing
        || project->latestCountertopDrawing->areas().isEmpty())
        return;
    state.areas = project->latestCountertopDrawing->areas();
    // areaNames runs parallel to areas: the name at an index belongs to the area at that index.
    // Clearing it first keeps them in step if the areas are loaded again.
    state.areaNames.clear();
    for (const DrawingAreaSummary &area : state.areas)
        state.areaNames.append(area.name);
}

// Takes the id from the summary's JSON form, where it may be text or another type such as a
// number. Text is read directly because dump() would put quotes around it, while a number 42
// becomes "42".
std::optional<QString> latestDrawingId(const Project &project)
{
    if (!project.latestCountertopDrawing)
        return std::nullopt;
    const Json summary = project.latestCountertopDrawing->toJson();
    const auto id = summary.find("id");
    if (id == summary.end())
        return std::nullopt;
    if (id->is_string())
        return QString::fromStdString(id->get<std::string>());
    return QString::fromStdString(id->dump());
}

// Lists only the areas whose trimmed name differs from the one loaded. With areas "Kitchen" and
// "Bath" and names "Kitchen " and "Bar", just the second is sent. An area without an id is
// skipped, since nothing could tell the backend which one is meant. When nothing changed the array
// is empty, and sendAreaNames() then makes no request.
Json areaNameChanges(const ProjectFormState &state)
{
    Json changes = Json::array();
    for (int index = 0; index < state.areas.size(); ++index) {
        const DrawingAreaSummary &area = state.areas.at(index);
        const QString name = state.areaNames.value(index).trimmed();
        if (name != area.name && area.id)
            changes.push_back({ { "id", area.id->toStdString() }, { "name", name.toStdString() } });
    }
    return changes;
}
