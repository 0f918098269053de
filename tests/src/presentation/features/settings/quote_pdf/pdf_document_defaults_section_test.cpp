// The document defaults card over settings the company never stored, or stored with a pricing
// mode it does not offer.

#include "pdf_sections_fixture.h"

#include "ui/buttons/switch.h"

using namespace Qt::StringLiterals;

namespace pdfdocumentdefaultstest {

using pdfsectionstest::PdfSectionsForm;
using pdfsectionstest::shopSettings;

TEST(PdfDocumentDefaults, ACompanyWithoutStoredSettingsSeesTheDefaults)
{
    // An empty JSON object sets no key, so each value checked below comes from the settings' own
    // fallback and not from stored data.
    PdfSectionsForm form(QuotePdfSettings::fromJson(nlohmann::ordered_json::object()));
    const auto on = [&](const char *name) {
        return form.find<ui::Switch>(QString::fromLatin1(name))->isChecked();
    };
    EXPECT_FALSE(on("defaultsShowPriceDetails"));
    EXPECT_FALSE(on("defaultsHideExportsInFiles"));
    EXPECT_FALSE(on("defaultsItemsAsTable"));
    EXPECT_TRUE(on("defaultsShowQuantities"));
    EXPECT_FALSE(on("defaultsSignatureLine"));
    EXPECT_EQ(
        form.find<AppDropdownField>(u"defaultsPricingMode"_s)->displayText(), u"Total Only"_s);
}

TEST(PdfDocumentDefaults, AnUnknownPricingModeShowsNoChoiceAndStaysUntilOneIsPicked)
{
    PdfSectionsForm form(
        shopSettings().copyWith([](QuotePdfSettings &s) { s.defaultPricingMode = u"by_room"_s; }));
    auto *mode = form.find<AppDropdownField>(u"defaultsPricingMode"_s);
    // A default QString is null, and Qt treats null and empty strings as equal, so this holds for
    // either kind of empty text.
    EXPECT_EQ(mode->displayText(), QString());
    // Flips an unrelated switch on the same card, which hands over the whole settings; a card that
    // filled the pricing mode from its empty dropdown would lose "by_room" here.
    QTest::mouseClick(form.find<ui::Switch>(u"defaultsSignatureLine"_s), Qt::LeftButton);
    EXPECT_EQ(form.working.defaultPricingMode, u"by_room"_s);
    form.choose(u"defaultsPricingMode"_s, u"detailed"_s);
    EXPECT_EQ(form.working.defaultPricingMode, u"detailed"_s);
    EXPECT_EQ(mode->displayText(), u"Detailed"_s);
}

} // namespace pdfdocumentdefaultstest
