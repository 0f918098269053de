/*
 * Gives out palette slots by hashing each id and stepping past slots already taken. Ids are
 * handled in sorted order, so the outcome depends on the set of ids and not on how the caller
 * lists them.
 */
#include "core/utils/person_colors.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace {

// Must equal the length of personPalette(), which is indexed with slots below this number.
constexpr int kSlots = 10;

// FNV-1a over the UTF-16 code units, kept to 31 bits after every step.
quint32 idHash(const QString &id)
{
    quint32 hash = 2166136261u & 0x7FFFFFFFu;
    for (const QChar unit : id) {
        hash = (hash ^ unit.unicode()) & 0x7FFFFFFFu;
        hash = static_cast<quint32>((quint64(hash) * 16777619u) & 0x7FFFFFFFu);
    }
    return hash;
}

} // namespace

const QList<QColor> &personPalette()
{
    static const QList<QColor> palette { QColor(0x21, 0x96, 0xF3), QColor(0x4C, 0xAF, 0x50),
        QColor(0xFF, 0x98, 0x00), QColor(0x9C, 0x27, 0xB0), QColor(0xF4, 0x43, 0x36),
        QColor(0x00, 0x96, 0x88), QColor(0x79, 0x55, 0x48), QColor(0x3F, 0x51, 0xB5),
        QColor(0xE9, 0x1E, 0x63), QColor(0xFF, 0xC1, 0x07) };
    return palette;
}

QHash<QString, QColor> personColors(const QStringList &ids)
{
    QStringList sorted = QSet<QString>(ids.begin(), ids.end()).values();
    std::sort(sorted.begin(), sorted.end());
    std::array<bool, kSlots> taken {};
    int takenCount = 0;
    QHash<QString, QColor> colors;
    for (const QString &id : sorted) {
        int slot = static_cast<int>(idHash(id) % kSlots);
        // Two ids that hash to slot 9 get 9 and, wrapping round, 0 if it is free. Once all ten
        // slots are taken the search is skipped and colours repeat by hash.
        if (takenCount < kSlots) {
            for (int tries = 0; tries < kSlots && taken.at(slot); ++tries)
                slot = (slot + 1) % kSlots;
        }
        if (!taken.at(slot)) {
            taken.at(slot) = true;
            ++takenCount;
        }
        colors.insert(id, personPalette().at(slot));
    }
    return colors;
}
