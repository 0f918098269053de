/*
 * Reads and writes the e-mail settings, the SMTP settings and the response that bundles them.
 * EmailSettingsResponse::fromJson is the outermost reader: it demands two full EmailSettings
 * records and treats the SMTP part as optional. TextMap serves the fields whose keys are not
 * fixed, keeping its entries in a list in the order they were read, yet comparing them without
 * regard to order.
 */
#include "data/models/email_settings.h"

#include "core/utils/json_io.h"
#include "core/utils/text_form.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

TextMap TextMap::fromJson(const Json &object, std::string_view key)
{
    TextMap map;
    // A missing key gives an empty map, whereas a value of the wrong shape is reported as a
    // failure. The code below relies on failType not returning.
    const Json *value = jsonio::find(object, key);
    if (!value)
        return map;
    if (!value->is_object())
        jsonio::failType(key, "an object");
    for (const auto &[entryKey, text] : value->items()) {
        // One entry that is not a string fails the whole map, so a routing never comes through
        // with part of its entries dropped.
        if (!text.is_string())
            jsonio::failType(key, "a map of texts");
        map._entries.append({ QString::fromStdString(entryKey), jsonio::toQString(text) });
    }
    return map;
}

Json TextMap::toJson() const
{
    // Starting from an object makes an empty map come out as {}; a default-constructed Json would
    // be null.
    Json json = Json::object();
    for (const auto &[key, text] : _entries)
        json[key.toStdString()] = text.toStdString();
    return json;
}

std::optional<QString> TextMap::value(QStringView key) const
{
    // A linear scan with an exact, case-sensitive match; the first hit wins. The optional result
    // lets callers tell a missing key from one whose text is empty.
    for (const auto &[entryKey, text] : _entries) {
        if (entryKey == key)
            return text;
    }
    return std::nullopt;
}

bool TextMap::operator==(const TextMap &other) const
{
    // The size check is needed because only this map's entries are looked up below: without it,
    // {a: 1} would equal {a: 1, b: 2}. The comparison also counts on keys being unique within a
    // map.
    if (_entries.size() != other._entries.size())
        return false;
    // A key missing from the other map gives nullopt, which never equals a text, not even an empty
    // one.
    return std::all_of(_entries.begin(), _entries.end(),
        [&](const auto &entry) { return other.value(entry.first) == entry.second; });
}

SocialLinks SocialLinks::fromJson(const Json &json)
{
    jsonio::requireObject(json, "footer_social_links");
    using namespace jsonio;
    return {
        .facebook = readOptionalString(json, "facebook"),
        .instagram = readOptionalString(json, "instagram"),
        .linkedin = readOptionalString(json, "linkedin"),
        .twitter = readOptionalString(json, "twitter"),
    };
}

Json SocialLinks::toJson() const
{
    return { { "facebook", write(facebook) }, { "instagram", write(instagram) },
        { "linkedin", write(linkedin) }, { "twitter", write(twitter) } };
}

EmailSettings EmailSettings::fromJson(const Json &json)
{
    jsonio::requireObject(json, "settings");
    using namespace jsonio;
    // A default-constructed record supplies the fallback colors and reply mode, so those values
    // are kept in the struct alone. It is unrelated to the "defaults" record that the backend
    // sends in EmailSettingsResponse.
    const EmailSettings defaults;
    // Absence is kept in different ways: missing footer_social_links leaves the optional unset,
    // while a missing mail_routing or reply_to_routing becomes an empty map. The logo size has its
    // fallback of 50 written here instead of taken from the default record.
    return {
        .headerLogoUrl = readOptionalString(json, "header_logo_url"),
        .headerLogoSize = readIntOr(json, "header_logo_size", 50),
        .headerBackgroundColor
        = readStringOr(json, "header_background_color", defaults.headerBackgroundColor),
        .headerTextColor = readStringOr(json, "header_text_color", defaults.headerTextColor),
        .footerCompanyName = readOptionalString(json, "footer_company_name"),
        .footerAddress = readOptionalString(json, "footer_address"),
        .footerPhone = readOptionalString(json, "footer_phone"),
        .footerEmail = readOptionalString(json, "footer_email"),
        .footerWebsite = readOptionalString(json, "footer_website"),
        .footerText = readOptionalString(json, "footer_text"),
        .footerSocialLinks = readOptionalRecord<SocialLinks>(json, "footer_social_links"),
        .buttonBackgroundColor
        = readStringOr(json, "button_background_color", defaults.buttonBackgroundColor),
        .buttonTextColor = readStringOr(json, "button_text_color", defaults.buttonTextColor),
        .customCss = readOptionalString(json, "custom_css"),
        .sendFromMailbox = readBoolOr(json, "send_from_mailbox", false),
        .defaultMailAccountId = readOptionalString(json, "default_mail_account_id"),
        .forceOwnMailbox = readBoolOr(json, "force_own_mailbox", false),
        .mailRouting = TextMap::fromJson(json, "mail_routing"),
        .replyToMode = readStringOr(json, "reply_to_mode", defaults.replyToMode),
        .replyToEmail = readOptionalString(json, "reply_to_email"),
        .replyToRouting = TextMap::fromJson(json, "reply_to_routing"),
    };
}

