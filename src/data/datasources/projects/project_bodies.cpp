#include "data/datasources/projects/project_bodies.h"

#include "data/datasources/requests/body_members.h"
#include "data/datasources/requests/reply_shapes.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

QString decimalText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void addFieldWhenGiven(
    http::FormData &form, const QString &name, const std::optional<QString> &value)
{
    if (value)
        form.addField(name, *value);
}

void addFieldWhenGiven(
    http::FormData &form, const QString &name, const std::optional<double> &value)
{
    if (value)
        form.addField(name, decimalText(*value));
}

// The given value, else an empty text when `clear` asks the backend to forget it.
template <typename T>
void addFieldOrEmpty(
    http::FormData &form, const QString &name, const std::optional<T> &value, bool clear)
{
    if (value)
        addFieldWhenGiven(form, name, value);
    else if (clear)
        form.addField(name, QString());
}

QString siteContactsText(const QList<OpaqueJson> &contacts)
{
    return QString::fromStdString(jsonio::write(contacts).dump());
}

QString projectSurchargeText(const QString &choice)
{
    if (choice == u"inherit"_s)
        return QString();
    return choice == u"on"_s ? u"1"_s : u"0"_s;
}

void addTitleAndNotes(http::FormData &form, const ProjectFormFields &fields)
{
    addFieldWhenGiven(form, u"title"_s, fields.title);
    addFieldWhenGiven(form, u"custom_type_name"_s, fields.customTypeName);
    addFieldWhenGiven(form, u"description"_s, fields.description);
    addFieldWhenGiven(form, u"internal_notes"_s, fields.internalNotes);
}

void addPeople(http::FormData &form, const ProjectFormFields &fields)
{
    addFieldWhenGiven(form, u"source"_s, fields.source);
    addFieldWhenGiven(form, u"assigned_to"_s, fields.assignedTo);
    addFieldWhenGiven(form, u"salesperson_id"_s, fields.salespersonId);
    addFieldWhenGiven(form, u"facility_id"_s, fields.facilityId);
    addFieldWhenGiven(form, u"address"_s, fields.address);
    addFieldWhenGiven(form, u"address_line_2"_s, fields.addressLine2);
    addFieldWhenGiven(form, u"city"_s, fields.city);
    addFieldWhenGiven(form, u"state"_s, fields.state);
    addFieldWhenGiven(form, u"zip_code"_s, fields.zipCode);
}

void addGeo(http::FormData &form, const ProjectFormFields &fields, bool clear)
{
    addFieldOrEmpty(form, u"latitude"_s, fields.latitude, clear);
    addFieldOrEmpty(form, u"longitude"_s, fields.longitude, clear);
    addFieldOrEmpty(form, u"place_id"_s, fields.placeId, clear);
    addFieldOrEmpty(form, u"formatted_address"_s, fields.formattedAddress, clear);
}

void addSiteContactsAndOrder(http::FormData &form, const ProjectFormFields &fields)
{
    if (fields.siteContacts)
        form.addField(u"site_contacts"_s, siteContactsText(*fields.siteContacts));
    addFieldWhenGiven(form, u"purchase_order"_s, fields.purchaseOrder);
}

void addBilling(http::FormData &form, const ProjectFormFields &fields, bool clearPricingTier)
{
    addFieldWhenGiven(form, u"bill_to_type"_s, fields.billToType);
    addFieldWhenGiven(form, u"bill_to_account_id"_s, fields.billToAccountId);
    addFieldWhenGiven(form, u"account_id"_s, fields.accountId);
    addFieldOrEmpty(form, u"pricing_tier_id"_s, fields.pricingTierId, clearPricingTier);
    if (fields.surchargeOverride)
        form.addField(u"surcharge_override"_s, projectSurchargeText(*fields.surchargeOverride));
}

void addProjectTypes(http::FormData &form, const QStringList &ids)
{
    for (const QString &id : ids)
        form.addField(u"project_type_ids[]"_s, id);
}

