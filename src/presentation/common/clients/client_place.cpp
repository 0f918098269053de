/*
 * Turns a client's optional address fields into text for display and for the clipboard, and a
 * coordinate pair into a map search link. The text forms build on clientAddressLines, so the order
 * of the parts is decided there alone.
 */
#include "presentation/common/clients/client_place.h"

#include "data/models/clients/client.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool addressPartGiven(const std::optional<QString> &part)
{
    return part && !part->isEmpty();
}

/// The shortest digits that read back as the same number, with ".0" after a whole one.
QString shortestCoordinate(double value)
{
    // 52 is first written as "52" and becomes "52.0", while 13.4 stays as it is. Exponent forms,
    // infinity and NaN get no suffix, since ".0" would spoil them.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

} // namespace

QStringList clientAddressLines(const Client &client)
{
    QStringList lines;
    if (addressPartGiven(client.address))
        lines.append(*client.address);
    if (addressPartGiven(client.addressLine2))
        lines.append(*client.addressLine2);
    // City and state share one line; if just one of them is given it stands there without a comma.
    QStringList place;
    if (addressPartGiven(client.city))
        place.append(*client.city);
    if (addressPartGiven(client.state))
        place.append(*client.state);
    if (!place.isEmpty())
        lines.append(place.join(u", "_s));
    if (addressPartGiven(client.zipCode))
        lines.append(*client.zipCode);
    if (addressPartGiven(client.country))
        lines.append(*client.country);
    return lines;
}

bool clientHasAddress(const Client &client)
{
    // Narrower than having address lines: a client with only a country or postal code yields lines
    // but counts as having no address.
    return addressPartGiven(client.address) || addressPartGiven(client.city);
}

QString clientAddressText(const Client &client)
{
    return clientAddressLines(client).join(u'\n');
}

QString clientAddressCopyText(const Client &client)
{
    return addressPartGiven(client.formattedAddress) ? *client.formattedAddress
                                                     : clientAddressText(client);
}

QUrl clientMapSearchLink(double latitude, double longitude)
{
    // Latitude goes first, then longitude: 52 and 13.4 end the link with "52.0,13.4".
    return QUrl(u"https://www.google.com/maps/search/?api=1&query="_s + shortestCoordinate(latitude)
        + u',' + shortestCoordinate(longitude));
}
