/*
 * Plays a user's taps and typed texts on WallColorSheet and checks the chosen swatch, the field,
 * whether the colour can be applied and what is emitted. Field and swatches follow each other: a
 * tap writes the swatch's colour into the field, and a text that names a preset selects its
 * swatch. The default wall colour is nullopt, both going into the sheet and coming out of its
 * applied signal.
 */
#include "presentation/features/layout/three_d/wall_color_sheet.h"

#include "presentation/common/widgets/colors/color_swatch_tile.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wallcolorsheettest {

// A step of a user on the sheet: a swatch to tap (its name) or a text to type in the field.
struct SheetStep {
    QString tap;
    // Goes before `tap` when set. An empty string is a real step that clears the field, so it has
    // to differ from no text at all.
    std::optional<QString> type;
};

struct SheetCase {
    const char *name;
    std::optional<QString> current;
    QList<SheetStep> steps;
    QString selected; // the swatch shown as chosen, empty for none
    QString field;
    bool applicable;
    // Compared only when `applicable` is true, so its value in the refused case says nothing.
    std::optional<QString> applied;
};

class WallColorSheetCases : public testing::TestWithParam<SheetCase> {
protected:
    [[nodiscard]] QString selectedSwatch() const
    {
        for (const ColorSwatchTile *tile : sheet->findChildren<ColorSwatchTile *>()) {
            if (tile->isSelected())
                return tile->objectName();
        }
        return {};
    }

    std::unique_ptr<WallColorSheet> sheet;
};

TEST_P(WallColorSheetCases, ChoosesAsTheUserDid)
{
    const SheetCase &c = GetParam();
    sheet = std::make_unique<WallColorSheet>(c.current);
    sheet->show();
    auto *field = sheet->findChild<ui::TextField *>(u"wall-color-hex"_s);
    for (const SheetStep &step : c.steps) {
        // setText emits textChanged but not textEdited, so the sheet has to react to the former
        // for this step to count.
        if (step.type)
            field->lineEdit()->setText(*step.type);
        else
            QTest::mouseClick(sheet->findChild<ColorSwatchTile *>(step.tap), Qt::LeftButton);
    }
    EXPECT_EQ(selectedSwatch(), c.selected);
    EXPECT_EQ(field->text(), c.field);
    auto *apply = sheet->findChild<ui::Button *>(u"wallColorApply"_s);
    ASSERT_EQ(apply->isEnabled(), c.applicable);
    if (!c.applicable)
        return;
    // Set up after the steps, so it counts only what the click on the button emits.
    QSignalSpy applied(sheet.get(), &WallColorSheet::applied);
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied[0][0].value<std::optional<QString>>(), c.applied);
}

// "  #b7c0a8 " is trimmed and put in capitals for the result, #B7C0A8, while the field keeps what
// was typed. "B7C0A8" without the hash is refused and the earlier swatch stays chosen. A stored
// "#d6cfc2" selects no swatch and comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Choices, WallColorSheetCases,
    testing::Values(SheetCase { "noColourSelectsDefault", std::nullopt, {},
                        u"wallColorSwatchDefault"_s, {}, true, std::nullopt },
        SheetCase { "digitsWithoutHashAreRefusedAndKeepTheChoice", u"#D6CFC2"_s,
            { { .type = u"B7C0A8"_s } }, u"wallColorSwatchD6CFC2"_s, u"B7C0A8"_s, false, {} },
        SheetCase { "typedPresetInLowerCaseWithBlanksIsThatPreset", std::nullopt,
            { { .type = u"  #b7c0a8 "_s } }, u"wallColorSwatchB7C0A8"_s, u"  #b7c0a8 "_s, true,
            u"#B7C0A8"_s },
        SheetCase { "clearingTheFieldChoosesDefault", u"#2E3E55"_s, { { .type = QString() } },
            u"wallColorSwatchDefault"_s, {}, true, std::nullopt },
        SheetCase { "tappingAPresetWritesItAndDefaultEmptiesTheField", std::nullopt,
            { { .tap = u"wallColorSwatch4A4B4D"_s } }, u"wallColorSwatch4A4B4D"_s, u"#4A4B4D"_s,
            true, u"#4A4B4D"_s },
        SheetCase { "defaultAfterAPresetEmptiesTheField", u"#F2EEE3"_s,
            { { .tap = u"wallColorSwatchDefault"_s } }, u"wallColorSwatchDefault"_s, {}, true,
            std::nullopt },
        SheetCase { "aStoredLowerCaseColourStaysAsStored", u"#d6cfc2"_s, {}, {}, u"#d6cfc2"_s, true,
            u"#d6cfc2"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace wallcolorsheettest
