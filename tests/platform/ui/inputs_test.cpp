/*
 * Drives the form widgets with key, mouse and focus events and checks what a user would notice:
 * label position, border and box colours, heights and signals. The fixtures add nothing to UiTest,
 * whose place() takes a new widget and returns it for use; its layout and window are used directly
 * only where a resize matters. Theme colours and sizes are read from ui::theme() when a test runs,
 * so the expectations follow the theme in force. Tests that need another theme change a copy of
 * Theme::light() and hand it to applyTheme(), which affects the widgets measured after it.
 */
#include "ui/buttons/checkbox.h"
#include "ui/buttons/radio_button.h"
#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/slider.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include "support/wait.h"
#include "ui_test_host.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

class TextFields : public UiTest { };

TEST_F(TextFields, LabelFloatsWhileFocusedOrFilledAndHintShowsOnlyThen)
{
    // A second widget that can take the focus, so that the field can lose it again further down.
    auto *other = place(new QLineEdit);
    auto *field = place(new ui::TextField(u"Client name"_s));
    field->setHint(u"As on invoices"_s);
    EXPECT_FALSE(field->labelFloats());
    // The hint is already set, yet the line edit's placeholder has to stay empty until the label
    // floats.
    EXPECT_TRUE(field->lineEdit()->placeholderText().isEmpty());
    field->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(field->labelFloats());
    EXPECT_EQ(field->lineEdit()->placeholderText(), u"As on invoices"_s);
    EXPECT_EQ(field->borderColor(), ui::theme().colors.primary);
    QTest::keyClicks(field->lineEdit(), u"Oak"_s);
    // With the focus gone, the text alone keeps the label up, while the border drops back to
    // outline: the border follows the focus, not the content.
    other->setFocus();
    EXPECT_TRUE(field->labelFloats());
    EXPECT_EQ(field->text(), u"Oak"_s);
    EXPECT_EQ(field->borderColor(), ui::theme().colors.outline);
}

TEST_F(TextFields, FieldsDestroyedWhileFocusedLeaveQuietly)
{
    // Closing a page whose field has the focus used to crash in the focus-change handler.
    for (ui::FieldFrame *field : std::initializer_list<ui::FieldFrame *> {
             new ui::TextField(u"Email"_s), new ui::Dropdown(u"Unit"_s) }) {
        place(field)->setFocus(Qt::TabFocusReason);
        // Proves that the focus really arrived; without it the delete below would test nothing but
        // an unfocused field.
        ASSERT_TRUE(field->labelFloats());
        delete field;
        // Runs the events that the deletion left in the queue while the test can still fail on
        // them.
        QApplication::processEvents();
    }
}

TEST_F(TextFields, ErrorTakesTheErrorColourAndReplacesTheHelper)
{
    auto *field = place(new ui::TextField(u"E-mail"_s));
    field->setHelperText(u"Work address"_s);
    // The height with one line under the box is the reference for both comparisons below.
    const int withHelper = field->heightForWidth(300);
    field->setErrorText(u"Enter a complete e-mail address"_s);
    EXPECT_TRUE(field->hasError());
    EXPECT_EQ(field->borderColor(), ui::theme().colors.error);
    // The helper is still set here, so an equal height shows that the error takes over the
    // helper's line and is not stacked under it.
    EXPECT_EQ(field->heightForWidth(300), withHelper);
    // An empty text is how an error is cleared; there is no separate call for it.
    field->setErrorText({});
    EXPECT_FALSE(field->hasError());
    // Only when neither an error nor a helper is left does the field give up the line under the
    // box.
    field->setHelperText({});
    EXPECT_LT(field->heightForWidth(300), withHelper);
}

TEST_F(TextFields, TypingEmitsAndDisabledGreysTheBorder)
{
    auto *field = place(new ui::TextField(u"Name"_s));
    QSignalSpy changed(field, &ui::TextField::textChanged);
    QSignalSpy entered(field, &ui::TextField::returnPressed);
    QTest::keyClicks(field->lineEdit(), u"Ash"_s);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    // keyClicks sends one key per character, so "Ash" makes three changes. Return adds no text and
    // counts only for returnPressed.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(entered.count(), 1);
    field->setEnabled(false);
    EXPECT_EQ(field->borderColor(), ui::withAlpha(ui::theme().colors.onSurface, 0.12));
}

