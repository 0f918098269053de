// The typography card: its sizes keep to their ranges and its family shows drawn in itself, or
// not at all for a family it does not offer; the colour card stores what the colour dialog
// gives, in the tile's own field.

#include "pdf_sections_fixture.h"

#include "presentation/common/company/unified_color_picker_dialog.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/features/settings/quote_pdf/sections/font_size_row.h"
#include "presentation/features/settings/shared/color_picker_tile.h"

#include "ui/slider.h"
#include "ui/theme_controller.h"

#include "../../../../core/theme/app_theme_for_tests.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace pdftypographytest {

using pdfsectionstest::PdfSectionsForm;
using pdfsectionstest::shopSettings;

// One size row of the card: the object name of the row, a reader for the setting behind it and the
// two ends of its range.
struct RangeCase {
    const char *row;
    // A plain function pointer, so the readers in the table below must be lambdas without a
    // capture. An unset custom text size reads as 0, which lies outside its range of 6 to 14 and
    // so cannot pass for either end.
    qint64 (*stored)(const QuotePdfSettings &);
    qint64 lowest;
    qint64 highest;
};

class TypeSizeRange : public testing::TestWithParam<RangeCase> { };

// Home and End jump to the ends of the range, and Left and Right then push against them. For the
// header size the stored value goes to 14, stays at 14, goes to 28 and stays at 28.
TEST_P(TypeSizeRange, TheSliderStoresTheWholeSizesOfItsRangeOnly)
{
    const RangeCase &c = GetParam();
    PdfSectionsForm form(shopSettings());
    ui::Slider *slider = form.find<FontSizeRow>(QString::fromLatin1(c.row))->slider();
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(c.stored(form.working), c.lowest);
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(c.stored(form.working), c.lowest);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(c.stored(form.working), c.highest);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(c.stored(form.working), c.highest);
    // Four keys but two updates: the jumps to the ends are handed over, the presses against an end
    // are not. The shop's starting size therefore has to differ from the lowest one.
    EXPECT_EQ(form.updates.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Rows, TypeSizeRange,
    testing::Values(RangeCase { "typographyHeaderSize",
                        [](const QuotePdfSettings &s) { return s.headerFontSize; }, 14, 28 },
        RangeCase {
            "typographyBodySize", [](const QuotePdfSettings &s) { return s.bodyFontSize; }, 8, 14 },
        RangeCase { "typographyFooterSize",
            [](const QuotePdfSettings &s) { return s.footerFontSize; }, 6, 12 },
        RangeCase { "customTextSize",
            [](const QuotePdfSettings &s) { return s.headerCustomTextFontSize.value_or(0); }, 6,
            14 }),
    [](const auto &info) { return std::string(info.param.row); });

// A stored family text with the caption and the font family the closed dropdown must show for it.
struct FamilyCase {
    const char *stored;
    const char *shown; // empty: no choice
    const char *drawnIn;
};

// Under the application's theme and its style sheet, as the customizer is shown.
class FontFamilyChoice : public testing::TestWithParam<FamilyCase> {
protected:
    // The theme is set before the test body builds the form. It belongs to the whole application,
    // so the destructor puts the light one back, also when an assertion has ended the body early.
    FontFamilyChoice() { testsupport::applyAppTheme(false); }
    ~FontFamilyChoice() override { ui::applyTheme(ui::Theme::light()); }
};

// The stored text must match an offered family letter for letter: "times" shows TIMES, while
// "Times" shows an empty field, just as the unknown "arial" does.
TEST_P(FontFamilyChoice, ShowsTheStoredFamilyInCapitalsDrawnInItselfOrNoChoice)
{
    const FamilyCase &c = GetParam();
    PdfSectionsForm form(shopSettings().copyWith(
        [&](QuotePdfSettings &s) { s.fontFamily = QString::fromLatin1(c.stored); }));
    auto *family = form.find<AppDropdownField>(u"typographyFontFamily"_s);
    EXPECT_EQ(family->displayText(), QString::fromLatin1(c.shown));
    // Without a choice there is no face to compare, so the label is not looked up for those cases.
    if (*c.drawnIn)
        EXPECT_EQ(family->findChild<QLabel *>(u"dropdownText"_s)->font().family(),
            QString::fromLatin1(c.drawnIn));
}

TEST(FontFamilyMenu, EachFamilyIsOfferedInCapitalsDrawnInItself)
{
    testsupport::applyAppTheme(false);
    PdfSectionsForm form(shopSettings());
    auto *family = form.find<AppDropdownField>(u"typographyFontFamily"_s);
    family->showPopup();
    // The overlay may appear some time after showPopup returns, and its list is read through it,
    // so its existence is awaited first.
    ASSERT_TRUE(testsupport::waitUntil([family] { return family->overlay() != nullptr; }));
    QListWidget *list = family->overlay()->list();
    QStringList drawn;
    for (int row = 0; row < list->count(); ++row) {
        // The visible texts of a row are joined with the family of their font, as in "TIMES
        // Liberation Serif". Labels without text are passed over, and comparing the whole list
        // also fixes the order of the rows.
        for (auto *label : list->itemWidget(list->item(row))->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                drawn.append(label->text() + u' ' + label->font().family());
        }
    }
    // The collected strings are copies, so changing the theme back here does not alter what is
    // compared next.
    ui::applyTheme(ui::Theme::light());
    EXPECT_EQ(drawn,
        QStringList(
            { u"HELVETICA Roboto"_s, u"TIMES Liberation Serif"_s, u"COURIER Liberation Mono"_s }));
}

INSTANTIATE_TEST_SUITE_P(Families, FontFamilyChoice,
    testing::Values(FamilyCase { "helvetica", "HELVETICA", "Roboto" },
        FamilyCase { "times", "TIMES", "Liberation Serif" },
        FamilyCase { "courier", "COURIER", "Liberation Mono" }, FamilyCase { "Times", "", "" },
        FamilyCase { "arial", "", "" }),
    [](const auto &info) {
        // The suffix keeps "times" and "Times" apart by more than the case of a letter: the second
        // is named TimesNoChoice.
        return std::string(info.param.stored) + (*info.param.shown ? "" : "NoChoice");
    });

// Opens the colour dialog of the tile `name`, picks preset `preset` there when one is given and
// confirms.
void confirmColour(PdfSectionsForm &form, const QString &name, std::optional<int> preset)
{
    QTest::mouseClick(form.find<ColorPickerTile>(name), Qt::LeftButton);
    UnifiedColorPickerDialog *dialog = nullptr;
    // A failed ASSERT leaves only this function, not the calling test. The callers therefore
    // assert the number of updates before they read the first one. The lambda also leaves the
    // found dialog in the outer variable for the steps below.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        dialog = form.window.findChild<UnifiedColorPickerDialog *>();
        return dialog && dialog->isVisible();
    }));
    if (preset)
        QTest::mouseClick(dialog->presetTiles().at(*preset), Qt::LeftButton);
    for (auto *button : dialog->findChildren<QAbstractButton *>()) {
        // The button is found by its English caption, so the form has to be shown in English.
        if (button->text() == u"Confirm"_s) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    FAIL() << "no Confirm";
}

