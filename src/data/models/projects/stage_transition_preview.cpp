#include "data/models/projects/stage_transition_preview.h"

#include "core/utils/numbers/number_text.h"
#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;

namespace {

using PreviewJson = jsonio::Json;

std::optional<OpaqueJson> readPreviewChannelList(const PreviewJson &json, std::string_view key)
{
    const PreviewJson *value = jsonio::find(json, key);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        jsonio::failType(key, "a list");
    return OpaqueJson(*value);
}

std::optional<OpaqueJson> readPreviewAnyValue(const PreviewJson &json, std::string_view key)
{
    const PreviewJson *value = jsonio::find(json, key);
    if (!value)
        return std::nullopt;
    return OpaqueJson(*value);
}

QString readPreviewMemberId(const PreviewJson &json, std::string_view key)
{
    const PreviewJson *value = jsonio::find(json, key);
    if (!value)
        jsonio::failMissing(key);
    return jsonio::textForm(*value);
}

// A number or a text that spells one; anything else counts as absent.
std::optional<double> readPreviewLenientNumber(const PreviewJson &json, std::string_view key)
{
    const PreviewJson *value = jsonio::find(json, key);
    if (!value)
        return std::nullopt;
    return numbertext::lenientReal(*value);
}

QString readPreviewFieldLabel(const PreviewJson &json, std::string_view key)
{
    if (const auto label = jsonio::readOptionalString(json, key))
        return *label;
    return jsonio::readOptionalString(json, "field").value_or(u"Unknown"_s);
}

const auto &emailRecipientFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = EmailRecipient;
    static const auto fields
        = describe("EmailRecipient", field("email", &R::email, readStringOr, QString()),
            field("label", &R::label, readOptionalString), field("on", &R::on, readBoolOr, true));
    return fields;
}

const auto &emailNotificationFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = EmailNotificationInfo;
    static const auto fields
        = describe("EmailNotificationInfo", field("enabled", &R::enabled, readOptionalBool),
            field("client_email", &R::clientEmail, readOptionalString),
            field("client_name", &R::clientName, readOptionalString),
            field("channels", &R::channels, readPreviewChannelList),
            field("recipients", &R::recipients, readRecordList<EmailRecipient>),
            field("hidden_recipients", &R::hiddenRecipients, readOptionalInt));
    return fields;
}

const auto &sendEmailFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SendEmailInfo;
    static const auto fields
        = describe("SendEmailInfo", field("enabled", &R::enabled, readOptionalBool),
            field("template_id", &R::templateId, readOptionalString),
            field("template_name", &R::templateName, readOptionalString),
            field("template_slug", &R::templateSlug, readOptionalString),
            field("subject", &R::subject, readOptionalString),
            field("recipient", &R::recipient, readOptionalString),
            field("recipient_email", &R::recipientEmail, readOptionalString),
            field("recipients", &R::recipients, readRecordList<EmailRecipient>),
            field("hidden_recipients", &R::hiddenRecipients, readOptionalInt));
    return fields;
}

const auto &notifyTeamRecipientFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = NotifyTeamRecipient;
    static const auto fields
        = describe("NotifyTeamRecipient", field("member_id", &R::memberId, readPreviewMemberId),
            field("name", &R::name, readStringOr, QString()),
            field("role", &R::role, readOptionalString), field("on", &R::on, readBoolOr, true));
    return fields;
}

const auto &notifyTeamFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = NotifyTeamInfo;
    static const auto fields
        = describe("NotifyTeamInfo", field("enabled", &R::enabled, readOptionalBool),
            field("channels", &R::channels, readOptionalStringList),
            field("message", &R::message, readOptionalString),
            field("recipients", &R::recipients, readRecordList<NotifyTeamRecipient>));
    return fields;
}

const auto &reviewRequestFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ReviewRequestInfo;
    static const auto fields
        = describe("ReviewRequestInfo", field("enabled", &R::enabled, readOptionalBool),
            field("delay_hours", &R::delayHours, readIntOr, qint64(24)),
            field("recipients", &R::recipients, readRecordList<EmailRecipient>));
    return fields;
}

