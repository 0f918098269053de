// Each control of the customizer's cards, driven as the user does, hands over the working
// settings with its own field changed and every other one (element styles and times
// included) as it was; the number and text fields store what their rules say.

#include "pdf_sections_fixture.h"

#include "presentation/features/settings/quote_pdf/sections/font_size_row.h"

#include "ui/buttons/switch.h"
#include "ui/slider.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace pdfsectioncontrolstest {

using pdfsectionstest::PdfSectionsForm;
using pdfsectionstest::shopSettings;

using Edit = std::function<void(QuotePdfSettings &)>;

// One row of the control table: `act` drives the form as a user would, while `expected` makes the
// same change on a plain copy of the settings, so the test can compare the two results whole.
struct ControlCase {
    // Becomes the last part of the generated test's name, so it has to be unique in the table and
    // made of letters, digits and underscores only.
    const char *name;
    std::function<void(PdfSectionsForm &)> act;
    Edit expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// ControlCase. Without it a failing case would be printed as raw bytes instead of by its name.
void PrintTo(const ControlCase &c, std::ostream *out)
{
    *out << c.name;
}

// Returns the action instead of performing it, because the table is built before there is any
// form. The lambda keeps only the pointer to the name, so callers must pass text that outlives it,
// such as a literal.
std::function<void(PdfSectionsForm &)> clickSwitch(const char *name)
{
    return [name](PdfSectionsForm &form) {
        QTest::mouseClick(form.find<ui::Switch>(QString::fromLatin1(name)), Qt::LeftButton);
    };
}

std::function<void(PdfSectionsForm &)> pick(const char *name, const char *value)
{
    // As with the switches, bare pointers are captured; the conversion to QString waits until the
    // case runs.
    return [name, value](PdfSectionsForm &form) {
        form.choose(QString::fromLatin1(name), QString::fromLatin1(value));
    };
}

// One step up on the slider of the size row `name`, with the keyboard.
std::function<void(PdfSectionsForm &)> stepUp(const char *name)
{
    return [name](PdfSectionsForm &form) {
        // A key press moves the slider by one step from the position it shows, so a stored header
        // size of 22 becomes 23 without any pixel arithmetic on the handle.
        QTest::keyClick(form.find<FontSizeRow>(QString::fromLatin1(name))->slider(), Qt::Key_Right);
    };
}

// Types `typed` at the end of the text in the field `name`.
std::function<void(PdfSectionsForm &)> typeAtEnd(const char *name, const char *typed)
{
    return [name, typed](PdfSectionsForm &form) {
        QWidget *editor = nullptr;
        // Looks the line field up with plain findChild, since the form's own `find` records a test
        // failure when nothing matches, and here a miss just means that the name belongs to a text
        // area.
        if (auto *line = form.window.findChild<ui::TextField *>(QString::fromLatin1(name)))
            editor = line->lineEdit();
        else
            editor = form.find<ui::TextArea>(QString::fromLatin1(name))->textEdit();
        // With Ctrl, End goes to the end of the whole document in a multi-line editor. Plain End
        // would stop at the end of the current line, which for the two-line address can be the
        // first one.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        // Sends one key event per character. The cases below type a single character each, which
        // fits the test's demand for exactly one update.
        QTest::keyClicks(editor, QString::fromLatin1(typed));
    };
}

// Builds the case for a switch tied to one boolean. The member pointer lets `expected` negate
// whatever the shop stores, so the same helper covers switches that start on (showLogo) and off
// (showProjectInfo).
ControlCase flips(const char *control, bool QuotePdfSettings::*field)
{
    return { control, clickSwitch(control),
        [field](QuotePdfSettings &s) { s.*field = !(s.*field); } };
}

class OneControlOneField : public testing::TestWithParam<ControlCase> { };

TEST_P(OneControlOneField, HandsOverTheWorkingSettingsWithItsOwnFieldChanged)
{
    const ControlCase &c = GetParam();
    const QuotePdfSettings before = shopSettings();
    PdfSectionsForm form(before);
    c.act(form);
    // Exactly one update: after the hand-over the form shows the new settings to the cards again,
    // and a card that answered that by handing over once more would raise the count. The assertion
    // also guards the `first()` calls below against an empty list.
    ASSERT_EQ(form.updates.size(), 1);
    // Compares the complete settings, so a control that also disturbs a neighbouring field fails
    // here even when its own field is right.
    EXPECT_EQ(form.updates.first(), before.copyWith(c.expected));
    EXPECT_EQ(form.updates.first().elementStyles, before.elementStyles);
}

// The keyboard steps start from the stored sizes: body 11 gives 12, footer 9 gives 10, custom text
// 9 gives 10. A change to those values in the fixture has to be followed by the numbers and texts
// expected here.
INSTANTIATE_TEST_SUITE_P(Controls, OneControlOneField,
    testing::Values(flips("sectionShowLogo", &QuotePdfSettings::showLogo),
        flips("sectionShowCompanyAddress", &QuotePdfSettings::showCompanyAddress),
        flips("sectionShowCompanyContacts", &QuotePdfSettings::showCompanyContacts),
        flips("sectionShowCompanyPhone", &QuotePdfSettings::showCompanyPhone),
        flips("sectionShowCompanyEmail", &QuotePdfSettings::showCompanyEmail),
        flips("sectionShowClientInfo", &QuotePdfSettings::showClientInfo),
        flips("sectionShowProjectInfo", &QuotePdfSettings::showProjectInfo),
        flips("sectionShowProjectAddress", &QuotePdfSettings::showProjectAddress),
        flips("sectionShowProjectDescription", &QuotePdfSettings::showProjectDescription),
        flips("sectionDescriptionInNotesBox", &QuotePdfSettings::projectDescriptionInNotesBox),
        flips("sectionShowNotes", &QuotePdfSettings::showNotes),
        flips("sectionShowValidUntil", &QuotePdfSettings::showValidUntil),
        flips("sectionShowFooter", &QuotePdfSettings::showFooter),
        flips("sectionShowPageNumbers", &QuotePdfSettings::showPageNumbers),
        flips("sectionShowPortalQrCode", &QuotePdfSettings::showPortalQrCode),
        flips("sectionShowSalesperson", &QuotePdfSettings::showSalesperson),
        flips("sectionShowAssignedUser", &QuotePdfSettings::showAssignedUser),
        flips("sectionShowPurchaseOrder", &QuotePdfSettings::showPurchaseOrder),
        flips("defaultsShowPriceDetails", &QuotePdfSettings::defaultShowPriceDetails),
        flips("defaultsHideExportsInFiles", &QuotePdfSettings::hideExportsInFiles),
        flips("defaultsItemsAsTable", &QuotePdfSettings::itemsAsTable),
        flips("defaultsShowQuantities", &QuotePdfSettings::showQuantities),
        flips("defaultsSignatureLine", &QuotePdfSettings::showSignature),
        flips("customTextJustify", &QuotePdfSettings::headerCustomTextJustify),
        ControlCase { "defaultsPricingMode", pick("defaultsPricingMode", "per_area"),
            [](QuotePdfSettings &s) { s.defaultPricingMode = u"per_area"_s; } },
        ControlCase { "layoutLogoPosition", pick("layoutLogoPosition", "right"),
            [](QuotePdfSettings &s) { s.logoPosition = u"right"_s; } },
        ControlCase { "layoutPageFormat", pick("layoutPageFormat", "a4"),
            [](QuotePdfSettings &s) { s.pageFormat = u"a4"_s; } },
        ControlCase { "typographyFontFamily", pick("typographyFontFamily", "courier"),
            [](QuotePdfSettings &s) { s.fontFamily = u"courier"_s; } },
        // The stored 36.6 shows as 37; a step stores the whole 38.
        ControlCase { "layoutMargin", stepUp("layoutMargin"),
            [](QuotePdfSettings &s) { s.marginSize = 38; } },
        ControlCase { "typographyHeaderSize", stepUp("typographyHeaderSize"),
            [](QuotePdfSettings &s) { s.headerFontSize = 23; } },
        ControlCase { "typographyBodySize", stepUp("typographyBodySize"),
            [](QuotePdfSettings &s) { s.bodyFontSize = 12; } },
        ControlCase { "typographyFooterSize", stepUp("typographyFooterSize"),
            [](QuotePdfSettings &s) { s.footerFontSize = 10; } },
        ControlCase { "customTextSize", stepUp("customTextSize"),
            [](QuotePdfSettings &s) { s.headerCustomTextFontSize = 10; } },
        // The stored 120.4 shows as 120; a digit typed after it stores 1205.
        ControlCase { "layoutLogoWidth", typeAtEnd("layoutLogoWidth", "5"),
            [](QuotePdfSettings &s) { s.logoWidth = 1205; } },
        ControlCase { "layoutLogoHeight", typeAtEnd("layoutLogoHeight", "0"),
            [](QuotePdfSettings &s) { s.logoHeight = 640; } },
        ControlCase { "sectionAssignedUserLabel", typeAtEnd("sectionAssignedUserLabel", "s"),
            [](QuotePdfSettings &s) { s.assignedUserLabel = u"Project Leads"_s; } },
        ControlCase { "customTextHeaderTitle", typeAtEnd("customTextHeaderTitle", "S"),
            [](QuotePdfSettings &s) { s.headerTitle = u"ESTIMATES"_s; } },
        ControlCase { "customTextHeaderAddress", typeAtEnd("customTextHeaderAddress", "!"),
            [](QuotePdfSettings &s) {
                // The new character belongs after the second line; an exclamation mark after "Unit
                // 4" would mean that the cursor never left the first one.
                s.headerAddressText = u"1180 Birch Lane, Unit 4\nPortland, OR 97214!"_s;
            } },
        ControlCase { "customTextHeaderCustom", typeAtEnd("customTextHeaderCustom", "9"),
            [](QuotePdfSettings &s) { s.headerCustomText = u"License #CCB-2044179"_s; } },
        ControlCase { "customTextFooter", typeAtEnd("customTextFooter", "."),
            [](QuotePdfSettings &s) { s.footerText = u"Oak & Co Cabinetry."_s; } },
        ControlCase { "customTextTerms", typeAtEnd("customTextTerms", "!"),
            [](QuotePdfSettings &s) { s.termsText = u"50% deposit, balance on install.!"_s; } },
        ControlCase { "customTextThankYou", typeAtEnd("customTextThankYou", "!"),
            [](QuotePdfSettings &s) { s.thankYouMessage = u"Thank you, Marta!!"_s; } }),
    [](const auto &info) { return std::string(info.param.name); });

// What a logo side field keeps of an edit that replaces its text, and what it stores: digits
// only, whatever is typed or pasted; without any digit the stored size stays.
struct SideCase {
    const char *name;
    // An empty string stands for deleting the selected text, not for typing nothing.
    const char *entered;
    // The text left in the field, which can differ from the number stored: "080" stays as it is on
    // screen while 80 is stored.
    const char *shown;
    std::optional<double> stored; // none: nothing handed over
};

class LogoSideField : public testing::TestWithParam<SideCase> { };

TEST_P(LogoSideField, KeepsDigitsOnlyAndStoresTheirNumber)
{
    const SideCase &c = GetParam();
    // Both sides go through every entry, each with a form of its own, so the updates counted for
    // the height hold nothing from the width.
    for (const auto &[name, field] :
        { std::pair { "layoutLogoWidth", &QuotePdfSettings::logoWidth },
            std::pair { "layoutLogoHeight", &QuotePdfSettings::logoHeight } }) {
        // Adds the field's name to any failure below, as the two rounds share the same lines and
        // the case name does not tell them apart.
        SCOPED_TRACE(name);
        PdfSectionsForm form(shopSettings());
        QLineEdit *edit = form.find<ui::TextField>(QString::fromLatin1(name))->lineEdit();
        // Selecting everything first makes the edit replace the stored number; otherwise "12"
        // would be added to the 120 already there.
        edit->selectAll();
        // As a paste of the whole text over the selection, or its removal when empty.
        if (*c.entered)
            edit->insert(QString::fromUtf8(c.entered));
        else
            edit->del();
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
        // Tests whether a number is expected, not whether it differs from zero, so the "zero" case
        // takes this branch and demands a stored 0.
        if (c.stored) {
            ASSERT_FALSE(form.updates.isEmpty());
            // Takes the last update, since only the final state of the edit matters here. `field`
            // is a structured binding, which C++17 lambdas cannot capture directly, hence the init
            // capture `side`.
            EXPECT_EQ(form.updates.last(),
                shopSettings().copyWith(
                    [&, side = field](QuotePdfSettings &s) { s.*side = *c.stored; }));
        } else {
            // Nothing may be handed over at all, not even the unchanged settings. The width
            // therefore also keeps its fraction, 120.4, although the field had shown 120.
            EXPECT_TRUE(form.updates.isEmpty());
            EXPECT_EQ(form.working.*field, shopSettings().*field);
        }
    }
}

// 90000000000 is beyond the range of a 32-bit integer, about 2.1 billion, so this entry fails if
// the text is read through an `int` on its way to the double. A point or comma is dropped and not
// read as a separator, which turns 80.5 into 805.
INSTANTIATE_TEST_SUITE_P(Entries, LogoSideField,
    testing::Values(SideCase { "decimalPoint", "80.5", "805", 805 },
        SideCase { "decimalComma", "80,5", "805", 805 },
        SideCase { "leadingZero", "080", "080", 80 }, SideCase { "zero", "0", "0", 0 },
        SideCase { "minusSign", "-12", "12", 12 },
        SideCase { "blanksInside", "1 200 px", "1200", 1200 },
        SideCase { "noUpperLimit", "90000000000", "90000000000", 9e10 },
        SideCase { "lettersOnly", "abc", "", std::nullopt },
        SideCase { "cleared", "", "", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// What a text field stores for the whole text it is left with: the document's texts as typed,
// none once emptied; the caption of the responsible user without its outer blanks, none when
// nothing else is left.
struct TextCase {
    const char *name;
    const char *field;
    const char *typed;
    // Points to an optional text, so that a field with no text (nullopt) and one holding blanks
    // stay distinct outcomes.
    std::optional<QString> QuotePdfSettings::*member;
    std::optional<QString> stored;
};

class TextFieldRule : public testing::TestWithParam<TextCase> { };

// Each case starts from the shop's stored text, replaces it through key events and looks at the
// settings handed over last.
TEST_P(TextFieldRule, StoresTheTextItsRuleGives)
{
    const TextCase &c = GetParam();
    PdfSectionsForm form(shopSettings());
    QWidget *editor = nullptr;
    if (auto *line = form.window.findChild<ui::TextField *>(QString::fromLatin1(c.field)))
        editor = line->lineEdit();
    else
        editor = form.find<ui::TextArea>(QString::fromLatin1(c.field))->textEdit();
    // Select-all by keyboard works alike in the line and the multi-line editor, so one path serves
    // both kinds of field.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string would send no key and leave the selected text in place, so emptying
    // the field takes an explicit Delete.
    if (*c.typed)
        QTest::keyClicks(editor, QString::fromUtf8(c.typed));
    else
        QTest::keyClick(editor, Qt::Key_Delete);
    ASSERT_FALSE(form.updates.isEmpty());
    // Characters are typed one at a time and earlier updates may hold partial texts, so only the
    // last one is compared.
    EXPECT_EQ(form.updates.last(),
        shopSettings().copyWith([&](QuotePdfSettings &s) { s.*(c.member) = c.stored; }));
}

// The caption cases also guard the typing itself, because the form shows the settings again after
// every update. Once "  Lead " is typed the trimmed caption is "Lead"; writing that back into the
// field would lose blanks, and the double space before "Carpenter" could not survive.
INSTANTIATE_TEST_SUITE_P(Texts, TextFieldRule,
    testing::Values(TextCase { "titleEmptied", "customTextHeaderTitle", "",
                        &QuotePdfSettings::headerTitle, std::nullopt },
        TextCase { "titleOfBlanksKept", "customTextHeaderTitle", "   ",
            &QuotePdfSettings::headerTitle, u"   "_s },
        TextCase { "titleUntrimmed", "customTextHeaderTitle", " Estimate ",
            &QuotePdfSettings::headerTitle, u" Estimate "_s },
        TextCase { "addressEmptied", "customTextHeaderAddress", "",
            &QuotePdfSettings::headerAddressText, std::nullopt },
        TextCase { "customEmptied", "customTextHeaderCustom", "",
            &QuotePdfSettings::headerCustomText, std::nullopt },
        TextCase {
            "footerEmptied", "customTextFooter", "", &QuotePdfSettings::footerText, std::nullopt },
        TextCase {
            "termsEmptied", "customTextTerms", "", &QuotePdfSettings::termsText, std::nullopt },
        TextCase { "thankYouEmptied", "customTextThankYou", "", &QuotePdfSettings::thankYouMessage,
            std::nullopt },
        TextCase { "captionTrimmed", "sectionAssignedUserLabel", "  Lead  Carpenter  ",
            &QuotePdfSettings::assignedUserLabel, u"Lead  Carpenter"_s },
        TextCase { "captionOfBlanks", "sectionAssignedUserLabel", "   ",
            &QuotePdfSettings::assignedUserLabel, std::nullopt },
        TextCase { "captionEmptied", "sectionAssignedUserLabel", "",
            &QuotePdfSettings::assignedUserLabel, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// A dropdown over a stored value it does not offer (another letter case, say) shows no choice
// and keeps the value until the user makes one.
struct UnofferedCase {
    const char *name;
    const char *dropdown;
    QString QuotePdfSettings::*field;
    // The offered value to pick. Its upper-case form is also the text the dropdown must then show,
    // so a new case has to satisfy both.
    const char *chosen;
};

class UnofferedChoice : public testing::TestWithParam<UnofferedCase> { };

TEST_P(UnofferedChoice, ShowsNoChoiceAndKeepsTheStoredValueUntilOneIsMade)
{
    const UnofferedCase &c = GetParam();
    // All three dropdown fields get a value that differs from an offered one in letter case alone,
    // such as "Center" against "center", so a lookup that ignores case would wrongly show a
    // choice.
    const QuotePdfSettings stored = shopSettings().copyWith([&](QuotePdfSettings &s) {
        s.logoPosition = u"Center"_s;
        s.pageFormat = u"A4"_s;
        s.fontFamily = u"Times"_s;
    });
    PdfSectionsForm form(stored);
    auto *dropdown = form.find<AppDropdownField>(QString::fromLatin1(c.dropdown));
    EXPECT_EQ(dropdown->displayText(), QString());
    // The field's label has to remain, so that the empty text above means a missing choice and not
    // a blank control.
    EXPECT_FALSE(dropdown->label().isEmpty());
    // Changes the margin, a different field, to force a full round of handing over and showing
    // again; the unoffered value must come through it untouched.
    QTest::keyClick(form.find<FontSizeRow>(u"layoutMargin"_s)->slider(), Qt::Key_Right);
    EXPECT_EQ(form.working.*(c.field), stored.*(c.field));

    form.choose(QString::fromLatin1(c.dropdown), QString::fromLatin1(c.chosen));
    EXPECT_EQ(form.working.*(c.field), QString::fromLatin1(c.chosen));
    // For these three dropdowns the English text equals the value in capitals: "center" shows as
    // "CENTER", "a4" as "A4" and "times" as "TIMES".
    EXPECT_EQ(dropdown->displayText(), QString::fromLatin1(c.chosen).toUpper());
}

INSTANTIATE_TEST_SUITE_P(Dropdowns, UnofferedChoice,
    testing::Values(UnofferedCase { "logoPosition", "layoutLogoPosition",
                        &QuotePdfSettings::logoPosition, "center" },
        UnofferedCase { "pageFormat", "layoutPageFormat", &QuotePdfSettings::pageFormat, "a4" },
        UnofferedCase {
            "fontFamily", "typographyFontFamily", &QuotePdfSettings::fontFamily, "times" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PdfSectionDropdowns, ChoosingTheChoiceShownStillHandsTheSettingsOver)
{
    PdfSectionsForm form(shopSettings());
    // "letter" is already the stored page format, so this pick changes no value.
    form.choose(u"layoutPageFormat"_s, u"letter"_s);
    // A pick counts as an update even when the result equals the previous settings; code that
    // receives updates cannot take one as proof of a difference.
    ASSERT_EQ(form.updates.size(), 1);
    EXPECT_EQ(form.updates.first(), shopSettings());
}

} // namespace pdfsectioncontrolstest
