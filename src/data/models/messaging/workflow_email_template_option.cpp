/*
 * Reads the short form of an e-mail template and renders it as text, both through one field table
 * that is built on first use.
 */
#include "data/models/messaging/workflow_email_template_option.h"

#include "core/utils/record_fields.h"

namespace {

const auto &workflowEmailTemplateOptionFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = WorkflowEmailTemplateOption;
    // Id, slug and name have no fallback, while trigger_event falls back to an empty string.
    // Callers therefore cannot tell a missing trigger from an empty one. A field added here also
    // appears in toText.
    static const auto fields
        = describe("WorkflowEmailTemplateOption", field("id", &R::id, readString),
            field("slug", &R::slug, readString), field("name", &R::name, readString),
            field("trigger_event", &R::triggerEvent, readStringOr, QString()));
    return fields;
}

} // namespace

WorkflowEmailTemplateOption WorkflowEmailTemplateOption::fromJson(
    const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "workflow email template option");
    return recordfields::readFields(json, workflowEmailTemplateOptionFields());
}

QString WorkflowEmailTemplateOption::toText() const
{
    return recordfields::textFields(*this, workflowEmailTemplateOptionFields());
}
