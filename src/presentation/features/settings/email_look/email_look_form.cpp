/*
 * Converts between stored email settings and the plain fields of two forms, one for the look of
 * emails and one for the mail server. For optional texts, fill() turns absent values into empty
 * text, and toSettings() turns empty text back into absent values. Links and addresses that fail
 * their check are left out by toSettings() without a message, so emailLookSaveFault() has to be
 * asked first if the user is to learn of them. Both apply the same checks.
 */
#include "presentation/features/settings/email_look/email_look_form.h"

#include "core/utils/email_rule.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"

#include <QColor>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

std::optional<QString> lookTextOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// An empty field and a faulty link both come out as absent: isWebLink() accepts empty text, which
// lookTextOrNone() then drops.
std::optional<QString> checkedLink(const QString &text)
{
    return isWebLink(text) ? lookTextOrNone(text) : std::nullopt;
}

std::optional<QString> checkedAddress(const QString &text)
{
    return isEmailAddress(text) ? lookTextOrNone(text) : std::nullopt;
}

// Text that cannot be read as a colour leaves the field's present value in place.
void fillColour(QString &field, const QString &stored)
{
    if (const std::optional<QString> colour = opaqueColourText(stored))
        field = *colour;
}

} // namespace

QString colourText(QRgb colour)
{
    // QColor built from a QRgb ignores the alpha byte, so 0x80ff8a00 gives "#FF8A00".
    return QColor(colour).name(QColor::HexRgb).toUpper();
}

bool isWebLink(const QString &text)
{
    if (text.isEmpty())
        return true;
    const QUrl url(text, QUrl::StrictMode);
    // Scheme and host are both needed: "example.com" fails for its missing scheme, "https:" for
    // its missing host.
    return url.isValid() && (url.scheme() == u"http"_s || url.scheme() == u"https"_s)
        && !url.host().isEmpty();
}

std::optional<QString> opaqueColourText(const QString &text)
{
    // Six hex digits, or eight of which the first two, the alpha, are dropped: "#80ff8a00" and
    // "ff8a00" both give "#FF8A00", while "#fff" does not match.
    static const QRegularExpression hex(u"^(?:[0-9A-Fa-f]{2})?([0-9A-Fa-f]{6})$"_s);
    const QRegularExpressionMatch match = hex.match(QString(text).remove(u'#'));
    if (!match.hasMatch())
        return std::nullopt;
    return u"#"_s + match.captured(1).toUpper();
}

void EmailLookForm::fill(const EmailSettings &settings)
{
    footerCompanyName = settings.footerCompanyName.value_or(QString());
    footerAddress = settings.footerAddress.value_or(QString());
    footerPhone = settings.footerPhone.value_or(QString());
    footerEmail = settings.footerEmail.value_or(QString());
    footerWebsite = settings.footerWebsite.value_or(QString());
    footerText = settings.footerText.value_or(QString());
    // Without stored links the four fields keep what they hold.
    if (const auto &links = settings.footerSocialLinks) {
        facebook = links->facebook.value_or(QString());
        instagram = links->instagram.value_or(QString());
        linkedin = links->linkedin.value_or(QString());
        twitter = links->twitter.value_or(QString());
    }
    fillColour(headerBackgroundColor, settings.headerBackgroundColor);
    fillColour(headerTextColor, settings.headerTextColor);
    fillColour(buttonBackgroundColor, settings.buttonBackgroundColor);
    fillColour(buttonTextColor, settings.buttonTextColor);
    logoSize = int(settings.headerLogoSize);
    sendFromMailbox = settings.sendFromMailbox;
    forceOwnMailbox = settings.forceOwnMailbox;
    defaultMailAccountId = settings.defaultMailAccountId;
    mailRouting = settings.mailRouting;
    replyToRouting = settings.replyToRouting;
    replyToMode = settings.replyToMode;
    replyToEmail = settings.replyToEmail.value_or(QString());
}

