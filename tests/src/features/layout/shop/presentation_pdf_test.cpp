/*
 * Checks the kitchen presentation from the server's JSON reply to the finished PDF. Replies are
 * built as JSON, read by KitchenPresentation::fromJson, joined with a drawing and pictures by
 * inputsOf, and rendered by buildPresentationPdf; readPdf then reports what outside programs see
 * in the result. File names, captions and labels are tested on their own before the whole
 * document. The page tests rely on a fixed date and generated pictures, so their text and page
 * counts are repeatable.
 */
#include "features/layout/shop/presentation_pdf.h"

#include "../metric_shop.h"
#include "core/utils/json/json_failures.h"
#include "core/utils/pdf_fonts.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "kitchen_fixtures.h"
#include "l10n/app_localizations.h"
#include "pdf_reading.h"

#include <QBuffer>
#include <QImage>

#include <optional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

using Json = nlohmann::ordered_json;

const AppLocalizations kEnglishPresentation(u"en"_s);

TEST(PresentationPdf, FileNames)
{
    // Without a title the name falls back to the first part of the id, a1b2c3d4. Characters that
    // file systems refuse, such as a colon, slash or asterisk, are dropped and not replaced, so
    // kitchen/bath becomes kitchenbath.
    const std::vector<std::tuple<std::optional<QString>, QString>> cases {
        { std::nullopt, u"Kitchen design - a1b2c3d4.pdf"_s },
        { u"Lee: kitchen/bath"_s, u"Kitchen design - Lee kitchenbath.pdf"_s },
        { u"A*B?\"<>|\\C"_s, u"Kitchen design - ABC.pdf"_s },
    };
    for (const auto &[title, name] : cases)
        EXPECT_EQ(presentationFileName(title, u"a1b2c3d4-9f00-11ee"_s, kEnglishPresentation), name);
}

TEST(PresentationPdf, CaptionsFollowTheDrawings)
{
    EXPECT_EQ(presentationCaptions(lKitchen().doc, kEnglishPresentation),
        QStringList({ u"Plan"_s, u"Wall 1 · elevation"_s, u"Wall 2 · elevation"_s }));
    // The island's kitchen side holds boxes, its seating side none.
    EXPECT_EQ(presentationCaptions(islandShopKitchen().doc, kEnglishPresentation),
        QStringList({ u"Plan"_s, u"Wall 1 · elevation"_s, u"Island – kitchen side"_s }));
}

TEST(PresentationPdf, LabelsOfAppliancesAreasAndMoldings)
{
    const AppLocalizations &l10n = kEnglishPresentation;
    // The count is shown from 2 upwards, and a type without a known label is printed as the reply
    // spelled it.
    EXPECT_EQ(presentationApplianceLabel({ u"range"_s, 30, 2 }, l10n), u"Range 30″ × 2"_s);
    EXPECT_EQ(presentationApplianceLabel({ u"range"_s, 30, 1 }, l10n), u"Range 30″"_s);
    EXPECT_EQ(presentationApplianceLabel({ u"sauna"_s, std::nullopt, 1 }, l10n), u"sauna"_s);
    {
        // Metric units hold while this object lives; the block ends it before the checks below. 30
        // in × 2.54 = 76.2 cm.
        const MetricShop metric;
        EXPECT_EQ(presentationApplianceLabel({ u"range"_s, 30, 1 }, l10n), u"Range 76.2 cm"_s);
    }

    const LayoutDocument doc = islandShopKitchen().doc;
    // An id found in the drawing decides the name, so Back wall turns into Wall 1 and Isla into
    // Island. The reply's own name is used when the drawing has no such area, as with z.
    EXPECT_EQ(
        presentationAreaName({ .id = u"a"_s, .name = u"Back wall"_s }, doc, l10n), u"Wall 1"_s);
    EXPECT_EQ(presentationAreaName({ .id = u"k"_s, .name = u"Isla"_s }, doc, l10n), u"Island"_s);
    EXPECT_EQ(presentationAreaName({ .id = u"z"_s, .name = u"Pantry"_s }, doc, l10n), u"Pantry"_s);

    // A known kind takes its label from the language; an unknown one keeps the name given in the
    // reply.
    EXPECT_EQ(presentationMoldingLabel({ .kind = u"light_rail"_s, .name = u"LR"_s }, l10n),
        u"Light rail"_s);
    EXPECT_EQ(
        presentationMoldingLabel({ .kind = u"cove"_s, .name = u"Cove 3"_s }, l10n), u"Cove 3"_s);
    EXPECT_EQ(presentationDate(QDate(2025, 3, 7), l10n), u"March 7, 2025"_s);
    EXPECT_EQ(
        presentationDate(QDate(2025, 3, 7), AppLocalizations(u"pt"_s)), u"7 de março de 2025"_s);
}

