#pragma once

#include "../domain/layout_fixtures.h"

#include "features/layout/domain/layout_document.h"
#include "features/layout/drawing/paint_to_png.h"

#include <QColor>
#include <QImage>
#include <QPointF>

#include <cmath>

namespace layout::testing_support {

inline LayoutDocument documentOf(QList<LayoutWall> walls, QList<BoxPlacement> boxes,
    QList<FreestandingRun> runs = {}, std::optional<QString> wallColorHex = std::nullopt)
{
    return LayoutDocument(LayoutDocument::Fields { .walls = std::move(walls),
        .placements = std::move(boxes),
        .runs = std::move(runs),
        .wallColorHex = std::move(wallColorHex) });
}

// One wall of 12 ft with three base boxes and two wall boxes above them.
inline LayoutDocument straightKitchen()
{
    return documentOf({ wallOf(QStringLiteral("w1"), 144) },
        { baseBox(QStringLiteral("b1"), QStringLiteral("w1"), 0, 24),
            baseBox(QStringLiteral("b2"), QStringLiteral("w1"), 24, 30),
            baseBox(QStringLiteral("b3"), QStringLiteral("w1"), 54, 36),
            wallBox(QStringLiteral("u1"), QStringLiteral("w1"), 0, 30),
            wallBox(QStringLiteral("u2"), QStringLiteral("w1"), 30, 30) });
}

// Two walls with a blind corner box at the end of the first, returning 42 in on the second.
inline LayoutDocument blindCornerKitchen()
{
    return documentOf({ wallOf(QStringLiteral("w1"), 120), wallOf(QStringLiteral("w2"), 96) },
        { baseBox(QStringLiteral("b1"), QStringLiteral("w1"), 0, 36),
            with(baseBox(QStringLiteral("blind"), QStringLiteral("w1"), 84, 36),
                [](BoxPlacement &box) {
                    box.corner = CornerType::blind;
                    box.cornerReturnIn = 42.0;
                }),
            baseBox(QStringLiteral("b2"), QStringLiteral("w2"), 42, 30) });
}

// Three walls, an island in the middle and a peninsula off the third wall.
inline LayoutDocument islandKitchen(double islandY = 60)
{
    const FreestandingRun island = FreestandingRun::island(
        QStringLiteral("isl1"), 72, 12, 36, islandY, 0, 24, 0, QStringLiteral("#3A5A40"));
    const FreestandingRun peninsula
        = FreestandingRun::peninsula(true, QStringLiteral("pen1"), QStringLiteral("w3"), 48, 12);
    return documentOf({ wallOf(QStringLiteral("w1"), 144), wallOf(QStringLiteral("w2"), 144),
                          wallOf(QStringLiteral("w3"), 144) },
        { baseBox(QStringLiteral("b1"), QStringLiteral("w1"), 0, 36),
            baseBox(QStringLiteral("b2"), QStringLiteral("w2"), 30, 36),
            baseBox(QStringLiteral("i1"), island.sideId(RunSide::work), 0, 36) },
        { island, peninsula });
}

inline WallOpening openingOf(
    const QString &type, const QString &id, double offset, double width, double height, double sill)
{
    return WallOpening { .id = id,
        .type = type,
        .offsetIn = offset,
        .widthIn = width,
        .heightIn = height,
        .sillIn = sill };
}

// A wall with a window and a door, a range under a hood, a dishwasher and a refrigerator.
inline LayoutDocument applianceKitchen()
{
    const QString w = QStringLiteral("w1");
    return documentOf(
        { wallOf(w, 168,
            { openingOf(QStringLiteral("window"), QStringLiteral("o1"), 60, 36, 36, 42),
                openingOf(QStringLiteral("door"), QStringLiteral("o2"), 130, 32, 80, 0) }) },
        { BoxPlacement::makeAppliance(
              QStringLiteral("range"), QStringLiteral("a1"), w, 0, 0, 30, 36, 25),
            BoxPlacement::makeAppliance(
                QStringLiteral("hood"), QStringLiteral("a2"), w, 0, 66, 30, 18, 20),
            BoxPlacement::makeAppliance(
                QStringLiteral("dishwasher"), QStringLiteral("a3"), w, 30, 0, 24, 34.5, 24),
            baseBox(QStringLiteral("b1"), w, 54, 36),
            BoxPlacement::makeAppliance(
                QStringLiteral("refrigerator"), QStringLiteral("a4"), w, 96, 0, 30, 70, 30) });
}

// The colour of the device pixel under a logical point of a picture painted at a ratio.
inline QColor probe(const QImage &image, QPointF logical, double ratio)
{
    return image.pixelColor(static_cast<int>(std::floor(logical.x() * ratio)),
        static_cast<int>(std::floor(logical.y() * ratio)));
}

inline bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// How many device pixels of the area are near the colour.
inline int countNear(const QImage &image, const QColor &color, QRect area, int tolerance)
{
    area &= image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += near(image.pixelColor(x, y), color, tolerance) ? 1 : 0;
    }
    return count;
}

// The device pixels under a logical rectangle of a picture painted at a ratio.
inline QRect devicePixels(const QRectF &logical, double ratio)
{
    return QRect(QPoint(int(logical.left() * ratio), int(logical.top() * ratio)),
        QPoint(int(logical.right() * ratio) - 1, int(logical.bottom() * ratio) - 1));
}

} // namespace layout::testing_support
