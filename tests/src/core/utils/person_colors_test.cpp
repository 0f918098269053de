/*
 * Checks that personColors gives each distinct id a palette slot chosen by a hash of the id. Ids
 * are handled in text order, not list order, and one whose slot is taken moves to another. Once
 * ten ids have used up the colours, later ones share.
 */
#include "core/utils/person_colors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace personcolorstest {

QColor slot(int index)
{
    return personPalette().at(index);
}

TEST(PersonColors, HashedSlotsOfThreeIds)
{
    const QHash<QString, QColor> colors = personColors({ u"c"_s, u"a"_s, u"b"_s, u"a"_s });
    // "a" was listed twice and counts once.
    EXPECT_EQ(colors.size(), 3);
    EXPECT_EQ(colors.value(u"a"_s), slot(2)); // orange
    EXPECT_EQ(colors.value(u"b"_s), slot(9)); // amber
    EXPECT_EQ(colors.value(u"c"_s), slot(0)); // blue
}

TEST(PersonColors, ACollisionMovesTheLaterIdWhateverTheListOrder)
{
    // "k" hashes to the same slot as "a"; "a" comes first in text order and keeps it.
    const QString other = u"k"_s;
    const QHash<QString, QColor> forward = personColors({ u"a"_s, other });
    const QHash<QString, QColor> backward = personColors({ other, u"a"_s });
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.value(u"a"_s), slot(2));
    // Both ids hash to slot 2; "k" comes later and moves on to slot 3.
    EXPECT_EQ(forward.value(other), slot(3));
}

TEST(PersonColors, ElevenAndTwelveShareTheirHashedColours)
{
    QStringList ids;
    // In text order "10" and "11" follow "1", which makes "8" and "9" the eleventh and twelfth
    // ids.
    for (int i = 0; i < 12; ++i)
        ids.append(QString::number(i));
    const QHash<QString, QColor> colors = personColors(ids);
    QSet<QRgb> firstTen;
    for (const QString &id :
        { u"0"_s, u"1"_s, u"10"_s, u"11"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s })
        firstTen.insert(colors.value(id).rgb());
    EXPECT_EQ(firstTen.size(), 10);
    // No colour is free any more, so "8" and "9" get their hashed slots although others already
    // use them.
    EXPECT_EQ(colors.value(u"8"_s), slot(5)); // teal
    EXPECT_EQ(colors.value(u"9"_s), slot(6)); // brown
}

} // namespace personcolorstest