TEST_F(TextFields, SuffixIconIsClickable)
{
    auto *field = place(new ui::TextField(u"Password"_s));
    field->setSuffixIcon(u"visibility"_s);
    QSignalSpy clicked(field, &ui::FieldFrame::suffixIconClicked);
    // The click goes to the frame itself, at a point counted from its right edge, so it hits the
    // icon whatever width the layout gives the field.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 24, 8 + 28));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(TextFields, ContentPaddingComesFromTheTheme)
{
    ui::Theme dense = ui::Theme::light();
    dense.components.input.contentPadding = { 12, 12, 12, 12 };
    // Has to be measured before applyTheme(); afterwards both heights would come from the dense
    // theme and be equal.
    const int normal = ui::TextField(u"a"_s).heightForWidth(300);
    ui::applyTheme(dense);
    // The padding above and below goes straight into the height: 12 + 12 = 24 here against 32 in
    // the theme the test starts with, which makes 8 px less.
    EXPECT_EQ(ui::TextField(u"a"_s).heightForWidth(300), normal - 8);
}

// A compact field is shorter by half the theme's room above and below, and its text still sits
// whole inside the box.
TEST_F(TextFields, CompactFieldIsShorterAndKeepsItsTextInside)
{
    const QMargins pad = ui::theme().components.input.contentPadding;
    auto *regular = place(new ui::TextField(u"Discount Value"_s));
    auto *compact = place(new ui::TextField(u"Discount Value"_s));
    compact->setCompact(true);
    // Each margin is halved by itself in whole numbers, so odd margins round down one by one: 16
    // and 16 take off 16 px, but 5 and 5 take off only 4.
    EXPECT_EQ(compact->heightForWidth(300),
        regular->heightForWidth(300) - pad.top() / 2 - pad.bottom() / 2);
    compact->setText(u"10"_s);
    // Lets pending layout work finish, so that the geometry read next is the compact one.
    QApplication::processEvents();
    const QRect editor = compact->lineEdit()->geometry();
    EXPECT_GE(editor.top(), 8);
    EXPECT_LE(editor.bottom(), compact->heightForWidth(compact->width()));
    EXPECT_GE(editor.height(), compact->lineEdit()->fontMetrics().height());
}

// A field's own fill wins over the theme's, even in a theme whose fields are not filled.
TEST_F(TextFields, OwnFillColourFillsTheBox)
{
    ui::Theme outlined = ui::Theme::light();
    outlined.components.input.filled = false;
    ui::applyTheme(outlined);
    auto *field = place(new ui::TextField(u"Tax Rate"_s));
    // fillColor() reports only the field's own choice. An invalid colour means that the field has
    // none and leaves the fill to the theme.
    EXPECT_FALSE(field->fillColor().isValid());
    const QColor fill(0x12, 0x34, 0x56);
    field->setFillColor(fill);
    EXPECT_EQ(field->fillColor(), fill);
    // Inside the box, at its right end, past the label and any text.
    EXPECT_EQ(pixel(field, QPoint(field->width() - 6, 8 + 12)), fill);
    // An invalid colour takes the field's own fill away again.
    field->setFillColor(QColor());
    EXPECT_FALSE(field->fillColor().isValid());
}

// A helper text that wraps gets the room of every line it takes, up to the theme's most.
TEST_F(TextFields, AWrappedHelperGetsRoomForEachOfItsLines)
{
    const ui::Theme &theme = ui::theme();
    // Rebuilds the helper's font: the bodySmall style with its pixel size replaced by helperSize.
    // With other metrics the loop below would wrap the text elsewhere than the field does.
    QFont font = theme.font(theme.text.bodySmall);
    font.setPixelSize(theme.components.input.helperSize);
    const QFontMetrics metrics(font);
    auto *field = place(new ui::TextField(u"Quote name"_s));
    field->setHelperText(u"Optional"_s);
    const int oneLine = field->heightForWidth(300);
    for (const int lines : { 2, 3 }) {
        QString text = u"Optional"_s;
        // Adds words until the text, wrapped in 300 - 32 = 268 px, is tall enough for the wanted
        // number of lines. Growing word by word stops at the first text that needs them, so it
        // doesn't run on into a further line.
        while (metrics.boundingRect(QRect(0, 0, 300 - 32, 10000), Qt::TextWordWrap, text).height()
            < lines * metrics.height())
            text += u" word"_s;
        field->setHelperText(text);
        // The first line is already in oneLine, and each further one adds a line spacing: three
        // lines come to oneLine plus two spacings.
        EXPECT_EQ(field->heightForWidth(300), oneLine + (lines - 1) * metrics.lineSpacing())
            << lines << " lines";
    }
}

// A field may hold its helper to fewer lines than the theme's most, and return to the theme's.
TEST_F(TextFields, AFieldsOwnMostOfHelperLinesCutsALongerHelper)
{
    const ui::Theme &theme = ui::theme();
    QFont font = theme.font(theme.text.bodySmall);
    font.setPixelSize(theme.components.input.helperSize);
    const int lineSpacing = QFontMetrics(font).lineSpacing();
    auto *field = place(new ui::TextField(u"Discount Type"_s));
    field->setHelperText(u"Optional"_s);
    const int oneLine = field->heightForWidth(300);
    // Long enough to run into the theme's limit at this width; with a shorter text the next height
    // would show the text's own line count instead.
    field->setHelperText(QString(u"Discount applied to the subtotal of all items "_s).repeated(6));
    const int themesMost = theme.components.input.helperMaxLines;
    EXPECT_EQ(field->heightForWidth(300), oneLine + (themesMost - 1) * lineSpacing);
    // Takes effect on the helper already set, without setting the text again.
    field->setHelperMaxLines(2);
    EXPECT_EQ(field->heightForWidth(300), oneLine + lineSpacing);
    // Zero means no limit of the field's own, not a helper without lines.
    field->setHelperMaxLines(0);
    EXPECT_EQ(field->heightForWidth(300), oneLine + (themesMost - 1) * lineSpacing);
}

// A field narrowed in its layout gets the height its helper needs at the new width.
TEST_F(TextFields, ANarrowedFieldKeepsRoomForItsWrappedHelper)
{
    auto *field = place(new ui::TextField(u"Quote name"_s));
    field->setHelperText(u"Optional. Tells apart quotes on the same project, e.g. Option A, "
                         "Kitchen redo, Island without sink, Second bathroom"_s);
    // Takes up the window's spare height. Otherwise the field itself could be stretched, and its
    // height would say nothing about the helper.
    layout->addStretch();
    window->resize(1200, 480);
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->width() > 1000; }));
    const int wide = field->height();
    window->resize(320, 480);
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->width() < 320; }));
    // The new width can be in place before the height that follows from it, so the height gets a
    // wait of its own.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return field->height() == field->heightForWidth(field->width()); }));
    EXPECT_GT(field->height(), wide);
}