EmailSettings EmailLookForm::toSettings() const
{
    EmailSettings settings;
    settings.headerLogoSize = logoSize;
    settings.headerBackgroundColor = headerBackgroundColor;
    settings.headerTextColor = headerTextColor;
    settings.buttonBackgroundColor = buttonBackgroundColor;
    settings.buttonTextColor = buttonTextColor;
    settings.footerCompanyName = lookTextOrNone(footerCompanyName);
    settings.footerAddress = lookTextOrNone(footerAddress);
    settings.footerPhone = lookTextOrNone(footerPhone);
    settings.footerEmail = checkedAddress(footerEmail);
    settings.footerWebsite = checkedLink(footerWebsite);
    settings.footerText = lookTextOrNone(footerText);
    // Set even when all four links are absent.
    settings.footerSocialLinks = SocialLinks { checkedLink(facebook), checkedLink(instagram),
        checkedLink(linkedin), checkedLink(twitter) };
    settings.replyToMode = replyToMode;
    // In any other mode the typed address is not saved. emailLookSaveFault() skips it on the same
    // condition, and the two must agree.
    if (replyToMode == u"custom"_s)
        settings.replyToEmail = checkedAddress(replyToEmail);
    settings.sendFromMailbox = sendFromMailbox;
    settings.forceOwnMailbox = forceOwnMailbox;
    settings.defaultMailAccountId = defaultMailAccountId;
    settings.mailRouting = mailRouting;
    settings.replyToRouting = replyToRouting;
    return settings;
}

// Returns the first fault found, links before addresses; an empty text means none was found.
QString emailLookSaveFault(const AppLocalizations &l10n, const EmailLookForm &form)
{
    // The networks' names are the same in every language.
    const std::pair<QString, const QString *> links[] { { u"Facebook"_s, &form.facebook },
        { u"Instagram"_s, &form.instagram }, { u"LinkedIn"_s, &form.linkedin },
        { u"X (Twitter)"_s, &form.twitter }, { u"Website"_s, &form.footerWebsite } };
    for (const auto &[name, text] : links) {
        if (!isWebLink(*text))
            return name + u": "_s + texts::invalidUrl(l10n);
    }
    const bool customReplyTo = form.replyToMode == u"custom"_s;
    // The null entry stands for a reply address that will not be saved and so must not block
    // saving.
    for (const QString *text :
        { &form.footerEmail, customReplyTo ? &form.replyToEmail : nullptr }) {
        if (text && !text->isEmpty() && !isEmailAddress(*text))
            return texts::pleaseEnterValidEmail(l10n);
    }
    return {};
}

// The password field is not touched here and keeps what it held.
void MailServerForm::fill(const SmtpSettings &server)
{
    host = server.host.value_or(QString());
    port = QString::number(server.port);
    security = server.encryption;
    username = server.username.value_or(QString());
    fromEmail = server.fromEmail.value_or(QString());
    fromName = server.fromName.value_or(QString());
}

// Spaces alone count as empty, in line with the trimming in body(). Port, password and sender name
// are not required.
bool MailServerForm::complete() const
{
    return !host.trimmed().isEmpty() && !username.trimmed().isEmpty()
        && !fromEmail.trimmed().isEmpty();
}

Json MailServerForm::body() const
{
    bool isNumber = false;
    // " 465 " is read as 465; empty text or "abc" is no number and gives 587 below.
    const int typedPort = port.trimmed().toInt(&isNumber);
    // The password goes out untrimmed, since spaces can be part of it.
    return Json { { "host", host.trimmed().toStdString() }, { "port", isNumber ? typedPort : 587 },
        { "encryption", security.toStdString() }, { "username", username.trimmed().toStdString() },
        { "password", password.toStdString() }, { "from_email", fromEmail.trimmed().toStdString() },
        { "from_name", fromName.trimmed().toStdString() } };
}
