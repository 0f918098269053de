/*
 * Checks small row widgets and file helpers: icons by MIME type, names from JSON, presses, copy
 * buttons, price labels and the save bar. Child widgets are found by object name, so those names
 * are part of what is tested. A missing child means that the widget did not build that part at
 * all. Tests that depend on time or on queued events run the event loop through the support
 * helpers before they check.
 */
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/files/file_list_item.h"
#include "presentation/common/widgets/images/file_icon.h"
#include "presentation/common/widgets/rows/detail_row.h"
#include "presentation/common/widgets/rows/info_row.h"
#include "presentation/common/widgets/rows/labeled_icon_action.h"
#include "presentation/common/widgets/rows/price_row.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "l10n/localization_scope.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include "support/wait.h"

#include <nlohmann/json.hpp>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace detailrowstest {

struct FileKindCase {
    const char *mime;
    const char *icon;
    QRgb color;
};

class FileKinds : public testing::TestWithParam<FileKindCase> { };

TEST_P(FileKinds, MimeTypeGivesIconAndColour)
{
    const FileIconAndColor kind = fileIconAndColor(QString::fromLatin1(GetParam().mime));
    EXPECT_EQ(kind.icon, QString::fromLatin1(GetParam().icon));
    EXPECT_EQ(kind.color.rgba(), GetParam().color);
}

// Any of the shown image types gives the image icon, but PDF has to match exactly:
// "application/pdf+zip" gets the generic file icon, as do plain text and an empty type. The Word,
// Excel and spreadsheet types share one icon and colour.
INSTANTIATE_TEST_SUITE_P(Cases, FileKinds,
    testing::Values(FileKindCase { "image/png", "image", 0xFF00897B },
        FileKindCase { "image/svg+xml", "image", 0xFF00897B },
        FileKindCase { "application/pdf", "picture_as_pdf", 0xFFE53935 },
        FileKindCase { "application/pdf+zip", "insert_drive_file", 0xFF757575 },
        FileKindCase { "video/mp4", "videocam", 0xFFFB8C00 },
        FileKindCase { "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
            "description", 0xFF1E88E5 },
        FileKindCase { "application/msword", "description", 0xFF1E88E5 },
        FileKindCase { "application/vnd.ms-excel", "description", 0xFF1E88E5 },
        FileKindCase { "text/plain", "insert_drive_file", 0xFF757575 },
        FileKindCase { "", "insert_drive_file", 0xFF757575 }));

// The keys are tried in the order name, original_name, filename. An empty string counts as missing
// and so moves on to the next key.
TEST(FileListItemName, FallsBackThroughTheNameKeys)
{
    using Json = nlohmann::ordered_json;
    EXPECT_EQ(
        fileListItemName(Json { { "name", "a.pdf" }, { "original_name", "b.pdf" } }), u"a.pdf"_s);
    EXPECT_EQ(
        fileListItemName(Json { { "original_name", "b.pdf" }, { "filename", "c" } }), u"b.pdf"_s);
    EXPECT_EQ(fileListItemName(Json { { "name", "" }, { "filename", "c.bin" } }), u"c.bin"_s);
    // A number is not turned into text; the name falls back to "File" just as for an empty object.
    EXPECT_EQ(fileListItemName(Json { { "name", 12 } }), u"File"_s);
    EXPECT_EQ(fileListItemName(Json::object()), u"File"_s);
}