TEST_F(TextFields, AreaShowsItsLinesAndKeepsLineBreaks)
{
    auto *area = place(new ui::TextArea(u"Notes"_s, 2));
    auto *next = place(new QLineEdit);
    const int lineSpacing = area->textEdit()->fontMetrics().lineSpacing();
    EXPECT_GE(area->textEdit()->height(), 2 * lineSpacing);
    // Two lines need about one line spacing more than a single-line field; 4 px of slack are
    // allowed.
    EXPECT_GE(
        area->heightForWidth(300), ui::TextField(u"a"_s).heightForWidth(300) + lineSpacing - 4);
    QSignalSpy changed(area, &ui::TextArea::textChanged);
    area->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(area->textEdit(), u"Paid"_s);
    QTest::keyClick(area->textEdit(), Qt::Key_Return);
    QTest::keyClicks(area->textEdit(), u"at the shop"_s);
    // Return goes into the text as a line break here, whereas in a TextField it emits
    // returnPressed.
    EXPECT_EQ(area->text(), u"Paid\nat the shop"_s);
    EXPECT_TRUE(area->labelFloats());
    EXPECT_GT(changed.count(), 0);
    // Tab has to leave the area instead of being typed into it. The line edit placed after the
    // area is the next in the focus order.
    QTest::keyClick(area->textEdit(), Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
}

class Dropdowns : public UiTest { };

TEST_F(Dropdowns, StartEmptyAndChooseWithTheKeyboard)
{
    auto *other = place(new QLineEdit);
    auto *dropdown = place(new ui::Dropdown(u"Stage"_s));
    // Keeps the focus off the dropdown, because a focused field floats its label and the check for
    // a resting label would fail.
    other->setFocus();
    dropdown->addItem(u"Lead"_s, 1);
    dropdown->addItem(u"Quoted"_s, 2);
    // A plain QComboBox selects the first item added to it; a Dropdown stays at -1 until something
    // is chosen.
    EXPECT_EQ(dropdown->currentIndex(), -1);
    EXPECT_FALSE(dropdown->labelFloats());
    QSignalSpy changed(dropdown, &ui::Dropdown::currentIndexChanged);
    QTest::keyClick(dropdown->comboBox(), Qt::Key_Down);
    QTest::keyClick(dropdown->comboBox(), Qt::Key_Down);
    // The first Down goes from -1 to "Lead", the second to "Quoted". The 2 is the value given to
    // addItem(), not the index, which is 1.
    EXPECT_EQ(dropdown->currentValue().toInt(), 2);
    EXPECT_EQ(dropdown->currentText(), u"Quoted"_s);
    EXPECT_TRUE(dropdown->labelFloats());
    EXPECT_EQ(changed.count(), 2);
}

// The outlined box is the control: a press on its edge, beside the text, opens the list as one
// on the text does.
TEST_F(Dropdowns, APressOnTheBoxsEdgeOpensTheList)
{
    auto *dropdown = place(new ui::Dropdown(u"Stage"_s));
    dropdown->addItem(u"Lead"_s, 1);
    dropdown->addItem(u"Quoted"_s, 2);
    const QRect text = dropdown->comboBox()->geometry();
    // Halfway between the frame's left edge and the combo box, so the press lands on the Dropdown
    // and not on its child.
    QTest::mouseClick(dropdown, Qt::LeftButton, {}, QPoint(text.left() / 2, text.center().y()));
    EXPECT_TRUE(testsupport::waitUntil([&] { return dropdown->comboBox()->view()->isVisible(); }));
    // Either widget may hold the focus while the list is open, so both are accepted.
    EXPECT_TRUE(dropdown->comboBox()->hasFocus() || dropdown->comboBox()->view()->hasFocus());
    dropdown->comboBox()->hidePopup();
}

TEST_F(Dropdowns, SearchableAcceptsOnlyAnEntry)
{
    auto *dropdown = place(new ui::Dropdown(u"Country"_s));
    dropdown->addItem(u"Brazil"_s);
    dropdown->addItem(u"Spain"_s);
    dropdown->setSearchable(true);
    // Only valid after setSearchable(true): a combo box has a line edit only while it is editable.
    QLineEdit *edit = dropdown->comboBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, u"spain"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    // Typed in lower case and still matched; the text shown is the entry's own spelling.
    EXPECT_EQ(dropdown->currentText(), u"Spain"_s);
    edit->selectAll();
    QTest::keyClicks(edit, u"Narnia"_s);
    // Emitted by hand to end the edit without moving the focus. "Narnia" matches no entry, so both
    // the choice and the typed text go back to the last valid one.
    emit edit->editingFinished();
    EXPECT_EQ(dropdown->currentText(), u"Spain"_s);
    EXPECT_EQ(edit->text(), u"Spain"_s);
}

class Selection : public UiTest { };

TEST_F(Selection, CheckboxTogglesAndCyclesThroughTristate)
{
    auto *box = place(new ui::Checkbox(u"Paid"_s));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(20, box->height() / 2));
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_EQ(box->boxColor(), ui::theme().colors.primary);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    EXPECT_EQ(box->boxColor(), ui::theme().colors.onSurfaceVariant);
    box->setTristate(true);
    // With the third state on, Space goes from unchecked to partially checked and then to checked.
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    box->setError(true);
    // The box is still checked, so the error colour has to win over primary.
    EXPECT_EQ(box->boxColor(), ui::theme().colors.error);
}

