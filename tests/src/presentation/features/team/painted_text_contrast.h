#pragma once

// The contrast check for texts a widget paints itself, which the label walk cannot see: each
// text's box is judged on the rendered pixels, the pixel that stands out most against the colour
// painted most in the box.

#include "support/text_contrast.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace teamtest {

struct PaintedText {
    QString name;
    QRect box;
};

/// The texts below 4.5:1, each with its name and the ratio found; boxes outside the picture and
/// empty ones are left out.
inline QStringList unreadablePaintedTexts(const QImage &picture, const QList<PaintedText> &texts)
{
    QStringList unreadable;
    for (const PaintedText &text : texts) {
        const QRect box = text.box & picture.rect();
        if (box.isEmpty())
            continue;
        QHash<QRgb, int> counts;
        QRgb background = 0;
        int most = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y) | 0xFF000000u;
                if (const int count = ++counts[pixel]; count > most) {
                    most = count;
                    background = pixel;
                }
            }
        }
        double best = 1.0;
        for (auto each = counts.cbegin(); each != counts.cend(); ++each)
            best = std::max(best, testsupport::contrastRatio(each.key(), background));
        if (best < 4.5)
            unreadable.append(QStringLiteral("%1: %2").arg(text.name).arg(best, 0, 'f', 2));
    }
    return unreadable;
}

} // namespace teamtest