TEST(FileListItemTaps, AShortPressTapsAndALongOneDoesNot)
{
    int taps = 0;
    int longPresses = 0;
    FileListItem item(
        nlohmann::ordered_json { { "name", "plan.pdf" }, { "mime_type", "application/pdf" } },
        [&taps] { ++taps; }, [&longPresses] { ++longPresses; });
    // Large enough to contain the point (20, 20) that the mouse events below use.
    item.resize(300, 70);
    item.show();
    QTest::mouseClick(&item, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(taps, 1);
    QTest::mousePress(&item, Qt::LeftButton, {}, QPoint(20, 20));
    // Runs the event loop with the button held down until the long press is reported.
    testsupport::waitUntil([&longPresses] { return longPresses == 1; });
    QTest::mouseRelease(&item, Qt::LeftButton, {}, QPoint(20, 20));
    // Still 1, from the click before: the release that ends a long press must not count as a tap.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(longPresses, 1);
}

TEST(DetailRowLabel, ZeroWidthHidesTheLabel)
{
    DetailRow hidden(u"Phone"_s, u"555"_s, 0);
    // A width of 0 means that no label is created, not one that is merely hidden or zero pixels
    // wide.
    EXPECT_EQ(hidden.findChild<QLabel *>(u"detailLabel"_s), nullptr);
    DetailRow shown(u"Phone"_s, u"555"_s, 140);
    EXPECT_EQ(shown.findChild<QLabel *>(u"detailLabel"_s)->width(), 140);
}

// Gives rows an English window to live in. Widgets made on a test's stack with this window as
// parent are destroyed before the fixture, so they leave the window before it deletes its
// children.
class CopyRow : public testing::Test {
protected:
    QWidget window;
    // Declared after the window because it is initialised with its address.
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

TEST_F(CopyRow, BlankValuesHaveNoCopyButtonAndTheCopyKeepsSpaces)
{
    InfoRow blank(
        { .label = u"E-mail"_s, .value = u"   "_s, .icon = u"mail"_s, .copyable = true }, &window);
    // Three spaces count as blank, so no copy button is made even though copyable is set.
    EXPECT_EQ(blank.findChild<ui::IconButton *>(u"infoRowCopy"_s), nullptr);

    InfoRow spaced(
        { .label = u"Code"_s, .value = u"  a  "_s, .icon = u"tag"_s, .copyable = true }, &window);
    // Shown after the rows are made: children added to a window that is already visible would stay
    // hidden until shown themselves.
    window.show();
    auto *copy = spaced.findChild<ui::IconButton *>(u"infoRowCopy"_s);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->toolTip(), u"Copy"_s);
    QTest::mouseClick(copy, Qt::LeftButton);
    // Blanks matter only for whether there is a button; the copied text keeps its spaces on both
    // sides.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"  a  "_s);
}

TEST(PriceRowLook, EmptyValueIsLeftOutAndTheTotalIsBoldPrimary)
{
    PriceRow empty({ .label = u"Discount"_s });
    // A missing amount leaves the value label out altogether instead of showing an empty one.
    EXPECT_EQ(empty.findChild<QLabel *>(u"priceValue"_s), nullptr);
    PriceRow total({ .label = u"Total"_s, .value = u"$1,200.00"_s, .isTotal = true });
    auto *value = total.findChild<QLabel *>(u"priceValue"_s);
    EXPECT_EQ(value->font().weight(), QFont::Bold);
    EXPECT_EQ(value->palette().color(QPalette::WindowText), ui::theme().colors.primary);
}

// A row that follows changing figures gets its amount later, or has it replaced.
TEST(PriceRowLook, SetValueAddsOrReplacesTheAmount)
{
    // Runs once from a row without an amount and once from a row that has one, so setValue() must
    // create the label in the first case and reuse or replace it in the second.
    for (const QString &first : { QString(), u"$1.00"_s }) {
        PriceRow row({ .label = u"Discount"_s, .value = first, .labelColor = Qt::green });
        row.setValue(u"-$5.00"_s);
        const auto values = row.findChildren<QLabel *>(u"priceValue"_s);
        // Exactly one label, so an old amount does not linger beside the new one; the message
        // names the starting value that failed.
        ASSERT_EQ(values.size(), 1) << first.toStdString();
        EXPECT_EQ(values.first()->text(), u"-$5.00"_s);
        // Setting the amount must not touch the colour that the label was given.
        EXPECT_EQ(row.findChild<QLabel *>(u"priceLabel"_s)->palette().color(QPalette::WindowText),
            QColor(Qt::green));
    }
}

TEST(LabeledIconActionWidth, LabelFromAWindowOf900)
{
    // Both sides of the limit: 899 shows the icon alone and 900 already shows the label. It is the
    // window's width that counts, not the action's.
    for (const auto &[width, labelled] : { std::pair { 899, false }, { 900, true } }) {
        QWidget window;
        int presses = 0;
        auto *action = new LabeledIconAction(
            u"edit"_s, u"Edit"_s, [&presses] { ++presses; }, &window);
        window.resize(width, 200);
        window.show();
        // Lets work queued by the resize and the show finish before the layout is judged.
        testsupport::runQueuedWork();
        EXPECT_EQ(action->showsLabel(), labelled);
        auto *button = action->findChild<QAbstractButton *>(u"labeledIconAction"_s);
        // The tooltip stands in for the label: it is filled while the label is absent and empty
        // once the label shows.
        EXPECT_EQ(button->toolTip().isEmpty(), labelled);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(presses, 1);
    }
}

TEST_F(CopyRow, SaveBarCannotBePressedWhileSavingOrWithoutAnAction)
{
    int presses = 0;
    // The three bars share one counter and differ in the saving flag and the action, so a press
    // that gets through by mistake shows in the sum.
    SaveButtonBar saving([&presses] { ++presses; }, true, {}, u"save"_s, &window);
    SaveButtonBar idle([&presses] { ++presses; }, false, {}, u"save"_s, &window);
    SaveButtonBar inert({}, false, {}, u"save"_s, &window);
    window.show();
    EXPECT_NE(saving.findChild<AppLoader *>(u"saveButtonLoader"_s), nullptr);
    EXPECT_EQ(idle.button()->text(), u"Save"_s);
    QTest::mouseClick(saving.button(), Qt::LeftButton);
    QTest::mouseClick(inert.button(), Qt::LeftButton);
    // Checked before the idle bar is clicked, so that neither of the first two clicks can hide
    // behind the one that counts.
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(inert.button()->isEnabled());
    QTest::mouseClick(idle.button(), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
}

} // namespace detailrowstest