// Wraps the selections in an otherwise complete reply with one photo and the badge switched on.
// Passing null means the shop has made no selections.
Json replyOf(Json selections)
{
    return Json { { "company", { { "name", "Oak Kitchens" }, { "logo_url", nullptr } } },
        { "project", { { "title", "Lee kitchen" }, { "client", "Ann Lee" } } },
        { "selections", std::move(selections) },
        { "photos", Json::array({ { { "url", "https://pics.example/1.jpg" } } }) },
        { "torvanel_badge", true } };
}

TEST(PresentationPdf, ReadingTheReply)
{
    // Lists are written with Json::array because nlohmann turns a braced list of pairs that start
    // with a string into an object. Without it, a list holding one such entry could change its
    // shape.
    const KitchenPresentation read = KitchenPresentation::fromJson(replyOf({ { "door_color", 12 },
        { "wall_color", "#E8E0D0" }, { "line", { { "name", "Shaker" }, { "finish", nullptr } } },
        { "moldings", Json::array({ { { "kind", "crown" }, { "sku", "CM8" } } }) },
        { "areas",
            Json::array(
                { { { "id", "a" }, { "items", Json::array({ { { "sku", "B24" }, { "qty", 2 } } }) },
                    { "appliances",
                        Json::array({ { { "type", "range" }, { "qty", 2.7 } } }) } } }) } }));
    EXPECT_EQ(read.companyName, u"Oak Kitchens"_s);
    EXPECT_EQ(read.clientName, u"Ann Lee"_s);
    EXPECT_TRUE(read.showBadge);
    EXPECT_EQ(read.photoUrls, QStringList({ u"https://pics.example/1.jpg"_s }));
    // Stops the test here if the selections are missing, since the lines below dereference them.
    ASSERT_TRUE(read.selections);
    EXPECT_FALSE(read.selections->doorColor); // a number is no colour text
    EXPECT_EQ(read.selections->wallColor, u"#E8E0D0"_s);
    EXPECT_EQ(read.selections->line->name, u"Shaker"_s);
    EXPECT_FALSE(read.selections->line->finish);
    ASSERT_EQ(read.selections->areas.size(), 1);
    // An item's quantity is kept as text, so the number 2 is read as the string 2, while an
    // appliance's becomes a whole number.
    EXPECT_EQ(read.selections->areas[0].items[0].qty, u"2"_s);
    EXPECT_EQ(read.selections->areas[0].appliances[0].qty, 2); // cut toward zero

    // The badge needs a real boolean true: the text true, false and null all leave it off.
    for (const Json &badge : { Json("true"), Json(false), Json() }) {
        Json reply = replyOf(nullptr);
        reply["torvanel_badge"] = badge;
        EXPECT_FALSE(KitchenPresentation::fromJson(reply).showBadge) << badge.dump();
    }
    // A wrong type is not always forgiven: a numeric colour above is simply dropped, but a wrong
    // shape for a line, molding, appliance width or photo list rejects the whole reply.
    const std::vector<std::pair<const char *, Json>> refused {
        { "a line that is no object", replyOf({ { "line", "Shaker" } }) },
        { "a molding that is no object", replyOf({ { "moldings", Json::array({ "crown" }) } }) },
        { "a width that is no number",
            replyOf({ { "areas",
                Json::array({ { { "id", "a" },
                    { "appliances",
                        Json::array(
                            { { { "type", "range" }, { "width_in", "30" } } }) } } }) } }) },
        { "photos that are no array",
            [] {
                Json reply = replyOf(nullptr);
                reply["photos"] = "none";
                return reply;
            }() },
    };
    for (const auto &[name, reply] : refused)
        EXPECT_THROW(KitchenPresentation::fromJson(reply), JsonReadError) << name;
}

// Encodes a 40 by 30 picture as PNG in memory and passes it through pdfImageFromBytes, so tests
// take the same decoding step as real picture bytes and need no image files.
PdfImage solidPicture(const QColor &colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return pdfImageFromBytes(bytes);
}

// The camera is computed from the same document that is drawn, so view and drawing belong
// together. Pictures are handed over ready-made; the photo address in the reply is not what puts a
// photo on a page.
PresentationInputs inputsOf(const Kitchen &kitchen, const Json &reply)
{
    return PresentationInputs { .camera = KitchenScene::fromDoc(kitchen.doc).isoView(),
        .presentation = KitchenPresentation::fromJson(reply),
        .doc = kitchen.doc,
        .specs = kitchen.specs,
        .pictures = { .logo = solidPicture(Qt::darkBlue),
            .sampleDoor = solidPicture(Qt::darkGreen),
            .photos = { solidPicture(Qt::gray) } },
        .today = QDate(2025, 3, 7) };
}

