/*
 * Converts the e-mail settings reply between JSON and plain structs. Each record has one field
 * table that pairs a JSON key with a member and a reader, and both fromJson and toJson run over
 * it, so a key is spelled in one place. The tables nest: the response reads `settings` and
 * `defaults` as EmailSettings, which in turn reads its social links. TextMap has hand-written
 * conversion because its keys are not known in advance, and its fromJson serves as a reader inside
 * the tables.
 */
#include "data/models/messaging/email_settings.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &socialLinksFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SocialLinks;
    static const auto fields
        = describe("SocialLinks", field("facebook", &R::facebook, readOptionalString),
            field("instagram", &R::instagram, readOptionalString),
            field("linkedin", &R::linkedin, readOptionalString),
            field("twitter", &R::twitter, readOptionalString));
    return fields;
}

const auto &emailSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = EmailSettings;
    // Supplies the fallback colours and the reply mode, so those texts are kept only in the
    // struct's member initialisers. It must be declared before `fields`, whose initialiser reads
    // it. The logo size and the two flags are given as literals below, so changing one of those
    // defaults means changing the header too.
    static const R defaults;
    static const auto fields
        = describe("EmailSettings", field("header_logo_url", &R::headerLogoUrl, readOptionalString),
            field("header_logo_size", &R::headerLogoSize, readIntOr, 50),
            field("header_background_color", &R::headerBackgroundColor, readStringOr,
                defaults.headerBackgroundColor),
            field("header_text_color", &R::headerTextColor, readStringOr, defaults.headerTextColor),
            field("footer_company_name", &R::footerCompanyName, readOptionalString),
            field("footer_address", &R::footerAddress, readOptionalString),
            field("footer_phone", &R::footerPhone, readOptionalString),
            field("footer_email", &R::footerEmail, readOptionalString),
            field("footer_website", &R::footerWebsite, readOptionalString),
            field("footer_text", &R::footerText, readOptionalString),
            field("footer_social_links", &R::footerSocialLinks, readOptionalRecord<SocialLinks>),
            field("button_background_color", &R::buttonBackgroundColor, readStringOr,
                defaults.buttonBackgroundColor),
            field("button_text_color", &R::buttonTextColor, readStringOr, defaults.buttonTextColor),
            field("custom_css", &R::customCss, readOptionalString),
            field("send_from_mailbox", &R::sendFromMailbox, readBoolOr, false),
            field("default_mail_account_id", &R::defaultMailAccountId, readOptionalString),
            field("force_own_mailbox", &R::forceOwnMailbox, readBoolOr, false),
            field("mail_routing", &R::mailRouting, TextMap::fromJson),
            field("reply_to_mode", &R::replyToMode, readStringOr, defaults.replyToMode),
            field("reply_to_email", &R::replyToEmail, readOptionalString),
            field("reply_to_routing", &R::replyToRouting, TextMap::fromJson));
    return fields;
}

const auto &smtpSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SmtpSettings;
    // The fallbacks 587 and "tls" repeat the member initialisers of SmtpSettings. Change them
    // together, or a default-built record and one read from a sparse reply will differ.
    static const auto fields
        = describe("SmtpSettings", field("configured", &R::configured, readBoolOr, false),
            field("host", &R::host, readOptionalString), field("port", &R::port, readIntOr, 587),
            field("encryption", &R::encryption, readStringOr, u"tls"_s),
            field("username", &R::username, readOptionalString),
            field("from_email", &R::fromEmail, readOptionalString),
            field("from_name", &R::fromName, readOptionalString));
    return fields;
}

