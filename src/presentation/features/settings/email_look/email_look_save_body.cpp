/*
 * Builds the JSON object that a save sends by adding keys to an empty object one after another;
 * ordered_json keeps insertion order, so the order of the statements is the order of the keys. Two
 * small helpers decide whether a text goes in: one skips an absent optional, the other a text
 * equal to its default.
 */
#include "presentation/features/settings/email_look/email_look_save_body.h"

using Json = nlohmann::ordered_json;

namespace {

void putIfSet(Json &body, const char *key, const std::optional<QString> &value)
{
    // An optional that holds an empty text is still written, as an empty string; an absent one
    // drops the key.
    if (value)
        body[key] = value->toStdString();
}

void putIfNot(Json &body, const char *key, const QString &value, QStringView fallback)
{
    if (value != fallback)
        body[key] = value.toStdString();
}

} // namespace

Json emailLookSaveBody(const EmailSettings &settings)
{
    // Comparing with a freshly built look means a default changed in the model is followed here
    // without an edit.
    const EmailSettings defaults;
    Json body = Json::object();
    putIfSet(body, "header_logo_url", settings.headerLogoUrl);
    if (settings.headerLogoSize != defaults.headerLogoSize)
        body["header_logo_size"] = settings.headerLogoSize;
    putIfNot(body, "header_background_color", settings.headerBackgroundColor,
        defaults.headerBackgroundColor);
    putIfNot(body, "header_text_color", settings.headerTextColor, defaults.headerTextColor);
    putIfSet(body, "footer_company_name", settings.footerCompanyName);
    putIfSet(body, "footer_address", settings.footerAddress);
    putIfSet(body, "footer_phone", settings.footerPhone);
    putIfSet(body, "footer_email", settings.footerEmail);
    putIfSet(body, "footer_website", settings.footerWebsite);
    putIfSet(body, "footer_text", settings.footerText);
    if (settings.footerSocialLinks)
        body["footer_social_links"] = settings.footerSocialLinks->toJson();
    putIfNot(body, "button_background_color", settings.buttonBackgroundColor,
        defaults.buttonBackgroundColor);
    putIfNot(body, "button_text_color", settings.buttonTextColor, defaults.buttonTextColor);
    putIfSet(body, "custom_css", settings.customCss);
    body["send_from_mailbox"] = settings.sendFromMailbox;
    body["force_own_mailbox"] = settings.forceOwnMailbox;
    body["mail_routing"] = settings.mailRouting.toJson();
    body["reply_to_routing"] = settings.replyToRouting.toJson();
    // Both branches are Json because the conditional needs one common type; Json() is null, so the
    // key stays in the body without an account.
    body["default_mail_account_id"] = settings.defaultMailAccountId
        ? Json(settings.defaultMailAccountId->toStdString())
        : Json();
    body["reply_to_mode"] = settings.replyToMode.toStdString();
    putIfSet(body, "reply_to_email", settings.replyToEmail);
    return body;
}