TEST(PresentationPdf, CoverPlatesSelectionsAndPhotos)
{
    // Area b is the second wall of this kitchen. Its name in the reply is a marker that must not
    // reach the page.
    const Json selections { { "line", { { "manufacturer", "Oakline" }, { "name", "Shaker" } } },
        { "door_color", "#2F4F4F" },
        { "countertop", { { "name", "Quartz" }, { "backsplash", "full" } } },
        { "areas",
            Json::array({ { { "id", "b" }, { "name", "ignored" },
                { "items",
                    Json::array(
                        { { { "sku", "B18" }, { "description", "Base 18" }, { "qty", 1 } } }) },
                { "appliances",
                    Json::array({ { { "type", "refrigerator" }, { "width_in", 36 },
                        { "qty", 1 } } }) } } }) } };
    const PdfReading reading
        = readPdf(buildPresentationPdf(inputsOf(lKitchen(), replyOf(selections)),
            kEnglishPresentation, PdfFonts::shared().loadTheme()));
    EXPECT_EQ(reading.checkExit, 0);
    // Cover, plan, two walls, selections, one photo.
    EXPECT_EQ(reading.pages, 6);
    EXPECT_TRUE(reading.pageSize.startsWith(u"792 x 612 pts"_s)) << reading.pageSize.toStdString();
    EXPECT_EQ(reading.title, u"Kitchen design - Lee kitchen"_s);
    // The company name has to appear as a list entry of the XMP packet, not just on the cover.
    EXPECT_TRUE(reading.metadata.contains(u"<rdf:li>Oak Kitchens</rdf:li>"_s))
        << reading.metadata.toStdString();
    // The heading for appliances is looked for in two halves around the letters fi: a font may
    // join them into one glyph, which text extraction need not return as two letters.
    for (const QString &text : { u"Oak Kitchens"_s, u"March 7, 2025"_s, u"Prepared for Ann Lee"_s,
             u"Wall 1 · elevation"_s, u"Wall 2 · elevation"_s, u"Selections"_s, u"Oakline"_s,
             u"#2F4F4F"_s, u"Full height, up to the wall cabinets"_s, u"Sample door"_s,
             u"Cabinet list"_s, u"Base 18"_s, u"Appliances & "_s, u"xtures: Refrigerator 36″"_s,
             u"Photo 1"_s, u"The drawings and the selections are what gets built."_s,
             u"Page 1 of 6"_s, u"Page 6 of 6"_s, u"Made with Torvanel · https://"_s })
        EXPECT_TRUE(reading.text.contains(text)) << text.toStdString();
    // The area of the second room wall is named by the drawing, whatever the reply calls it.
    EXPECT_TRUE(reading.text.contains(QRegularExpression(u"\\n\\s*Wall 2\\s*\\n"_s)));
    EXPECT_FALSE(reading.text.contains(u"ignored"_s));
    // indexOf gives -1 for missing text, which would pass as earlier; the loop above has already
    // checked that these four texts are present.
    EXPECT_LT(reading.text.indexOf(u"Wall 2 · elevation"_s), reading.text.indexOf(u"Selections"_s));
    EXPECT_LT(reading.text.indexOf(u"Cabinet list"_s), reading.text.indexOf(u"Photo 1"_s));
}

// Also on the paper of each shop: landscape US Letter, or landscape A4 for a metric shop, its
// drawings on as many pages.
TEST(PresentationPdf, NoSelectionsNoSelectionsPage)
{
    for (const bool metric : { false, true }) {
        // Declared outside the condition so that metric units last for the whole pass, through
        // building and reading the PDF, and end before the next one.
        std::optional<MetricShop> shop;
        if (metric)
            shop.emplace();
        PresentationInputs inputs = inputsOf(islandShopKitchen(), replyOf(nullptr));
        // The reply still lists a photo address, yet without a picture no photo page is made.
        inputs.pictures.photos.clear();
        inputs.presentation.showBadge = false;
        const PdfReading reading = readPdf(
            buildPresentationPdf(inputs, kEnglishPresentation, PdfFonts::shared().loadTheme()));
        EXPECT_EQ(reading.checkExit, 0);
        EXPECT_EQ(reading.pages, 4); // cover, plan, the wall, the island's kitchen side
        // Only the start of the A4 size is compared, so the last printed digits of the height may
        // vary.
        EXPECT_TRUE(reading.pageSize.startsWith(metric ? u"841.89 x 595.2"_s : u"792 x 612 pts"_s))
            << reading.pageSize.toStdString();
        EXPECT_FALSE(reading.text.contains(u"Selections"_s));
        EXPECT_FALSE(reading.text.contains(u"Made with Torvanel"_s));
        EXPECT_TRUE(reading.text.contains(u"Island – kitchen side"_s));
    }
}

} // namespace
} // namespace layout::testing_support