const auto &updateFieldFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = UpdateFieldInfo;
    static const auto fields
        = describe("UpdateFieldInfo", field("field", &R::field, readOptionalString),
            field("value", &R::value, readPreviewAnyValue),
            field("label", &R::label, readPreviewFieldLabel));
    return fields;
}

const auto &sendContractFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SendContractInfo;
    static const auto fields
        = describe("SendContractInfo", field("enabled", &R::enabled, readOptionalBool),
            field("contract_template_id", &R::contractTemplateId, readOptionalString),
            field("contract_template_name", &R::contractTemplateName, readOptionalString),
            field("email_template_slug", &R::emailTemplateSlug, readOptionalString),
            field("recipients", &R::recipients, readRecordList<EmailRecipient>));
    return fields;
}

const auto &taskPreviewFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TaskPreviewInfo;
    static const auto fields
        = describe("TaskPreviewInfo", field("title", &R::title, readStringOr, u"Untitled task"_s),
            field("priority", &R::priority, readOptionalString),
            field("due_date", &R::dueDate, readOptionalString));
    return fields;
}

const auto &depositRequestFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DepositRequestInfo;
    static const auto fields
        = describe("DepositRequestInfo", field("amount", &R::amount, readDoubleOr, 0.0),
            field("quote_number", &R::quoteNumber, readOptionalString),
            field("notify_client", &R::notifyClient, readBoolOr, true),
            field("client_email", &R::clientEmail, readOptionalString));
    return fields;
}

const auto &quoteInfoFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteInfo;
    static const auto fields
        = describe("QuoteInfo", field("has_quote", &R::hasQuote, readBoolOr, false),
            field("quote_number", &R::quoteNumber, readOptionalString),
            field("quote_total", &R::quoteTotal, readPreviewLenientNumber),
            field("quote_status", &R::quoteStatus, readOptionalString));
    return fields;
}

const auto &stageTransitionPreviewFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = StageTransitionPreview;
    static const auto fields = describe("StageTransitionPreview",
        field(
            "email_notification", &R::emailNotification, readOptionalRecord<EmailNotificationInfo>),
        field("send_email", &R::sendEmail, readOptionalRecord<SendEmailInfo>),
        field("notify_team", &R::notifyTeam, readOptionalRecord<NotifyTeamInfo>),
        field("scheduled_activities", &R::scheduledActivities, readRecordList<ActivityPreviewItem>),
        field("review_request", &R::reviewRequest, readOptionalRecord<ReviewRequestInfo>),
        field("update_fields", &R::updateFields, readRecordList<UpdateFieldInfo>),
        field("send_contract", &R::sendContract, readOptionalRecord<SendContractInfo>),
        field("tasks", &R::tasks, readRecordList<TaskPreviewInfo>),
        field("deposit_request", &R::depositRequest, readOptionalRecord<DepositRequestInfo>),
        field("quote_info", &R::quoteInfo, readOptionalRecord<QuoteInfo>));
    return fields;
}

template <typename Table>
auto readPreviewObject(const PreviewJson &json, const char *what, const Table &table)
{
    jsonio::requireObject(json, what);
    return recordfields::readFields(json, table);
}

} // namespace

EmailRecipient EmailRecipient::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "email recipient", emailRecipientFields());
}

EmailNotificationInfo EmailNotificationInfo::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "email notification", emailNotificationFields());
}

SendEmailInfo SendEmailInfo::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "send email", sendEmailFields());
}

NotifyTeamRecipient NotifyTeamRecipient::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "notify team recipient", notifyTeamRecipientFields());
}

NotifyTeamInfo NotifyTeamInfo::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "notify team", notifyTeamFields());
}

ReviewRequestInfo ReviewRequestInfo::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "review request", reviewRequestFields());
}

UpdateFieldInfo UpdateFieldInfo::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "update field", updateFieldFields());
}

SendContractInfo SendContractInfo::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "send contract", sendContractFields());
}

TaskPreviewInfo TaskPreviewInfo::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "task preview", taskPreviewFields());
}

DepositRequestInfo DepositRequestInfo::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "deposit request", depositRequestFields());
}

QuoteInfo QuoteInfo::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "quote info", quoteInfoFields());
}

StageTransitionPreview StageTransitionPreview::fromJson(const nlohmann::ordered_json &json)
{
    return readPreviewObject(json, "stage transition preview", stageTransitionPreviewFields());
}
