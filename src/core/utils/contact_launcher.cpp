/*
 * Builds mailto, telephone and WhatsApp links from plain text and hands links to the launcher. The
 * builders percent-encode the variable parts first and then parse the whole with
 * QUrl::fromEncoded(), so that the escapes are kept as written. Building a link opens nothing;
 * that takes a separate call to launchContactUri().
 */
#include "core/utils/contact_launcher.h"

#include "core/config/outside_services.h"

#include "plugins/url_launcher.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace contactlauncher {
namespace {

// What a URI component keeps unencoded besides letters, digits and "-._~".
const QByteArray kComponentKeeps = "!*'()";

QString encodeComponent(const QString &text)
{
    // The encoding works on UTF-8 bytes and yields ASCII only, so Latin-1 loses nothing. "&"
    // becomes "%26", which keeps a message from starting another query field.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, kComponentKeeps));
}

QString countryCodeOf(const QString &hint)
{
    // Keys are in upper case because the hint is trimmed and upper-cased before the lookup: "
    // brasil " finds 55. An unknown or empty hint gives an empty code, which whatsappDigits()
    // takes as no hint.
    static const QHash<QString, QString> codes {
        { u"US"_s, u"1"_s },
        { u"USA"_s, u"1"_s },
        { u"UNITED STATES"_s, u"1"_s },
        { u"ESTADOS UNIDOS"_s, u"1"_s },
        { u"CA"_s, u"1"_s },
        { u"CANADA"_s, u"1"_s },
        { u"CANADÁ"_s, u"1"_s },
        { u"BR"_s, u"55"_s },
        { u"BRAZIL"_s, u"55"_s },
        { u"BRASIL"_s, u"55"_s },
        { u"ES"_s, u"34"_s },
        { u"SPAIN"_s, u"34"_s },
        { u"ESPAÑA"_s, u"34"_s },
        { u"ESPANHA"_s, u"34"_s },
        { u"IT"_s, u"39"_s },
        { u"ITALY"_s, u"39"_s },
        { u"ITALIA"_s, u"39"_s },
        { u"ITÁLIA"_s, u"39"_s },
        { u"MX"_s, u"52"_s },
        { u"MEXICO"_s, u"52"_s },
        { u"MÉXICO"_s, u"52"_s },
        { u"PT"_s, u"351"_s },
        { u"PORTUGAL"_s, u"351"_s },
    };
    return codes.value(hint.trimmed().toUpper());
}

} // namespace
} // namespace contactlauncher

bool launchContactUri(plugins::UrlLauncher *launcher, const QUrl &uri)
{
    if (!launcher || !launcher->canLaunch(uri))
        return false;
    return launcher->launch(uri);
}

QUrl buildMailtoUri(
    const QString &email, const std::optional<QString> &subject, const std::optional<QString> &body)
{
    using contactlauncher::encodeComponent;
    QString text
        = u"mailto:"_s + QString::fromLatin1(QUrl::toPercentEncoding(email.trimmed(), "@"));
    QStringList fields;
    if (subject)
        fields.append(u"subject="_s + encodeComponent(*subject));
    if (body)
        fields.append(u"body="_s + encodeComponent(*body));
    // The "?" is added only when a field exists; a subject that is given but empty still counts
    // and yields "subject=".
    if (!fields.isEmpty())
        text += u'?' + fields.join(u'&');
    return QUrl::fromEncoded(text.toLatin1(), QUrl::StrictMode);
}

QUrl buildTelephoneUri(const QString &phone)
{
    return QUrl::fromEncoded("tel:" + QUrl::toPercentEncoding(phone.trimmed(), "+"));
}

QString whatsappDigits(const QString &phone, const std::optional<QString> &countryHint)
{
    static const QRegularExpression nonDigit(u"[^0-9]"_s);
    const QString trimmed = phone.trimmed();
    const QString digits = QString(trimmed).remove(nonDigit);
    // The plus is looked for in the trimmed text, since `digits` has already lost it. Such a
    // number carries its own country code, so the hint is ignored.
    if (trimmed.startsWith(u'+'))
        return digits;
    const QString code = contactlauncher::countryCodeOf(countryHint.value_or(QString()));
    // "(11) 2345" with the hint "BR" becomes "55112345"; "55 11 2345" stays "55112345".
    if (!code.isEmpty() && !digits.startsWith(code))
        return code + digits;
    return digits;
}

QUrl buildWhatsappUri(
    const QString &phone, const QString &message, const std::optional<QString> &countryHint)
{
    const QString text = OutsideServices::whatsappChatAddress() + whatsappDigits(phone, countryHint)
        + u"?text="_s + contactlauncher::encodeComponent(message);
    return QUrl::fromEncoded(text.toUtf8(), QUrl::StrictMode);
}

QUrl buildSupportWhatsappUri(const QString &message)
{
    return buildWhatsappUri(OutsideServices::supportWhatsappNumber(), message);
}
