#include "data/datasources/projects/project_bodies.h"

#include "data/datasources/requests/request_values.h"
#include "data/wire/given.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

QString decimalText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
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
    given::put(form, u"title"_s, fields.title);
    given::put(form, u"custom_type_name"_s, fields.customTypeName);
    given::put(form, u"description"_s, fields.description);
    given::put(form, u"internal_notes"_s, fields.internalNotes);
}

void addPeople(http::FormData &form, const ProjectFormFields &fields)
{
    given::put(form, u"source"_s, fields.source);
    given::put(form, u"assigned_to"_s, fields.assignedTo);
    given::put(form, u"salesperson_id"_s, fields.salespersonId);
    given::put(form, u"facility_id"_s, fields.facilityId);
    given::put(form, u"address"_s, fields.address);
    given::put(form, u"address_line_2"_s, fields.addressLine2);
    given::put(form, u"city"_s, fields.city);
    given::put(form, u"state"_s, fields.state);
    given::put(form, u"zip_code"_s, fields.zipCode);
}

void addGeo(http::FormData &form, const ProjectFormFields &fields, bool clear)
{
    given::putOrClear(form, u"latitude"_s, fields.latitude, clear, decimalText);
    given::putOrClear(form, u"longitude"_s, fields.longitude, clear, decimalText);
    given::putOrClear(form, u"place_id"_s, fields.placeId, clear);
    given::putOrClear(form, u"formatted_address"_s, fields.formattedAddress, clear);
}

void addSiteContactsAndOrder(http::FormData &form, const ProjectFormFields &fields)
{
    if (fields.siteContacts)
        form.addField(u"site_contacts"_s, siteContactsText(*fields.siteContacts));
    given::put(form, u"purchase_order"_s, fields.purchaseOrder);
}

void addBilling(http::FormData &form, const ProjectFormFields &fields, bool clearPricingTier)
{
    given::put(form, u"bill_to_type"_s, fields.billToType);
    given::put(form, u"bill_to_account_id"_s, fields.billToAccountId);
    given::put(form, u"account_id"_s, fields.accountId);
    given::putOrClear(form, u"pricing_tier_id"_s, fields.pricingTierId, clearPricingTier);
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
    using given::put;
    given::put(body, "skip_client_notification", options.skipClientNotification);
    given::put(body, "skip_notify_team", options.skipNotifyTeam);
    given::put(body, "skip_auto_scheduling", options.skipAutoScheduling);
    given::put(body, "skip_review_request", options.skipReviewRequest);
    given::put(body, "skip_update_field", options.skipUpdateField);
    given::put(body, "skip_send_contract", options.skipSendContract);
    given::put(body, "skip_create_task", options.skipCreateTask);
    given::put(body, "skip_request_deposit", options.skipRequestDeposit);
    given::put(body, "activity_overrides", options.activityOverrides);
    given::put(body, "recipient_overrides", options.recipientOverrides);
    given::put(body, "additional_actions", options.additionalActions);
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
    given::put(form, u"length_cm"_s, project.lengthCm, decimalText);
    given::put(form, u"width_cm"_s, project.widthCm, decimalText);
    given::put(form, u"height_cm"_s, project.heightCm, decimalText);
    given::put(form, u"thickness_cm"_s, project.thicknessCm, decimalText);
    given::put(form, u"priority"_s, fields.priority);
    given::put(form, u"deadline"_s, fields.deadline, crmvalues::plainDate);
    addPeople(form, fields);
    given::put(form, u"country"_s, project.country);
    addGeo(form, fields, false);
    given::put(form, u"contact_name"_s, project.contactName);
    given::put(form, u"contact_phone"_s, project.contactPhone);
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
    given::put(form, u"status"_s, update.status);
    given::put(form, u"priority"_s, fields.priority);
    given::putOrClear(
        form, u"deadline"_s, fields.deadline, update.clearDeadline, crmvalues::plainDate);
    addPeople(form, fields);
    addGeo(form, fields, update.clearAddressGeo);
    addSiteContactsAndOrder(form, fields);
    given::put(form, u"code"_s, update.code);
    addBilling(form, fields, update.clearPricingTier);
    form.addField(u"_method"_s, u"PUT"_s);
    addProjectTypes(form, fields.projectTypeIds);
    return form;
}

http::FormData projectNotes(const ProjectNotesUpdate &update)
{
    http::FormData form;
    given::put(form, u"description"_s, update.description);
    given::put(form, u"internal_notes"_s, update.internalNotes);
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
