/*
 * Drives the element style form through its own controls and compares the settings it reports with
 * settings built by hand. The fixture's open() shows a form for one element key and collects what
 * the form's callback delivers in `reported`, so a test works a control and then reads the newest
 * entry. shopSettings() is the common starting point, and withEntry() builds the expected result
 * by adding one element's entry to it. Two parameterized suites run the same checks over a table
 * of controls and a table of element kinds. The closing tests cover the bottom sheet around the
 * form, the toggle chip by itself and the element labels.
 */
#include "presentation/features/settings/quote_pdf/sample/element_style_editor.h"
#include "presentation/features/settings/quote_pdf/sample/element_style_form.h"
#include "presentation/features/settings/quote_pdf/sample/pdf_element_keys.h"
#include "presentation/features/settings/quote_pdf/sample/toggle_chip.h"

#include "l10n/app_localizations.h"
#include "presentation/features/settings/shared/color_picker_tile.h"
#include "support/wait.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/slider.h"
#include "ui/text_area.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace elementstyleeditortest {

// The settings of a shop that has styled its totals already and keeps its own sizes.
QuotePdfSettings shopSettings()
{
    QuotePdfSettings settings;
    settings.fontFamily = u"times"_s;
    settings.textColor = u"#263238"_s;
    // The three font sizes differ, so a test can tell from the shown number which of them an
    // element inherits.
    settings.headerFontSize = 24;
    settings.bodyFontSize = 11;
    settings.footerFontSize = 7;
    settings.logoWidth = 120;
    settings.elementStyles
        = TextKeyMap<PdfElementStyle>({ { u"totals"_s, { .fontSize = 12.0, .isBold = true } } });
    return settings;
}

// The settings with only `key`'s entry set to `style`.
QuotePdfSettings withEntry(
    const QuotePdfSettings &settings, const QString &key, const PdfElementStyle &style)
{
    // Works on a copy of the entry list and appends to it. The tests pass notes, footer and
    // bill_to, none of which shopSettings() has an entry for, so no key ends up in the list twice.
    QList<TextKeyMap<PdfElementStyle>::Entry> entries = settings.elementStyles.entries();
    entries.append({ key, style });
    return settings.copyWith([&](QuotePdfSettings &changed) {
        changed.elementStyles = TextKeyMap<PdfElementStyle>(entries);
    });
}

class ElementStyleEditor : public testing::Test {
protected:
    // Replaces the form of an earlier call, so a pointer returned before is dangling after the
    // next open(). The fixture keeps ownership of the returned form. `reported` is not cleared
    // here: reports from several forms in one test add up.
    ElementStyleForm *open(const QString &key, const QuotePdfSettings &settings = shopSettings())
    {
        form = std::make_unique<ElementStyleForm>(container, key, settings,
            [this](const QuotePdfSettings &changed) { reported.append(changed); });
        form->resize(480, form->sizeHint().height());
        form->show();
        // Child widgets count as visible only once their window is shown, and the tests ask for
        // isVisible(). EXPECT is used because GoogleTest's ASSERT macros cannot return from a
        // function that has a result.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form.get();
    }

    // Declared before `form`, so it is destroyed after the form that was constructed with it.
    state::Container container;
    std::unique_ptr<ElementStyleForm> form;
    QList<QuotePdfSettings> reported;
};

TEST_F(ElementStyleEditor, AnUnstyledElementShowsTheDocumentsLookAndChangesNothingByOpening)
{
    // The expected inheritance: company_name and quote_badge take the header's 24, footer takes
    // the footer's 7, and notes takes the body's 11. The made-up key custom_block shows that an
    // unknown element falls back to the body size too.
    const std::pair<QString, QString> sizes[] { { u"company_name"_s, u"24pt"_s },
        { u"quote_badge"_s, u"24pt"_s }, { u"footer"_s, u"7pt"_s }, { u"notes"_s, u"11pt"_s },
        { u"custom_block"_s, u"11pt"_s } };
    for (const auto &[key, size] : sizes) {
        ElementStyleForm *editor = open(key);
        EXPECT_TRUE(editor->visibleSwitch()->isChecked());
        EXPECT_EQ(editor->sizeValue()->text(), size) << key.toStdString();
        // Index 0 is the choice that inherits the document's family; the helper text names that
        // family in capitals, "times" becoming TIMES.
        EXPECT_EQ(editor->familyChoice()->currentIndex(), 0);
        EXPECT_EQ(editor->familyChoice()->helperText(), u"Font Family: TIMES"_s);
        EXPECT_FALSE(editor->boldChip()->isChecked());
        EXPECT_FALSE(editor->italicChip()->isChecked());
        // The list carries over from one key to the next, so a report from any of the forms opened
        // so far would fail here.
        EXPECT_TRUE(reported.isEmpty());
    }
    // The counterpart: a stored entry wins over the document, so totals shows bold and 12pt
    // instead of the body's 11pt.
    EXPECT_EQ(open(u"totals"_s)->boldChip()->isChecked(), true);
    EXPECT_EQ(form->sizeValue()->text(), u"12pt"_s);
}