Json EmailSettings::toJson() const
{
    // The two routing maps are always written as objects, {} when empty, so a key that was missing
    // on reading is present after writing.
    return {
        { "header_logo_url", write(headerLogoUrl) },
        { "header_logo_size", headerLogoSize },
        { "header_background_color", write(headerBackgroundColor) },
        { "header_text_color", write(headerTextColor) },
        { "footer_company_name", write(footerCompanyName) },
        { "footer_address", write(footerAddress) },
        { "footer_phone", write(footerPhone) },
        { "footer_email", write(footerEmail) },
        { "footer_website", write(footerWebsite) },
        { "footer_text", write(footerText) },
        { "footer_social_links", write(footerSocialLinks) },
        { "button_background_color", write(buttonBackgroundColor) },
        { "button_text_color", write(buttonTextColor) },
        { "custom_css", write(customCss) },
        { "send_from_mailbox", sendFromMailbox },
        { "default_mail_account_id", write(defaultMailAccountId) },
        { "force_own_mailbox", forceOwnMailbox },
        { "mail_routing", mailRouting.toJson() },
        { "reply_to_mode", write(replyToMode) },
        { "reply_to_email", write(replyToEmail) },
        { "reply_to_routing", replyToRouting.toJson() },
    };
}

EmailSettings EmailSettings::copyWith(const Changes &changes) const
{
    // The copy starts from all current values, and the header logo is replaced only when changes
    // carries one; this object itself stays as it was.
    EmailSettings copy = *this;
    if (changes.headerLogoUrl)
        copy.headerLogoUrl = *changes.headerLogoUrl;
    return copy;
}

SmtpSettings SmtpSettings::fromJson(const Json &json)
{
    jsonio::requireObject(json, "smtp");
    using namespace jsonio;
    // An empty object gives configured false, port 587 and encryption "tls". A filled-in port or
    // encryption is therefore no sign that a server has been set up; configured is the field that
    // tells.
    return {
        .configured = readBoolOr(json, "configured", false),
        .host = readOptionalString(json, "host"),
        .port = readIntOr(json, "port", 587),
        .encryption = readStringOr(json, "encryption", u"tls"_s),
        .username = readOptionalString(json, "username"),
        .fromEmail = readOptionalString(json, "from_email"),
        .fromName = readOptionalString(json, "from_name"),
    };
}

Json SmtpSettings::toJson() const
{
    return {
        { "configured", configured },
        { "host", write(host) },
        { "port", port },
        { "encryption", write(encryption) },
        { "username", write(username) },
        { "from_email", write(fromEmail) },
        { "from_name", write(fromName) },
    };
}

QString SmtpSettings::toText() const
{
    return TextForm("SmtpSettings")
        .field("configured", configured)
        .field("host", host)
        .field("port", port)
        .field("encryption", encryption)
        .field("username", username)
        .field("fromEmail", fromEmail)
        .field("fromName", fromName)
        .toString();
}

EmailSettingsResponse EmailSettingsResponse::fromJson(const Json &json)
{
    jsonio::requireObject(json, "e-mail settings");
    using namespace jsonio;
    // Both records are mandatory, and the dereference after the check relies on failMissing not
    // returning. Passing the key to requireObject ties a wrong shape to "settings" or "defaults",
    // since EmailSettings::fromJson uses the name "settings" for either.
    const auto required = [&](const char *key) {
        const Json *value = find(json, key);
        if (!value)
            failMissing(key);
        return EmailSettings::fromJson(requireObject(*value, key));
    };
    // smtp stays unset when the response has none, which differs from an SMTP record that is
    // present with configured false.
    return {
        .settings = required("settings"),
        .defaults = required("defaults"),
        .hasCustomSettings = readBoolOr(json, "has_custom_settings", false),
        .availableVariables = TextMap::fromJson(json, "available_variables"),
        .emailLogoUrl = readOptionalString(json, "email_logo_url"),
        .smtp = readOptionalRecord<SmtpSettings>(json, "smtp"),
    };
}

Json EmailSettingsResponse::toJson() const
{
    return {
        { "settings", settings.toJson() },
        { "defaults", defaults.toJson() },
        { "has_custom_settings", hasCustomSettings },
        { "available_variables", availableVariables.toJson() },
        { "email_logo_url", write(emailLogoUrl) },
        { "smtp", write(smtp) },
    };
}
