/*
 * Checks the plain functions behind the line's item screen, without opening a window. One part
 * decides who owns a line and what title it gets, another how an item's title, subtitle and
 * picture are derived. The last covers the JSON body sent on saving, which is full for a new item
 * and holds just the differences for an existing one.
 */
#include "presentation/features/catalog/items/item_rules.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace itemrulestest {

using Json = nlohmann::ordered_json;

// The ids are fixed at l1 and m1, so a made line matches either manufacturer list below; the
// company and the maker's name are what vary.
CatalogLine line(std::optional<QString> company, std::optional<QString> maker)
{
    CatalogLine made;
    made.id = u"l1"_s;
    made.name = u"Shaker White"_s;
    made.companyId = company;
    made.manufacturerId = u"m1"_s;
    if (maker)
        made.manufacturer = CatalogManufacturerRef { u"m1"_s, *maker };
    return made;
}

TEST(LineItemsOwner, TheCompanysLineIsOwnALibraryLineOrAHandedTitleIsPublicElseNeither)
{
    Manufacturer own;
    own.id = u"m1"_s;
    own.companyId = u"7"_s;
    Manufacturer shared;
    shared.id = u"m1"_s;
    const QList<Manufacturer> owned { own };
    const QList<Manufacturer> library { shared };
    const struct {
        std::optional<CatalogLine> line;
        std::optional<QString> title;
        std::optional<QList<Manufacturer>> makers;
        LineOwner owner;
        // The expected title, which also labels a failed owner check.
        const char16_t *shown;
    } cases[] {
        { line(u"7"_s, u"Oak Works"_s), std::nullopt, owned, LineOwner::company,
            u"Shaker White · Oak Works" },
        { line(u"7"_s, u"Fabuwood"_s), std::nullopt, library, LineOwner::library,
            u"Shaker White · Fabuwood" },
        { line(u"7"_s, std::nullopt), std::nullopt, std::nullopt, LineOwner::unknown,
            u"Shaker White" },
        { line(std::nullopt, u"Fabuwood"_s), u"Fabuwood · Galaxy"_s, std::nullopt,
            LineOwner::library, u"Shaker White · Fabuwood" },
        { std::nullopt, u"Fabuwood · Galaxy"_s, owned, LineOwner::library, u"Fabuwood · Galaxy" },
        { std::nullopt, std::nullopt, owned, LineOwner::unknown, u"Catalog" },
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(lineOwner(entry.line, entry.title, entry.makers), entry.owner)
            << QString::fromUtf16(entry.shown).toStdString();
        EXPECT_EQ(
            lineItemsTitle(entry.line, entry.title, u"Catalog"_s), QString::fromUtf16(entry.shown));
    }
    EXPECT_EQ(findLine({ line(u"7"_s, std::nullopt) }, u"l1"_s)->name, u"Shaker White"_s);
    EXPECT_FALSE(findLine({ line(u"7"_s, std::nullopt) }, u"l2"_s));
}

TEST(LineItemRows, TheDescriptionTitlesTheRowWithTheKindBelowElseTheKindTitlesIt)
{
    const AppLocalizations english(u"en"_s, u"US"_s);
    CatalogItem item;
    item.sku = u"W3030"_s;
    item.kind = u"wall"_s;
    item.widthIn = 30;
    item.heightIn = 30;
    // Without a description the kind serves as the title, so the subtitle starts directly with the
    // sizes and does not repeat it.
    EXPECT_EQ(itemTitle(english, item), u"Wall"_s);
    EXPECT_EQ(itemSubtitle(english, item).startsWith(u"30"_s), true)
        << itemSubtitle(english, item).toStdString();
    item.description = u"Wall 30 x 30"_s;
    EXPECT_EQ(itemTitle(english, item), u"Wall 30 x 30"_s);
    EXPECT_TRUE(itemSubtitle(english, item).startsWith(u"Wall · "_s));
    item.widthIn.reset();
    item.heightIn.reset();
    EXPECT_EQ(itemSubtitle(english, item), u"Wall"_s);
    item.description.reset();
    EXPECT_EQ(itemSubtitle(english, item), QString()) << "neither a kind under a title nor sizes";
}

TEST(LineItemPicture, OnlyATextUnderImageUrlOfTheOptionsIsAPicture)
{
    CatalogItem item;
    EXPECT_FALSE(itemImageUrl(item));
    // A number under the key and a bare array are both refused, so options of an unexpected shape
    // yield no picture instead of an error.
    for (const Json &options : { Json { { "image_url", 5 } }, Json { { "image_url", "" } },
             Json::array({ "https://x/b24.png" }) }) {
        item.options = OpaqueJson(options);
        EXPECT_FALSE(itemImageUrl(item)) << options.dump();
    }
    item.options = OpaqueJson(Json { { "image_url", "https://x/b24.png" } });
    EXPECT_EQ(itemImageUrl(item), u"https://x/b24.png"_s);
}

TEST(LineItemBody, ANewItemNamesItsLineAndEveryFieldAChangedOneOnlyWhatDiffers)
{
    // The SKU is trimmed and capitalised, " w3030 " becoming "W3030", and a blank description is
    // sent as null. Ordered JSON also compares the order of keys, so the body must list its fields
    // in this sequence.
    const ItemInput input { u" w3030 "_s, u"wall"_s, u"  "_s, 30, 30, 12, 1234.5 };
    EXPECT_EQ(itemBody(input, u"l1"_s, std::nullopt),
        Json({ { "line_id", "l1" }, { "sku", "W3030" }, { "kind", "wall" },
            { "description", nullptr }, { "width_in", 30.0 }, { "height_in", 30.0 },
            { "depth_in", 12.0 }, { "list_price", 1234.5 } }));
    CatalogItem current;
    current.id = u"i1"_s;
    current.sku = u"W3030"_s;
    current.kind = u"wall"_s;
    current.widthIn = 30;
    current.heightIn = 30;
    current.depthIn = 12;
    current.listPrice = 1200;
    // The normalised SKU and the blank description equal what is stored, so the price, 1234.5
    // against 1200, is the single difference.
    EXPECT_EQ(itemBody(input, u"l1"_s, current), Json({ { "list_price", 1234.5 } }));
    ItemInput cleared = input;
    // A cleared field is sent as an explicit null, while an untouched one is left out; the price,
    // back at 1200, drops from the body.
    cleared.depthIn.reset();
    cleared.listPrice = 1200;
    EXPECT_EQ(itemBody(cleared, u"l1"_s, current), Json({ { "depth_in", nullptr } }));
}

} // namespace itemrulestest