// The page leaves out only what it can do without: the logo and the drawing have switches of
// their own, the company's name, the quote badge and the table's header always stand, so their
// editors offer no Visible switch.
TEST_F(ElementStyleEditor, OffersVisibleOnlyForWhatThePageCanLeaveOut)
{
    for (const QString &key : { u"logo"_s, u"company_name"_s, u"quote_badge"_s, u"drawing"_s,
             u"table_header"_s, u"notes"_s, u"bill_to"_s, u"footer"_s }) {
        ElementStyleForm *editor = open(key);
        const bool offered = key == u"notes"_s || key == u"bill_to"_s || key == u"footer"_s;
        // The row is looked up and dereferenced for each key, so it has to exist in the form even
        // where it is hidden.
        EXPECT_EQ(editor->findChild<QWidget *>(u"elementStyleVisibleRow"_s)->isVisible(), offered)
            << key.toStdString();
    }
}

// Each control against the one field it sets; the rest of the settings, the totals' entry
// among them, must come back as they were.
struct ControlCase {
    const char *name;
    std::function<void(ElementStyleForm &)> use;
    // The complete entry expected afterwards. Fields not named here stay at their defaults, so a
    // control that also touched another field makes the comparison fail.
    PdfElementStyle stored;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ControlCase &c, std::ostream *out)
{
    *out << c.name;
}

class ElementStyleControls : public ElementStyleEditor,
                             public testing::WithParamInterface<ControlCase> { };

TEST_P(ElementStyleControls, EachControlSetsOnlyItsOwnFieldOfTheElement)
{
    // The notes element has no entry at the start, so whatever the entry holds afterwards came
    // from the control.
    ElementStyleForm *editor = open(u"notes"_s);
    GetParam().use(*editor);
    ASSERT_FALSE(reported.isEmpty());
    // Looks at the newest report, because cases with two steps may report in between. Comparing
    // whole settings also covers the totals entry and the document's fields.
    EXPECT_EQ(reported.last(), withEntry(shopSettings(), u"notes"_s, GetParam().stored));
    EXPECT_EQ(editor->style(), GetParam().stored);
}

// An expected `{}` means an entry that exists with default fields, which is not the same as having
// no entry. The last argument turns each name into a test name suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Controls, ElementStyleControls,
    testing::Values(
        ControlCase { "VisibleOff", [](ElementStyleForm &f) { f.visibleSwitch()->click(); },
            { .visible = false } },
        // Off and on again keeps an entry with every field at its default.
        ControlCase { "VisibleOffAndOn",
            [](ElementStyleForm &f) {
                f.visibleSwitch()->click();
                f.visibleSwitch()->click();
            },
            {} },
        ControlCase { "Family", [](ElementStyleForm &f) { f.familyChoice()->setCurrentIndex(3); },
            { .fontFamily = u"courier"_s } },
        ControlCase { "FamilyBackToTheDocuments",
            [](ElementStyleForm &f) {
                // The choice starts at index 0, so it has to move away first for the return to 0
                // to be a change.
                f.familyChoice()->setCurrentIndex(1);
                f.familyChoice()->setCurrentIndex(0);
            },
            {} },
        ControlCase { "Size", [](ElementStyleForm &f) { f.sizeSlider()->setValue(18); },
            { .fontSize = 18.0 } },
        ControlCase { "Color", [](ElementStyleForm &f) { f.pickColor(u"#C62828"_s); },
            { .fontColor = u"#C62828"_s } },
        ControlCase {
            "Bold", [](ElementStyleForm &f) { f.boldChip()->click(); }, { .isBold = true } },
        // Deselected is regular, which is not the inherited weight.
        ControlCase { "BoldOffAgain",
            [](ElementStyleForm &f) {
                f.boldChip()->click();
                f.boldChip()->click();
            },
            { .isBold = false } },
        ControlCase {
            "Italic", [](ElementStyleForm &f) { f.italicChip()->click(); }, { .isItalic = true } },
        ControlCase { "CustomTextKeepsItsSpaces",
            [](ElementStyleForm &f) { f.customText()->setText(u"  Delivery in 6 weeks "_s); },
            { .textOverride = u"  Delivery in 6 weeks "_s } },
        ControlCase { "CustomTextOfSpacesIsNone",
            [](ElementStyleForm &f) { f.customText()->setText(u"   "_s); }, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ElementStyleEditor, ResetRemovesTheElementsEntryAndLeavesTheRestAlone)
{
    ElementStyleForm *editor = open(u"totals"_s);
    editor->resetButton()->click();
    // Exactly one report: putting the controls back to the document's look must not send reports
    // of its own.
    ASSERT_EQ(reported.size(), 1);
    // A null pointer means that the entry is gone, not merely emptied.
    EXPECT_EQ(reported.last().elementStyles.value(u"totals"_s), nullptr);
    EXPECT_EQ(reported.last().logoWidth, 120);
    EXPECT_FALSE(editor->boldChip()->isChecked());

    // With no entry to remove, the unchanged settings are still reported.
    open(u"notes"_s)->resetButton()->click();
    // One report from the first form and one from this one, since both append to the same list.
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported.last(), shopSettings());

    // After changes, Reset empties the custom text and takes the element back to the document.
    editor = open(u"notes"_s);
    editor->boldChip()->click();
    editor->customText()->setText(u"Net 30"_s);
    editor->resetButton()->click();
    // Equality with the starting settings requires the notes entry to be gone; an entry with
    // default fields would not do.
    EXPECT_EQ(reported.last(), shopSettings());
    EXPECT_EQ(editor->customText()->text(), QString());
    EXPECT_FALSE(editor->boldChip()->isChecked());
}

