#pragma once

#include "ui/map/map_geometry.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace ui {

/// Where a map's tiles come from: an address template with the placeholders {s} (subdomain),
/// {z}, {x}, {y} and {r} (high-density suffix, always empty), and an access key sent as the
/// query parameter "key". Only https addresses are used, or plain http to this machine's
/// loopback address (a local tile source).
class MapTileSource {
public:
    MapTileSource() = default;
    MapTileSource(QString urlTemplate, QString key);

    /// "https://{s}.<host>/<style>/{z}/{x}/{y}{r}.png"; no source when `host` is empty.
    [[nodiscard]] static MapTileSource hosted(
        const QString &host, const QString &style, QString key);

    [[nodiscard]] bool isUsable() const;
    /// The tile's address with the key; empty when the source is not usable.
    [[nodiscard]] QUrl urlFor(const TileId &tile) const;
    /// Names the tile in caches: the address without the key.
    [[nodiscard]] QString cacheKeyFor(const TileId &tile) const;
    [[nodiscard]] const QString &urlTemplate() const { return _urlTemplate; }

private:
    [[nodiscard]] QString fill(const TileId &tile) const;

    QString _urlTemplate;
    QString _key;
};

} // namespace ui
