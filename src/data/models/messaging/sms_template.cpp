/*
 * Reads an SMS template from JSON and writes back only the part a user edits, both from one field
 * table. Entries marked notWritten are filled on reading but left out of toJson(), which therefore
 * does not carry the whole record.
 */
#include "data/models/messaging/sms_template.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// Variable name to its text, in the reply's order.
std::optional<QList<std::pair<QString, QString>>> readVariables(
    const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    // An absent key gives nullopt, while {} gives an empty list, so the two stay distinguishable.
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        jsonio::failType(key, "an object");
    QList<std::pair<QString, QString>> variables;
    // Values go through textForm with no check for strings, unlike TextMap::fromJson, which
    // rejects other kinds.
    for (const auto &[name, text] : value->items())
        variables.append({ QString::fromStdString(name), jsonio::textForm(text) });
    return variables;
}

const auto &smsTemplateFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SmsTemplate;
    // A new field is sent back on saving unless it is marked notWritten, so mark the ones a user
    // does not edit.
    static const auto fields = describe("SmsTemplate", field("id", &R::id, readString).notWritten(),
        field("company_id", &R::companyId, readOptionalString).notWritten(),
        field("name", &R::name, readString), field("slug", &R::slug, readString).notWritten(),
        field("body", &R::body, readString), field("trigger_event", &R::triggerEvent, readString),
        field("available_variables", &R::availableVariables, readVariables).notWritten(),
        field("is_active", &R::isActive, readBoolOr, true),
        field("is_system", &R::isSystem, readBoolOr, false).notWritten(),
        field("sort_order", &R::sortOrder, readStrictIntOr, 0),
        field("created_at", &R::createdAt, readOptionalDateTime).notWritten(),
        field("updated_at", &R::updatedAt, readOptionalDateTime).notWritten());
    return fields;
}

} // namespace

SmsTemplate SmsTemplate::fromJson(const Json &json)
{
    jsonio::requireObject(json, "template");
    return recordfields::readFields(json, smsTemplateFields());
}

Json SmsTemplate::toJson() const
{
    return recordfields::writeFields(*this, smsTemplateFields());
}
