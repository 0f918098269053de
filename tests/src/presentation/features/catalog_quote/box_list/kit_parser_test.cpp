/*
 * Checks the kit reader on drawings that the fixture writes byte by byte, from the header test
 * through counting the boxes to the text handed to the list reader. The table runs each set of
 * records both stored and packed and expects the same entries. The single tests then bend one part
 * of a file at a time: its header, its claimed size, its length or its inflated size.
 */
#include "presentation/features/catalog_quote/box_list/kit_parser.h"

#include "kit_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kitparsertest {

using kitfixture::KitRecord;

struct KitCase {
    const char *name;
    // Fields left out take the fixture's defaults, a B24 with hand 'N', so a case names only what
    // matters to it.
    QList<KitRecord> records;
    QList<BoxListEntry> entries;
};

void PrintTo(const KitCase &c, std::ostream *out)
{
    *out << c.name;
}

BoxListEntry box(const QString &sku, int qty = 1, std::optional<QString> hinge = {})
{
    return { sku, qty, std::move(hinge) };
}

// The bool chooses the packed form. Combine pairs it with each of the 6 cases, which makes 12
// tests.
class KitReading : public testing::TestWithParam<std::tuple<KitCase, bool>> { };

// Every case is read from the drawing stored and packed alike.
TEST_P(KitReading, CountsTheBoxesOfTheDrawing)
{
    const auto &[kit, packed] = GetParam();
    const QByteArray file = kitfixture::kitFile(kitfixture::payloadOf(kit.records), packed);
    ASSERT_TRUE(isKitFile(file));
    const QList<BoxListEntry> read = parseKit(file);
    ASSERT_EQ(read.size(), kit.entries.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].sku, kit.entries[i].sku) << i;
        EXPECT_EQ(read[i].qty, kit.entries[i].qty) << read[i].sku.toStdString();
        EXPECT_EQ(read[i].hinge, kit.entries[i].hinge) << read[i].sku.toStdString();
    }
}

// Pieces are counted by total length over the longest, rounded up: 2400 + 2400 + 1200 = 6000, and
// 6000 / 2400 = 2.5 gives 3 CM8, whatever their hands. An F3 without length is one box, and a 900
// piece adds another, so 2. Records with a lower-case SKU, a space in it, a zero size or a size of
// 487681 are passed over.
INSTANTIATE_TEST_SUITE_P(Kit, KitReading,
    testing::Combine(
        testing::Values(
            KitCase { "handsCountApart", { { .hand = 'L' }, { .hand = 'R' }, { .hand = 'L' } },
                { box(u"B24"_s, 2, u"L"_s), box(u"B24"_s, 1, u"R"_s) } },
            KitCase { "piecesCountByTheLongest",
                { { .sku = "CM8", .a = 100, .c = 2400 }, { .sku = "CM8", .a = 100, .c = 2400 },
                    { .sku = "CM8", .hand = 'L', .a = 100, .c = 1200 } },
                { box(u"CM8"_s, 3) } },
            KitCase { "aSmallBoxWithoutLengthIsOneBox", { { .sku = "F3", .a = 500, .c = 0 } },
                { box(u"F3"_s) } },
            KitCase { "piecesJoinSingleBoxesOfTheirSku",
                { { .sku = "F3", .a = 500, .c = 0 }, { .sku = "F3", .a = 500, .c = 900 } },
                { box(u"F3"_s, 2) } },
            KitCase { "badSkusAndSizesSkipped",
                { { .sku = "b24" }, { .sku = "B 24" }, { .b = 0 }, { .d = 487681 }, { .a = 487681 },
                    { .sku = "W3030" } },
                { box(u"W3030"_s) } },
            KitCase { "noRecords", {}, {} }),
        testing::Bool()),
    [](const auto &info) {
        // Test names must be unique, and both forms share the case's name, so the suffix keeps
        // them apart.
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) ? "_packed" : "_stored");
    });

TEST(Kit, OnlyTheProgramsHeaderIsAKitFile)
{
    const QByteArray file = kitfixture::kitFile(kitfixture::payloadOf({ {} }), false);
    EXPECT_FALSE(isKitFile(file.left(100))) << "100 bytes are too few, whatever they hold";
    // The fixture's header is 112 bytes long, so 101 bytes still end inside it and are accepted
    // all the same.
    EXPECT_TRUE(isKitFile(file.left(101)));
    QByteArray otherLength = file;
    // Byte 6 holds the length of the first header text, which must be 64.
    otherLength[6] = char(65);
    EXPECT_FALSE(isKitFile(otherLength));
    QByteArray otherVersion = file;
    otherVersion[1] = char(4);
    EXPECT_FALSE(isKitFile(otherVersion));
    // Long enough but without the header: parseKit checks this itself and does not rely on the
    // caller having asked isKitFile.
    EXPECT_THROW((void)parseKit(QByteArray(200, 'x')), KitFormatError);
}

TEST(Kit, TheStoredSizeIsOnlyAHint)
{
    const QList<KitRecord> records(40, KitRecord { .sku = "W3030" });
    const QByteArray payload = kitfixture::payloadOf(records);
    // The payload is 2485 bytes, so a reader that stopped at the claimed half, 1242, would find 20
    // records at most instead of 40. The values are qint64 because a 32-bit 0xFFFFFFFF could turn
    // negative, which kitFile takes as a request for the true size.
    for (const qint64 stored : { qint64(1), qint64(payload.size() / 2), qint64(0xFFFFFFFF) }) {
        const QList<BoxListEntry> read = parseKit(kitfixture::kitFile(payload, true, stored));
        ASSERT_EQ(read.size(), 1) << stored;
        EXPECT_EQ(read[0].qty, 40) << stored;
    }
}

TEST(Kit, DamagedHeadersAndPayloadsAreFormatErrors)
{
    const QByteArray packed = kitfixture::kitFile(kitfixture::payloadOf({ {} }), true);
    EXPECT_THROW((void)parseKit(packed.left(packed.size() - 8)), KitFormatError)
        << "a packed payload cut short";
    QByteArray header = kitfixture::kitFile({}, false);
    // Byte 71 is the length of the second header text. With 250 there the text would end at byte
    // 322, while the file has only 112 + 30 = 142.
    header[7 + 64] = char(250);
    header.append(QByteArray(30, ' '));
    EXPECT_THROW((void)parseKit(header), KitFormatError) << "a second header past the end";
}

TEST(Kit, AnOverlongInflatedPayloadIsRefused)
{
    // 65 MiB of zeros packs into a few dozen kilobytes.
    const QByteArray payload(qsizetype(65) * 1024 * 1024, '\0');
    // The claimed size is true here, so the refusal is about the inflated size itself, however
    // small the packed file is.
    EXPECT_THROW((void)parseKit(kitfixture::kitFile(payload, true)), KitFormatError);
}

TEST(Kit, TheDrawingBecomesABoxListTheDialogReadsBack)
{
    const QList<BoxListEntry> entries { box(u"B24"_s, 2, u"L"_s), box(u"W3030"_s) };
    const QString text = kitListText(entries);
    EXPECT_EQ(text, u"Qty,SKU,Hinge\n2,B24,L\n1,W3030,"_s);
    // The empty hinge cell after W3030 must come back as no hinge, not as an empty string, or the
    // lists would differ.
    EXPECT_EQ(parseBoxList(text), entries);
}

} // namespace kitparsertest