// A colour tile by object name and, as a pointer to member, the settings field it must write; this
// lets one test body serve all six tiles.
struct ColourCase {
    const char *tile;
    QString QuotePdfSettings::*field;
};

class ColourTile : public testing::TestWithParam<ColourCase> { };

TEST_P(ColourTile, StoresThePickedColourTextInItsOwnFieldOnly)
{
    const ColourCase &c = GetParam();
    PdfSectionsForm form(shopSettings());
    // Presets count from 0, so this is the seventh tile, whose colour is stored as "#1976D2".
    confirmColour(form, QString::fromLatin1(c.tile), 6);
    ASSERT_EQ(form.updates.size(), 1);
    // The whole settings are compared with a copy that differs in this one field, so a tile that
    // also wrote into a neighbour's field would fail here.
    EXPECT_EQ(form.updates.first(),
        shopSettings().copyWith([&](QuotePdfSettings &s) { s.*(c.field) = u"#1976D2"_s; }));
}

INSTANTIATE_TEST_SUITE_P(Tiles, ColourTile,
    testing::Values(ColourCase { "colorPrimary", &QuotePdfSettings::primaryColor },
        ColourCase { "colorAccent", &QuotePdfSettings::accentColor },
        ColourCase { "colorText", &QuotePdfSettings::textColor },
        ColourCase { "colorHeaderBackground", &QuotePdfSettings::headerBgColor },
        ColourCase { "colorTableHeader", &QuotePdfSettings::tableHeaderColor },
        ColourCase { "colorBorder", &QuotePdfSettings::borderColor }),
    [](const auto &info) { return std::string(info.param.tile); });

// Confirmed on the colour it was opened on, the same text is handed over again: the form
// counts it a change all the same.
TEST(PdfColors, ConfirmingTheShownColourHandsTheSameTextOverAgain)
{
    PdfSectionsForm form(shopSettings());
    confirmColour(form, u"colorBorder"_s, std::nullopt);
    ASSERT_EQ(form.updates.size(), 1);
    EXPECT_EQ(form.updates.first(), shopSettings());
}

} // namespace pdftypographytest