TEST_F(Selection, RadioButtonsOfOneParentAreExclusive)
{
    auto *one = place(new ui::RadioButton(u"One"_s));
    auto *two = place(new ui::RadioButton(u"Two"_s));
    // One is chosen first, so that its unchecked state at the end can only come from choosing the
    // other. No button group is set up; the shared parent is enough.
    QTest::mouseClick(one, Qt::LeftButton, {}, QPoint(20, one->height() / 2));
    QTest::keyClick(two, Qt::Key_Space);
    EXPECT_FALSE(one->isChecked());
    EXPECT_TRUE(two->isChecked());
    EXPECT_EQ(two->ringColor(), ui::theme().colors.primary);
    EXPECT_EQ(one->ringColor(), ui::theme().colors.onSurfaceVariant);
}

TEST_F(Selection, SwitchTogglesAndTakesTheSchemesColours)
{
    auto *toggle = place(new ui::Switch(u"Notify"_s));
    EXPECT_EQ(toggle->trackColor(), ui::theme().colors.surfaceContainerHighest);
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(20, toggle->height() / 2));
    EXPECT_TRUE(toggle->isChecked());
    // Read right after the click with no wait, so the getters have to give the colours of the new
    // state at once.
    EXPECT_EQ(toggle->trackColor(), ui::theme().colors.primary);
    EXPECT_EQ(toggle->thumbColor(), ui::theme().colors.onPrimary);
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle->isChecked());
}

TEST_F(Selection, SliderFollowsKeysAndClicks)
{
    auto *slider = place(new ui::Slider);
    slider->setRange(0, 100);
    slider->setSingleStep(5);
    slider->setPageStep(20);
    QTest::keyClick(slider, Qt::Key_Right);
    // The slider starts at 0, so a single step gives 5, a page step 5 + 20 = 25, and End and Home
    // go to the limits of the range.
    EXPECT_EQ(slider->value(), 5);
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(slider->value(), 25);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), 100);
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(slider->value(), 0);
    // The track runs from 20 px in to 20 px before the end.
    const int middle = 20 + (slider->width() - 40) / 2;
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(middle, slider->height() / 2));
    // At a width of 240 px the track is 200 px long and its middle lies at 120, which is value 50.
    // The tolerance covers widths that don't divide evenly.
    EXPECT_NEAR(slider->value(), 50, 1);
    EXPECT_EQ(slider->activeTrackColor(), ui::theme().colors.primary);
}