void putStageMoveOptions(Json &body, const StageMoveOptions &options)
{
    using crmbody::putGiven;
    putGiven(body, "skip_client_notification", options.skipClientNotification);
    putGiven(body, "skip_notify_team", options.skipNotifyTeam);
    putGiven(body, "skip_auto_scheduling", options.skipAutoScheduling);
    putGiven(body, "skip_review_request", options.skipReviewRequest);
    putGiven(body, "skip_update_field", options.skipUpdateField);
    putGiven(body, "skip_send_contract", options.skipSendContract);
    putGiven(body, "skip_create_task", options.skipCreateTask);
    putGiven(body, "skip_request_deposit", options.skipRequestDeposit);
    putGiven(body, "activity_overrides", options.activityOverrides);
    putGiven(body, "recipient_overrides", options.recipientOverrides);
    putGiven(body, "additional_actions", options.additionalActions);
}

} // namespace

namespace crmbody {

http::FormData newProject(const NewProject &project)
{
    const ProjectFormFields &fields = project.fields;
    http::FormData form;
    if (project.clientId && !project.clientId->isEmpty())
        form.addField(u"client_id"_s, *project.clientId);
    addTitleAndNotes(form, fields);
    addFieldWhenGiven(form, u"length_cm"_s, project.lengthCm);
    addFieldWhenGiven(form, u"width_cm"_s, project.widthCm);
    addFieldWhenGiven(form, u"height_cm"_s, project.heightCm);
    addFieldWhenGiven(form, u"thickness_cm"_s, project.thicknessCm);
    addFieldWhenGiven(form, u"priority"_s, fields.priority);
    if (fields.deadline)
        form.addField(u"deadline"_s, crmreply::dateText(*fields.deadline));
    addPeople(form, fields);
    addFieldWhenGiven(form, u"country"_s, project.country);
    addGeo(form, fields, false);
    addFieldWhenGiven(form, u"contact_name"_s, project.contactName);
    addFieldWhenGiven(form, u"contact_phone"_s, project.contactPhone);
    addSiteContactsAndOrder(form, fields);
    addBilling(form, fields, false);
    addProjectTypes(form, fields.projectTypeIds);
    return form;
}

http::FormData projectUpdate(const ProjectUpdate &update)
{
    const ProjectFormFields &fields = update.fields;
    http::FormData form;
    if (!update.clientId.isEmpty())
        form.addField(u"client_id"_s, update.clientId);
    addTitleAndNotes(form, fields);
    addFieldWhenGiven(form, u"status"_s, update.status);
    addFieldWhenGiven(form, u"priority"_s, fields.priority);
    form.addField(
        u"deadline"_s, fields.deadline ? crmreply::dateText(*fields.deadline) : QString());
    addPeople(form, fields);
    addGeo(form, fields, update.clearAddressGeo);
    addSiteContactsAndOrder(form, fields);
    addFieldWhenGiven(form, u"code"_s, update.code);
    addBilling(form, fields, update.clearPricingTier);
    form.addField(u"_method"_s, u"PUT"_s);
    addProjectTypes(form, fields.projectTypeIds);
    return form;
}

http::FormData projectNotes(const ProjectNotesUpdate &update)
{
    http::FormData form;
    addFieldWhenGiven(form, u"description"_s, update.description);
    addFieldWhenGiven(form, u"internal_notes"_s, update.internalNotes);
    form.addField(u"_method"_s, u"PUT"_s);
    return form;
}

Json stageChange(const StageChange &change)
{
    Json body = Json::object();
    body["stage"] = change.stage.slug;
    putStageMoveOptions(body, change.options);
    return body;
}

Json projectReorder(const ProjectReorder &reorder)
{
    Json body = Json::object();
    body["new_order"] = reorder.newOrder;
    if (reorder.stage)
        body["stage"] = reorder.stage->slug;
    putStageMoveOptions(body, reorder.options);
    return body;
}

} // namespace crmbody