TEST_F(ElementStyleEditor, TheClearButtonEmptiesTheCustomText)
{
    ElementStyleForm *editor = open(
        u"footer"_s, withEntry(shopSettings(), u"footer"_s, { .textOverride = u"Thanks!"_s }));
    EXPECT_EQ(editor->customText()->text(), u"Thanks!"_s);
    // Emits the signal directly in place of a click on the icon.
    emit editor->customText()->suffixIconClicked();
    EXPECT_EQ(editor->customText()->text(), QString());
    // The entry is dereferenced, so clearing the text must leave the entry in place and unset just
    // its text.
    EXPECT_EQ(reported.last().elementStyles.value(u"footer"_s)->textOverride, std::nullopt);
}

// Which controls an element's kind offers.
struct KindCase {
    const char *key;
    const char *title;
    // Each flag tells whether the form's accessors for these controls return a widget or null.
    // `logoSize` stands for both the width and the height slider, `font` for the family choice,
    // the color tile and the bold chip.
    bool customText;
    bool logoSize;
    bool font;
};

void PrintTo(const KindCase &c, std::ostream *out)
{
    *out << c.key;
}

class ElementKinds : public ElementStyleEditor, public testing::WithParamInterface<KindCase> { };

TEST_P(ElementKinds, TheEditorOffersTheControlsOfTheElementsKind)
{
    const KindCase &c = GetParam();
    ElementStyleForm *editor = open(QString::fromLatin1(c.key));
    EXPECT_EQ(
        editor->findChild<QLabel *>(u"elementStyleTitle"_s)->text(), QString::fromUtf8(c.title));
    EXPECT_EQ(editor->customText() != nullptr, c.customText);
    EXPECT_EQ(editor->logoWidthSlider() != nullptr, c.logoSize);
    EXPECT_EQ(editor->logoHeightSlider() != nullptr, c.logoSize);
    EXPECT_EQ(editor->familyChoice() != nullptr, c.font);
    EXPECT_EQ(editor->colorTile() != nullptr, c.font);
    EXPECT_EQ(editor->boldChip() != nullptr, c.font);
}

// The last case, signature_line, has no label of its own: its title is the bare key, and it gets
// the font controls without a custom text.
INSTANTIATE_TEST_SUITE_P(Keys, ElementKinds,
    testing::Values(KindCase { "logo", "Logo", false, true, false },
        KindCase { "drawing", "Drawing", false, false, false },
        KindCase { "company_name", "Company Name", true, false, true },
        KindCase { "company_info", "Company Info", true, false, true },
        KindCase { "quote_badge", "Quote Badge", true, false, true },
        KindCase { "bill_to", "Bill To", false, false, true },
        KindCase { "project_info", "Project Info", false, false, true },
        KindCase { "table_header", "Table Header", false, false, true },
        KindCase { "table_items", "Table Items", false, false, true },
        KindCase { "totals", "Totals", false, false, true },
        KindCase { "notes", "Notes", true, false, true },
        KindCase { "valid_until", "Valid Until", true, false, true },
        KindCase { "terms", "Terms & Conditions", true, false, true },
        KindCase { "thank_you", "Thank You Message", true, false, true },
        KindCase { "footer", "Footer", true, false, true },
        KindCase { "signature_line", "signature_line", false, false, true }),
    [](const auto &info) { return std::string(info.param.key); });