const auto &emailSettingsResponseFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = EmailSettingsResponse;
    // `settings` and `defaults` are read with the same record type, so the same fallbacks fill
    // gaps in both. `smtp` is optional, which keeps a reply without a server apart from one whose
    // server has `configured` set to false.
    static const auto fields = describe("EmailSettingsResponse",
        field("settings", &R::settings, readRecord<EmailSettings>),
        field("defaults", &R::defaults, readRecord<EmailSettings>),
        field("has_custom_settings", &R::hasCustomSettings, readBoolOr, false),
        field("available_variables", &R::availableVariables, TextMap::fromJson),
        field("email_logo_url", &R::emailLogoUrl, readOptionalString),
        field("smtp", &R::smtp, readOptionalRecord<SmtpSettings>));
    return fields;
}

} // namespace

TextMap TextMap::fromJson(const Json &object, std::string_view key)
{
    TextMap map;
    const Json *value = jsonio::find(object, key);
    // A missing key is an empty map, not a failure, so the routing maps may be left out of a
    // reply.
    if (!value)
        return map;
    if (!value->is_object())
        jsonio::failType(key, "an object");
    for (const auto &[entryKey, text] : value->items()) {
        // One value of another kind rejects the whole map: {"a": "x", "b": 3} fails and does not
        // yield just "a".
        if (!text.is_string())
            jsonio::failType(key, "a map of texts");
        // The JSON type keeps insertion order, so appending preserves the order of the reply.
        map._entries.append({ QString::fromStdString(entryKey), text.get<QString>() });
    }
    return map;
}

Json TextMap::toJson() const
{
    // Starting from an explicit object makes an empty map write {}; a default-built Json would
    // write null.
    Json json = Json::object();
    for (const auto &[key, text] : _entries)
        json[key.toStdString()] = text;
    return json;
}

std::optional<QString> TextMap::value(QStringView key) const
{
    // A linear search that stops at the first match. Absence is nullopt, so a key that holds an
    // empty text is still found.
    for (const auto &[entryKey, text] : _entries) {
        if (entryKey == key)
            return text;
    }
    return std::nullopt;
}

bool TextMap::operator==(const TextMap &other) const
{
    // The walk below covers only this map's entries, so without the size check {a: 1} would equal
    // {a: 1, b: 2}.
    if (_entries.size() != other._entries.size())
        return false;
    // Each key is looked up in the other map, so position does not matter. A missing key gives
    // nullopt, which equals no text, not even an empty one. The comparison relies on keys being
    // unique within a map.
    return std::all_of(_entries.begin(), _entries.end(),
        [&](const auto &entry) { return other.value(entry.first) == entry.second; });
}

SocialLinks SocialLinks::fromJson(const Json &json)
{
    jsonio::requireObject(json, "footer_social_links");
    return recordfields::readFields(json, socialLinksFields());
}

Json SocialLinks::toJson() const
{
    return recordfields::writeFields(*this, socialLinksFields());
}

EmailSettings EmailSettings::fromJson(const Json &json)
{
    // Checked before the table runs, because the field readers look up keys in an object.
    jsonio::requireObject(json, "settings");
    return recordfields::readFields(json, emailSettingsFields());
}

Json EmailSettings::toJson() const
{
    return recordfields::writeFields(*this, emailSettingsFields());
}

EmailSettings EmailSettings::copyWith(const std::function<void(EmailSettings &)> &edit) const
{
    return recordfields::copyWith(*this, edit, emailSettingsFields());
}

SmtpSettings SmtpSettings::fromJson(const Json &json)
{
    jsonio::requireObject(json, "smtp");
    return recordfields::readFields(json, smtpSettingsFields());
}

Json SmtpSettings::toJson() const
{
    return recordfields::writeFields(*this, smtpSettingsFields());
}

QString SmtpSettings::toText() const
{
    // Built from the same table as the JSON, so an entry added there reaches this text as well.
    return recordfields::textFields(*this, smtpSettingsFields());
}

EmailSettingsResponse EmailSettingsResponse::fromJson(const Json &json)
{
    jsonio::requireObject(json, "e-mail settings");
    return recordfields::readFields(json, emailSettingsResponseFields());
}

Json EmailSettingsResponse::toJson() const
{
    return recordfields::writeFields(*this, emailSettingsResponseFields());
}
