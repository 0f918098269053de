// Feeds the box-list and kit readers damaged versions of well-formed lists and drawings: each
// must end in a list of boxes, or for a kit in its format error, never a crash, a read out of
// bounds or another kind of exception. Run under the sanitizers in sanitize_tests.

#include "presentation/features/catalog_quote/box_list/kit_parser.h"

#include "kit_fixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace boxlistfuzzingtest {

constexpr int kFixtures = 100000;

// One damage of the bytes: a flipped byte, a byte set to an edge value, a cut, a duplicated or
// dropped run, or bytes inserted.
void damage(QByteArray &bytes, std::mt19937 &random)
{
    if (bytes.isEmpty()) {
        bytes.append(char(random()));
        return;
    }
    const auto at = [&] { return qsizetype(random() % quint32(bytes.size())); };
    static const char edges[] = { '\0', '\x03', '\x7F', '\xFF', '\t', ',', '"', '\n', '\r' };
    switch (random() % 6) {
    case 0:
        bytes[at()] = char(bytes[at()] ^ (1 << (random() % 8)));
        break;
    case 1:
        bytes[at()] = edges[random() % std::size(edges)];
        break;
    case 2:
        bytes.truncate(at());
        break;
    case 3: {
        const qsizetype from = at();
        bytes.insert(at(), bytes.mid(from, qsizetype(random() % 64)));
        break;
    }
    case 4:
        bytes.remove(at(), qsizetype(random() % 32));
        break;
    default:
        bytes.insert(at(), QByteArray(qsizetype(random() % 8) + 1, char(random())));
        break;
    }
}

QByteArray damaged(QByteArray bytes, std::mt19937 &random)
{
    for (quint32 times = random() % 4 + 1; times > 0; --times)
        damage(bytes, random);
    return bytes;
}

TEST(BoxListFuzzing, DamagedListsStillReadAsBoxes)
{
    const QByteArray seeds[] = {
        "2 B24\nW3030 x2\nSB36\n1. B15\n2 BASE 40\nWALL 60 x2\nQTY 0 B24\n",
        "Smith kitchen\nQty\tManufacturer Code\tHinge\n2\tB 24\tL\n1\tW3030\tRight\n",
        "SKU,Qty\n\"W3030, painted\",1\n\"B\"\"24\",2\nTotal,3\n",
        "Code;Qty\nA1;2,0\nA2;1.5\nA3;0,4\n",
        "Qty,SKU,Hinge\n1,B24,L\n2,W3030,R,extra\n",
    };
    std::mt19937 random(95);
    for (int i = 0; i < kFixtures; ++i) {
        const QByteArray text = damaged(seeds[i % std::size(seeds)], random);
        for (const BoxListEntry &entry : parseBoxList(QString::fromUtf8(text))) {
            ASSERT_FALSE(entry.sku.isEmpty()) << text.toHex().toStdString();
            ASSERT_GT(entry.qty, 0) << text.toHex().toStdString();
        }
    }
}

TEST(BoxListFuzzing, DamagedKitsReadOrFailWithTheFormatError)
{
    using kitfixture::KitRecord;
    const QList<KitRecord> records { { .hand = 'L' }, { .sku = "W3030", .hand = 'R' },
        { .sku = "CM8", .a = 100, .c = 2400 }, { .sku = "CM8", .a = 100, .c = 1200 } };
    const QByteArray payload = kitfixture::payloadOf(records);
    const QByteArray seeds[] = { kitfixture::kitFile(payload, false),
        kitfixture::kitFile(payload, true), kitfixture::kitFile(payload, true, 0xFFFFFFFF) };
    std::mt19937 random(111);
    int read = 0;
    for (int i = 0; i < kFixtures; ++i) {
        const QByteArray file = damaged(seeds[i % std::size(seeds)], random);
        try {
            for (const BoxListEntry &entry : parseKit(file))
                ASSERT_GT(entry.qty, 0) << file.toHex().toStdString();
            ++read;
        } catch (const KitFormatError &) {
            // The agreed failure of a damaged drawing.
            continue;
        }
    }
    EXPECT_GT(read, kFixtures / 10) << "most damage leaves a drawing that still reads";
}

} // namespace boxlistfuzzingtest
