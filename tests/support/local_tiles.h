#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

class ScriptedServer;

/// A 256-pixel PNG map tile showing its own z/x/y on a checked ground, so maps draw without
/// the network and a picture shows which tile went where.
[[nodiscard]] QByteArray localTilePng(int z, int x, int y);

/// Scripts `server` to answer GET `<prefix>/z/x/y.png` with the local tile for every tile of
/// zoom `z` in the given column and row ranges.
void scriptLocalTiles(ScriptedServer &server, const QString &prefix, int z, int firstX, int lastX,
    int firstY, int lastY);

} // namespace testsupport
