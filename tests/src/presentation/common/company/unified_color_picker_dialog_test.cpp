/*
 * Opens the colour picker in a real window, drives it with mouse clicks and checks the colour text
 * it hands back. PickerFixture shows the dialog, collects every confirmed colour in chosen and
 * finds buttons by their English text. The tests cover untouched and cancelled dialogs, preset
 * tiles, the wheel and company colours, and a last one saves pictures in both themes.
 */
#include "presentation/common/company/unified_color_picker_dialog.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/colors/color_wheel.h"

#include "core/theme/app_theme.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace unifiedcolorpickertest {

class PickerFixture {
public:
    explicit PickerFixture(const QString &initial, QList<CompanyColor> company = {})
    {
        window.resize(800, 700);
        window.show();
        dialog = UnifiedColorPickerDialog::show(&window, AppLocalizations(u"en"_s),
            { .colorHex = initial,
                .onColorSelected = [this](const QString &hex) { chosen.append(hex); },
                .companyColors = std::move(company) });
        QApplication::processEvents();
    }

    void press(const QString &label)
    {
        for (auto *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text() == label) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        // Reached only when no button has the label. FAIL leaves this method but not the calling
        // test, which goes on to its own checks.
        FAIL() << label.toStdString();
    }

    QWidget window;
    // A QPointer becomes null if the dialog is deleted, so it does not dangle after a close.
    QPointer<UnifiedColorPickerDialog> dialog;
    QStringList chosen;
};

TEST(UnifiedColorPicker, ConfirmingUntouchedGivesTheInitialTextUnchanged)
{
    // Lower case and no hash sign: an untouched colour must come back exactly so, not in the form
    // the wheel writes.
    PickerFixture f(u"1976d2"_s);
    f.press(u"Confirm"_s);
    EXPECT_EQ(f.chosen, QStringList({ u"1976d2"_s }));
}

TEST(UnifiedColorPicker, CancelCallsNothing)
{
    PickerFixture f(u"#1976D2"_s);
    f.press(u"Cancel"_s);
    EXPECT_TRUE(f.chosen.isEmpty());
}

TEST(UnifiedColorPicker, PresetInAnotherCaseShowsSelectedAndATapPicksIt)
{
    PickerFixture f(u"#f57c00"_s);
    const QList<ColorSwatchTile *> tiles = f.dialog->presetTiles();
    ASSERT_EQ(tiles.size(), 16);
    // The initial text is lower case, so tile 9 is selected only if the comparison ignores case.
    // The click on tile 6 must then move the selection and not add a second one.
    EXPECT_TRUE(tiles[9]->isSelected());
    EXPECT_FALSE(tiles[6]->isSelected());
    QTest::mouseClick(tiles[6], Qt::LeftButton);
    EXPECT_TRUE(tiles[6]->isSelected());
    EXPECT_FALSE(tiles[9]->isSelected());
    f.press(u"Confirm"_s);
    EXPECT_EQ(f.chosen, QStringList({ u"#1976D2"_s }));
}

TEST(UnifiedColorPicker, TheWheelGivesUpperCaseRgbText)
{
    // The alpha 80 is dropped, leaving AB01EF; the next check needs each channel padded to two
    // digits, so 9 becomes 09.
    EXPECT_EQ(UnifiedColorPickerDialog::wheelColorHex(QColor::fromRgba(0x80ab01ef)), u"#AB01EF"_s);
    EXPECT_EQ(UnifiedColorPickerDialog::wheelColorHex(QColor(0, 0, 9)), u"#000009"_s);
    PickerFixture f(u"#000000"_s);
    ColorWheel *wheel = f.dialog->wheel();
    // The last pixel column at half height, at the hue of red. The saturation of 1 and red of 255
    // show that the rim colour is taken at full brightness although the dialog began with black.
    const QPoint outsideRight(wheel->width() - 1, wheel->height() / 2);
    QTest::mouseClick(wheel, Qt::LeftButton, {}, outsideRight);
    const QColor picked = wheel->colorAt(outsideRight);
    EXPECT_EQ(f.dialog->currentHex(), UnifiedColorPickerDialog::wheelColorHex(picked));
    EXPECT_EQ(picked.red(), 255);
    EXPECT_DOUBLE_EQ(picked.hsvSaturationF(), 1.0);
}

TEST(UnifiedColorPicker, CompanyColoursShowOrTheHint)
{
    PickerFixture none(u"#586F7D"_s);
    EXPECT_NE(none.dialog->findChild<QWidget *>(u"companyColorsHint"_s), nullptr);
    PickerFixture some(u"#123456"_s, { { u"#123456"_s, u"Navy"_s } });
    // An assertion that ends the test, since front on an empty list would be undefined.
    ASSERT_EQ(some.dialog->companyTiles().size(), 1);
    EXPECT_TRUE(some.dialog->companyTiles().front()->isSelected());
    EXPECT_EQ(some.dialog->companyTiles().front()->toolTip(), u"Navy"_s);
}

TEST(UnifiedColorPickerRender, DialogIntoPngFiles)
{
    for (const bool dark : { false, true }) {
        testsupport::applyAppTheme(dark);
        PickerFixture f(u"#1976D2"_s, { { u"#4A7C59"_s, u"Forest"_s } });
        QApplication::processEvents();
        const QString file = testsupport::renderFolder() + u"/form-fields-color-picker-"_s
            + (dark ? u"dark"_s : u"light"_s) + u".png"_s;
        EXPECT_TRUE(f.window.grab().toImage().save(file));
        EXPECT_TRUE(f.dialog->grab().toImage().save(file.chopped(4) + u"-dialog.png"_s));
        // Resizing the window behind the open dialog renders it for a wide and a narrow layout.
        // Cutting the four characters of .png gives names such as
        // form-fields-color-picker-dark-dialog-500.png.
        for (const int width : { 1280, 500 }) {
            f.window.resize(width, 760);
            QApplication::processEvents();
            EXPECT_TRUE(
                f.dialog->grab().toImage().save(file.chopped(4) + u"-dialog-%1.png"_s.arg(width)));
        }
        f.dialog->close();
        QWidget owner;
        owner.resize(800, 700);
        owner.show();
        // A second dialog with a company id and its own owner window, used to picture the state
        // after the manage button is pressed.
        auto *managed = UnifiedColorPickerDialog::show(&owner, AppLocalizations(u"pt"_s, u"BR"_s),
            { .colorHex = u"#4A7C59"_s,
                .companyColors = { { u"#4A7C59"_s, u"Floresta"_s }, { u"#C2185B"_s, u"Vinho"_s } },
                .companyId = u"7"_s });
        QTest::mouseClick(managed->manageButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(managed->grab().toImage().save(file.chopped(4) + u"-manage.png"_s));
        managed->close();
    }
    // The theme is shared by the whole application, so tests that run later would otherwise start
    // in the dark one.
    ui::applyTheme(ui::Theme::light());
}

} // namespace unifiedcolorpickertest
