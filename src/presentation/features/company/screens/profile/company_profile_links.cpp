/*
 * Derives display texts and outgoing links from a company's details. The phone, SMS and WhatsApp
 * links all go through `cleanedPhoneNumber()`, so separators typed into a number never reach a
 * link.
 */
#include "presentation/features/company/screens/profile/company_profile_links.h"

#include "core/config/outside_services.h"

#include <QStringList>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

QString companyDisplayName(const Company &company)
{
    return company.tradeName.value_or(company.name);
}

// With the city missing, "1 Main St", "TX" and "75001" give "1 Main St, TX, 75001", with no
// doubled comma.
QString companyDisplayAddress(const Company &company)
{
    QStringList parts;
    for (const auto &part : { company.address, company.city, company.state, company.zipCode }) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    return parts.join(u", "_s);
}

// "+1 (555) 010-2345" becomes "+15550102345".
QString cleanedPhoneNumber(const QString &number)
{
    QString cleaned;
    for (const QChar c : number) {
        if (c.isDigit() || c == u'+')
            cleaned += c;
    }
    return cleaned;
}

std::optional<QUrl> websiteLink(const QString &website)
{
    const bool hasScheme = website.startsWith(u"http://"_s) || website.startsWith(u"https://"_s);
    const QUrl url(hasScheme ? website : u"https://"_s + website, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s))
        return std::nullopt;
    return url;
}

std::optional<QString> whatsappSource(const Company &company)
{
    return company.whatsapp ? company.whatsapp : company.phone;
}

QUrl whatsappChatLink(const QString &number)
{
    // The chat address takes the number's digits alone.
    QString digits = cleanedPhoneNumber(number);
    digits.remove(u'+');
    return QUrl(OutsideServices::whatsappChatAddress() + digits);
}

QUrl phoneCallLink(const QString &number)
{
    return QUrl(u"tel:"_s + cleanedPhoneNumber(number));
}

QUrl smsLink(const QString &number)
{
    return QUrl(u"sms:"_s + cleanedPhoneNumber(number));
}

// Fifteen significant digits keep the place exact. The default of six would shorten -122.419416 to
// -122.419, tens of metres away.
QUrl mapSearchLink(double latitude, double longitude)
{
    QUrl url(u"https://www.google.com/maps/search/"_s);
    QUrlQuery query;
    query.addQueryItem(u"api"_s, u"1"_s);
    query.addQueryItem(u"query"_s,
        QString::number(latitude, 'g', 15) + u',' + QString::number(longitude, 'g', 15));
    url.setQuery(query);
    return url;
}
