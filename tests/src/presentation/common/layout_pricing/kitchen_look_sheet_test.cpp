/*
 * Checks the sheet where a user picks a kitchen's catalog line and door colour. Each test opens a
 * sheet from plain arguments, acts through its swatches, hex entry or line tiles, and reads the
 * result from choice(), which is available before Apply, or from the applied signal. Entry, swatch
 * rings, error text and Apply button are different views of one choice, so the tests check that
 * they agree. No server is involved, because the lines are passed in.
 */
#include "presentation/common/layout_pricing/kitchen_look_sheet.h"

#include "presentation/common/widgets/colors/color_swatch_tile.h"

#include "ui/buttons/button.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Swatch and manufacturer are the same for all, so the listing tests depend on id, name and active
// flag alone.
CatalogLine line(const QString &id, const QString &name, bool active = true)
{
    CatalogLine made;
    made.id = id;
    made.name = name;
    made.isActive = active;
    made.swatchHex = u"#B8875A"_s;
    made.manufacturer = CatalogManufacturerRef { .id = u"m1"_s, .name = u"Ridgeway"_s };
    return made;
}

class KitchenLookSheetTest : public testing::Test {
protected:
    // Replaces any sheet opened before, so the returned reference holds only until the next call
    // or the end of the test.
    KitchenLookSheet &open(LookSheetArgs args)
    {
        sheet = std::make_unique<KitchenLookSheet>(std::move(args));
        sheet->resize(420, 640);
        sheet->show();
        return *sheet;
    }

    ui::TextField *hexField() const
    {
        return sheet->findChild<ui::TextField *>(u"kitchen-look-hex"_s);
    }

    // The suffix is a preset's hex digits without the hash, or "Line" for the swatch that stands
    // for the line's own colour.
    ColorSwatchTile *swatch(const QString &name) const
    {
        return sheet->findChild<ColorSwatchTile *>(u"kitchenLookSwatch"_s + name);
    }

    // The swatches drawn with their ring, by name.
    QStringList ringed() const
    {
        QStringList names;
        for (ColorSwatchTile *tile : sheet->findChildren<ColorSwatchTile *>()) {
            // 17 is the length of "kitchenLookSwatch"; cutting it leaves "22384F" or "Line". The
            // prefix test keeps other swatch tiles out.
            if (tile->isSelected() && tile->objectName().startsWith(u"kitchenLookSwatch"_s))
                names.append(tile->objectName().mid(17));
        }
        return names;
    }

    // Sorted, so the tests compare which lines are listed and not their order. Cutting the 16
    // characters of "kitchenLookLine-" leaves the line's id.
    QStringList listedLines() const
    {
        QStringList names;
        for (ui::ListTile *tile : sheet->findChildren<ui::ListTile *>()) {
            if (!tile->isHidden() && tile->objectName().startsWith(u"kitchenLookLine-"_s))
                names.append(tile->objectName().mid(16));
        }
        names.sort();
        return names;
    }

    std::unique_ptr<KitchenLookSheet> sheet;
};

// One typed entry: the colour the sheet opens with, the text typed over it, and the choice, Apply
// state and ring expected afterwards. An empty chosen means the line's own colour, and a null
// ringed means that no swatch is marked. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct TypedColour {
    const char *name;
    std::optional<QString> start;
    const char *typed;
    std::optional<QString> chosen;
    bool applicable;
    const char *ringed;
};

class TypedColours : public KitchenLookSheetTest,
                     public testing::WithParamInterface<TypedColour> { };

TEST_P(TypedColours, ChooseTheColourOnlyWhenItReads)
{
    const TypedColour &c = GetParam();
    open({ .hex = c.start });
    // Typed over the whole entry, as a user replaces it.
    QLineEdit *edit = hexField()->lineEdit();
    edit->selectAll();
    // Typing replaces the selection, but an empty text types nothing and would leave the old
    // colour standing, so that case deletes it with a key.
    if (*c.typed == 0)
        QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromUtf8(c.typed));
    // Unreadable text does not touch the choice: "#22384" typed over #F4F1EA leaves #F4F1EA chosen
    // and ringed, while the error shows and Apply is off. An empty entry is readable and means no
    // colour of its own.
    EXPECT_EQ(sheet->choice().hex, c.chosen);
    EXPECT_EQ(sheet->findChild<ui::Button *>(u"kitchenLookApply"_s)->isEnabled(), c.applicable);
    EXPECT_EQ(hexField()->errorText().isEmpty(), c.applicable);
    EXPECT_EQ(ringed(), c.ringed ? QStringList { QString::fromLatin1(c.ringed) } : QStringList {});
}

