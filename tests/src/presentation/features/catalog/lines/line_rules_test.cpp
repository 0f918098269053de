/*
 * Checks the rules behind the line form and the line list: reading a swatch colour, building the
 * JSON body for a save, writing the subtitle, and deciding what happens to a door photo. The body
 * tests compare a form input with an optional stored line, where no stored line means a new one.
 * The photo tests first settle the step to take from three flags, then check how a picture is
 * prepared for sending. Everything runs in memory, with pictures drawn on the spot.
 */
#include "presentation/features/catalog/lines/door_photo_field.h"
#include "presentation/features/catalog/lines/line_rules.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace linerulestest {

using Json = nlohmann::ordered_json;

// An empty text stands for no colour given, and an empty colour for a text that must be refused.
struct HexCase {
    std::optional<QString> text;
    std::optional<QRgb> colour;
};

class SwatchHex : public testing::TestWithParam<HexCase> { };

TEST_P(SwatchHex, IsAHashAndSixHexDigitsAndNothingElse)
{
    const std::optional<QColor> colour = parseSwatchHex(GetParam().text);
    // Stops here if one side has a colour and the other has none, so the expected colour can be
    // dereferenced below.
    ASSERT_EQ(colour.has_value(), GetParam().colour.has_value())
        << GetParam().text.value_or(u"(none)"_s).toStdString();
    if (colour)
        EXPECT_EQ(colour->rgba(), *GetParam().colour);
}

// QColor by itself would also take "#234" and the eight-digit form, so the parser has to be
// stricter than it. Accepted colours are fully opaque, hence the leading FF.
INSTANTIATE_TEST_SUITE_P(Catalog, SwatchHex,
    testing::Values(HexCase { u"#22384F"_s, 0xFF22384F }, HexCase { u"#a0b1c2"_s, 0xFFA0B1C2 },
        HexCase { u" #22384F"_s, std::nullopt }, HexCase { u"22384F"_s, std::nullopt },
        HexCase { u"#234"_s, std::nullopt }, HexCase { u"#22384F80"_s, std::nullopt },
        HexCase { u"#GG384F"_s, std::nullopt }, HexCase { std::nullopt, std::nullopt }));

TEST(LineBody, ANewLineNamesItsMakerTrimsAndSendsBlanksAsNull)
{
    const LineInput input { u" Shaker "_s, u""_s, u" White "_s, u"  "_s, u"a"_s, u"#a0b1c2"_s,
        true };
    // A new line sends every field, blanks as null. The price group keeps its small "a" while the
    // colour is put in capitals. The JSON type is ordered, so the order of the keys is part of the
    // comparison.
    EXPECT_EQ(lineBody(input, u"m1"_s, std::nullopt),
        Json({ { "manufacturer_id", "m1" }, { "name", "Shaker" }, { "door_style", nullptr },
            { "finish", "White" }, { "construction", nullptr }, { "price_group", "a" },
            { "swatch_hex", "#A0B1C2" }, { "is_active", true } }));
}

TEST(LineBody, AChangedLineSendsOnlyWhatTheUserChanged)
{
    CatalogLine line;
    line.id = u"l1"_s;
    line.name = u"Shaker"_s;
    line.finish = u"White"_s;
    line.swatchHex = u"#A0B1C2"_s;
    const LineInput same { u"Shaker"_s, u""_s, u"White"_s, u""_s, u""_s, u"#a0b1c2"_s, true };
    // The typed "#a0b1c2" equals the stored "#A0B1C2" once normalised, and empty text equals an
    // unset field, so nothing is left to send.
    EXPECT_EQ(lineBody(same, u"m1"_s, line), Json::object());
    LineInput changed = same;
    // An emptied finish must go out as null: leaving the key out would mean unchanged. The maker
    // is passed in too, yet a change does not send it.
    changed.finish = u""_s;
    changed.active = false;
    EXPECT_EQ(
        lineBody(changed, u"m1"_s, line), Json({ { "finish", nullptr }, { "is_active", false } }));
}

TEST(LineSubtitle, JoinsStyleFinishConstructionCountAndMarks)
{
    const AppLocalizations en { QLocale(QLocale::English) };
    const AppLocalizations pt { QLocale(QLocale::Portuguese, QLocale::Brazil) };
    // The finish stays unset, so the subtitle must join style and construction without a gap.
    CatalogLine line;
    line.doorStyle = u"Shaker"_s;
    line.construction = u"Framed"_s;
    line.itemsCount = 1;
    line.companyId = u"c1"_s;
    EXPECT_EQ(lineSubtitle(en, line), u"Shaker · Framed · 1 SKU"_s);
    line.itemsCount = 120;
    line.isActive = false;
    // A line without a company is marked as public. The marks follow the language, while style and
    // construction stay as stored.
    line.companyId.reset();
    EXPECT_EQ(lineSubtitle(en, line), u"Shaker · Framed · 120 SKUs · Inactive · Public catalog"_s);
    EXPECT_EQ(lineSubtitle(pt, line), u"Shaker · Framed · 120 SKUs · Inativa · Catálogo público"_s);
}

struct PhotoCase {
    const char *what;
    bool picked;
    bool cleared;
    bool hadPhoto;
    PhotoStep step;
};

class DoorPhotoStep : public testing::TestWithParam<PhotoCase> { };

TEST_P(DoorPhotoStep, UploadsAPickedPhotoElseRemovesOnlyAStoredOneTakenAway)
{
    EXPECT_EQ(
        photoStep(GetParam().picked, GetParam().cleared, GetParam().hadPhoto), GetParam().step)
        << GetParam().what;
}

// A picked photo wins even when the stored one was taken away first, since the upload takes its
// place. Clearing asks for a removal only if there was a stored photo, otherwise there is nothing
// to delete.
INSTANTIATE_TEST_SUITE_P(Catalog, DoorPhotoStep,
    testing::Values(PhotoCase { "stored photo removed", false, true, true, PhotoStep::remove },
        PhotoCase { "picked then removed, none stored", false, true, false, PhotoStep::none },
        PhotoCase { "removed then another picked", true, true, true, PhotoStep::upload },
        PhotoCase { "kept", false, false, true, PhotoStep::none }));

// Gives the PNG file bytes of a plain picture of the given size. The buffer writes straight into
// the array and has to be open for writing before the image is saved.
QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(DoorPhotoSize, APhotoLongerThan2048PixelsIsScaledAndSentAsJpeg)
{
    const PickedImage small { pngOf(QSize(800, 600)), u"door.png"_s };
    // A picture within the limit comes back untouched, both bytes and name, so it stays a PNG.
    EXPECT_EQ(DoorPhotoField::fitted(small), small);
    // The longer side goes from 4096 to 2048, a half, so the height goes from 1024 to 512. The
    // extension is replaced whatever its case, to match the new format.
    const PickedImage big = DoorPhotoField::fitted({ pngOf(QSize(4096, 1024)), u"door.PNG"_s });
    EXPECT_EQ(big.name, u"door.jpg"_s);
    EXPECT_EQ(QImage::fromData(big.bytes, "JPEG").size(), QSize(2048, 512));
}

} // namespace linerulestest