TEST_F(ElementStyleEditor, TheLogosSizeSlidersShowTheStoredSizeAndStoreOnlyTheirField)
{
    QuotePdfSettings settings = shopSettings();
    settings.logoWidth = 250;
    ElementStyleForm *editor = open(u"logo"_s, settings);
    // The slider counts in steps of 5 pixels. A stored width of 250 lies beyond its end, so it
    // rests at 40 (200 pixels) while the text still shows 250px.
    EXPECT_EQ(editor->logoWidthSlider()->value() * 5, 200);
    EXPECT_EQ(editor->logoWidthValue()->text(), u"250px"_s);

    editor->logoWidthSlider()->setValue(editor->logoWidthSlider()->value() - 3);
    ASSERT_EQ(reported.size(), 1);
    // Three steps down from 40 is 37, and 37 * 5 = 185. The size goes to the settings' own logo
    // fields and adds no entry to the element styles.
    EXPECT_EQ(reported.last(), settings.copyWith([](QuotePdfSettings &s) { s.logoWidth = 185; }));
    editor->logoHeightSlider()->setValue(4);
    EXPECT_EQ(reported.last(), settings.copyWith([](QuotePdfSettings &s) {
        s.logoWidth = 185;
        s.logoHeight = 20;
    }));
    // Reset leaves the logo's size as it is.
    editor->resetButton()->click();
    EXPECT_EQ(reported.last().logoWidth, 185);
}

TEST_F(ElementStyleEditor, TheSizeSliderShowsASizeOutsideItsRangeAtItsEndAndStoresItsOwnValue)
{
    ElementStyleForm *editor
        = open(u"bill_to"_s, withEntry(shopSettings(), u"bill_to"_s, { .fontSize = 40.0 }));
    // 40 is above the slider's end of 32, so the slider stops there while the text keeps the
    // stored size.
    EXPECT_EQ(editor->sizeSlider()->value(), 32);
    EXPECT_EQ(editor->sizeValue()->text(), u"40pt"_s);
    // 31 differs from the 32 the slider already rests at, so this is a real move, and it replaces
    // the stored 40.
    editor->sizeSlider()->setValue(31);
    EXPECT_EQ(reported.last().elementStyles.value(u"bill_to"_s)->fontSize, 31.0);
}

TEST_F(ElementStyleEditor, TheSheetOpensOverItsOwnerAndSaveSavesAndClosesIt)
{
    QWidget owner;
    owner.resize(1280, 720);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    int saves = 0;
    QList<QuotePdfSettings> changes;
    showElementStyleEditor(
        container, &owner, u"quote_badge"_s, shopSettings(),
        [&changes](const QuotePdfSettings &s) { changes.append(s); }, [&saves] { ++saves; });
    auto *sheet = owner.findChild<ui::BottomSheet *>(u"elementStyleSheet"_s);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([sheet] { return sheet->isVisible(); }));
    EXPECT_EQ(sheet->heightFraction(), 0.55);
    sheet->findChild<ToggleChip *>(u"elementStyleItalic"_s)->click();
    // The change arrives as soon as the chip is clicked, before Save is pressed.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.last().elementStyles.value(u"quote_badge"_s)->isItalic, true);
    // Closing may delete the sheet. The QPointer then turns null, so the wait below accepts a
    // deleted sheet as well as a hidden one.
    QPointer<ui::BottomSheet> open = sheet;
    sheet->findChild<ui::Button *>(u"elementStyleSave"_s)->click();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(testsupport::waitUntil([open] { return !open || !open->isVisible(); }));
}

TEST(ToggleChipTaps, ATapReportsTheOppositeOfTheShownState)
{
    for (const bool selected : { true, false }) {
        QList<bool> reported;
        ToggleChip chip(
            u"Bold"_s, u"format_bold"_s, selected, [&reported](bool on) { reported.append(on); });
        chip.click();
        EXPECT_EQ(reported, QList<bool> { !selected });
    }
}

TEST(ElementLabels, EveryPageElementHasItsOwnLabelInEachLanguage)
{
    for (const QString &language : { u"en"_s, u"pt"_s, u"es"_s }) {
        const AppLocalizations l10n(language);
        QStringList labels;
        for (const QString &key : pdfElementKeys()) {
            // A label equal to the key would mean that the key has no translation, as with
            // signature_line above.
            EXPECT_NE(elementLabel(key, l10n), key) << key.toStdString();
            labels << elementLabel(key, l10n);
        }
        // If two elements shared a label, the list would shrink here and no longer match the
        // number of keys.
        labels.removeDuplicates();
        EXPECT_EQ(labels.size(), pdfElementKeys().size()) << language.toStdString();
    }
}

} // namespace elementstyleeditortest