// Blanks around the text are dropped and letters raised, so "  #22384f " is chosen as #22384F and
// rings that preset. The hash is required, as are all six digits. A valid colour outside the
// presets is accepted and rings nothing.
INSTANTIATE_TEST_SUITE_P(KitchenLook, TypedColours,
    testing::Values(TypedColour { "navyInSmallLettersAmidBlanks", std::nullopt, "  #22384f ",
                        u"#22384F"_s, true, "22384F" },
        TypedColour { "withoutTheHash", u"#F4F1EA"_s, "22384F", u"#F4F1EA"_s, false, "F4F1EA" },
        TypedColour { "fiveDigits", u"#F4F1EA"_s, "#22384", u"#F4F1EA"_s, false, "F4F1EA" },
        TypedColour { "clearedMeansTheLineColour", u"#22384F"_s, "", std::nullopt, true, "Line" },
        TypedColour { "aColourNoPresetHas", std::nullopt, "#123abc", u"#123ABC"_s, true, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(KitchenLookSheetTest, SwatchesWriteTheirColourIntoTheEntry)
{
    open({ .hex = u"#22384F"_s });
    QTest::mouseClick(swatch(u"7D8C74"_s), Qt::LeftButton);
    EXPECT_EQ(hexField()->text(), u"#7D8C74"_s);
    EXPECT_EQ(sheet->choice().hex, u"#7D8C74"_s);
    EXPECT_EQ(swatch(u"7D8C74"_s)->toolTip(), u"Sage"_s);
    // Going back to the line's colour empties the entry instead of writing the line's swatch into
    // it, so the choice holds no hex.
    QTest::mouseClick(swatch(u"Line"_s), Qt::LeftButton);
    EXPECT_TRUE(hexField()->text().isEmpty());
    EXPECT_EQ(sheet->choice().hex, std::nullopt);
    EXPECT_EQ(ringed(), QStringList { u"Line"_s });
}

TEST_F(KitchenLookSheetTest, AnInactiveLineIsListedOnlyWhileItIsTheChosenOne)
{
    open({ .lines = { line(u"1"_s, u"Oak"_s), line(u"2"_s, u"Old maple"_s, false),
               line(u"3"_s, u"Gone cherry"_s, false) },
        .lineId = u"2"_s });
    EXPECT_EQ(listedLines(), (QStringList { u"1"_s, u"2"_s }));
    // The row for following the kitchen's line needs an inheritLabel, and none is passed here.
    EXPECT_EQ(sheet->findChild<QWidget *>(u"kitchenLookInherit"_s), nullptr);
    QTest::mouseClick(sheet->findChild<ui::ListTile *>(u"kitchenLookLine-1"_s), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(listedLines(), QStringList { u"1"_s });
    EXPECT_EQ(sheet->choice().lineId, u"1"_s);
}

TEST_F(KitchenLookSheetTest, AnIslandMayFollowTheKitchensLine)
{
    open({ .lines = { line(u"1"_s, u"Oak"_s) },
        .lineId = u"1"_s,
        .title = u"Island 1: Line & finish"_s,
        .inheritLabel = u"Same as kitchen"_s });
    auto *inherit = sheet->findChild<ui::ListTile *>(u"kitchenLookInherit"_s);
    ASSERT_TRUE(inherit);
    EXPECT_FALSE(inherit->isSelected());
    QTest::mouseClick(inherit, Qt::LeftButton);
    QList<LookChoice> applied;
    QObject::connect(sheet.get(), &KitchenLookSheet::applied,
        [&](const LookChoice &choice) { applied.append(choice); });
    QTest::mouseClick(sheet->findChild<ui::Button *>(u"kitchenLookApply"_s), Qt::LeftButton);
    ASSERT_EQ(applied.size(), 1);
    // An empty line id is how the choice says "same as the kitchen"; it does not carry a copy of
    // the kitchen's line id.
    EXPECT_EQ(applied.at(0).lineId, std::nullopt);
    EXPECT_TRUE(sheet->findChild<ui::ListTile *>(u"kitchenLookInherit"_s)->isSelected());
}

// The id 9 matches nothing in the empty list, yet it must come back unchanged: choosing a colour
// may not clear the line.
TEST_F(KitchenLookSheetTest, WithoutLinesTheColourStillApplies)
{
    open({ .lineId = u"9"_s });
    EXPECT_TRUE(sheet->findChild<QWidget *>(u"kitchenLookNoLines"_s));
    QTest::mouseClick(swatch(u"1F1F1F"_s), Qt::LeftButton);
    EXPECT_EQ(sheet->choice().lineId, u"9"_s);
    EXPECT_EQ(sheet->choice().hex, u"#1F1F1F"_s);
}

} // namespace
