/*
 * Turns an address template and a tile number into the address to fetch and the name to cache it
 * under. Both come from the same filling of the placeholders; the access key is added to the fetch
 * address alone. An address is handed out only after the template passes the scheme and host
 * check.
 */
#include "ui/map/map_tile_source.h"

#include <QHostAddress>
#include <QUrlQuery>

#include <array>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

constexpr std::array<QStringView, 4> kSubdomains { u"a", u"b", u"c", u"d" };

bool isLoopback(const QString &host)
{
    if (host == u"localhost"_s)
        return true;
    // Parses numeric addresses without a name lookup; any other host name gives a null address.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

MapTileSource::MapTileSource(QString urlTemplate, QString key)
    : _urlTemplate(std::move(urlTemplate))
    , _key(std::move(key))
{ }

MapTileSource MapTileSource::hosted(const QString &host, const QString &style, QString key)
{
    if (host.isEmpty())
        return {};
    return { u"https://{s}."_s + host + u'/' + style + u"/{z}/{x}/{y}{r}.png"_s, std::move(key) };
}

bool MapTileSource::isUsable() const
{
    if (_urlTemplate.isEmpty())
        return false;
    // Tile 0/0/0 fills the placeholders, so a real address is checked, not the bare template.
    const QUrl url(fill({}), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return url.scheme() == u"https"_s || (url.scheme() == u"http"_s && isLoopback(url.host()));
}

QUrl MapTileSource::urlFor(const TileId &tile) const
{
    if (!isUsable())
        return {};
    QUrl url(fill(tile));
    if (!_key.isEmpty()) {
        QUrlQuery query(url);
        // Encoded beforehand because QUrlQuery leaves a plus sign as it is, which servers often
        // read as a space.
        query.addQueryItem(u"key"_s, QString::fromLatin1(QUrl::toPercentEncoding(_key)));
        url.setQuery(query);
    }
    return url;
}

QString MapTileSource::cacheKeyFor(const TileId &tile) const
{
    return fill(tile);
}

QString MapTileSource::fill(const TileId &tile) const
{
    // Depends on the tile alone, so its cache key stays the same: x 3, y 2 gives 5 % 4 = 1,
    // subdomain b.
    const QStringView subdomain = kSubdomains[size_t(tile.x + tile.y) % kSubdomains.size()];
    QString url = _urlTemplate;
    url.replace(u"{s}"_s, subdomain.toString());
    url.replace(u"{z}"_s, QString::number(tile.z));
    url.replace(u"{x}"_s, QString::number(tile.x));
    url.replace(u"{y}"_s, QString::number(tile.y));
    url.replace(u"{r}"_s, QString());
    return url;
}

} // namespace ui
