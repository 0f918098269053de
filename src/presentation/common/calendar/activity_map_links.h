#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QUrl>

// Links that open an activity's address in the outside map and navigation services. The address
// always travels as one encoded query value, so its commas, ampersands and number signs stay
// part of it.
[[nodiscard]] QUrl mapSearchLinkFor(const QString &address);
[[nodiscard]] QUrl directionsLinkFor(const QString &address);
[[nodiscard]] QUrl navigationAppLinkFor(const QString &address);

// Where a map of some points is centred and how far it is zoomed to show them all.
struct MapFit {
    double latitude = 0;
    double longitude = 0;
    int zoom = 14;

    bool operator==(const MapFit &) const = default;
};
// Points as (latitude, longitude); none gives the whole-world default.
[[nodiscard]] MapFit mapFitFor(const QList<QPointF> &points);
