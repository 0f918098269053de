/*
 * Checks phone number masks at three levels: plain digits turned into text, a text edit turned
 * into new text plus cursor, and real key presses in a QLineEdit. The first two run from tables of
 * cases whose names become the test names. The last one joins the formatter to a widget through
 * InputFormatterBinding, so it also covers how text and cursor are written back to the field.
 */
#include "presentation/common/phone/phone_mask_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace phonemaskformattertest {

struct NumberCase {
    // Used as the test name suffix, so it must be unique in its table and hold only letters,
    // digits or underscores, as GoogleTest requires.
    const char *name;
    QString country;
    QString digits;
    QString formatted;
};

class PhoneNumberFormatTest : public testing::TestWithParam<NumberCase> { };

TEST_P(PhoneNumberFormatTest, FormatsByTheCountrysMask)
{
    const NumberCase &c = GetParam();
    EXPECT_EQ(PhoneMaskFormatter::formatNumber(c.digits, c.country), c.formatted);
}

// For US and CA a leading 1 is dropped only when eleven digits are given: 15551234567 loses it,
// while the ten digits of 1555123456 keep theirs and give (155) 512-3456. Brazil keeps its 1,
// since 11 is part of the number there. In BR and PA the digit count picks the grouping, and
// digits beyond a mask are appended without a separator.
INSTANTIATE_TEST_SUITE_P(Masks, PhoneNumberFormatTest,
    testing::Values(NumberCase { "usThreeDigits", u"US"_s, u"555"_s, u"(555"_s },
        NumberCase { "usFourDigits", u"US"_s, u"5551"_s, u"(555) 1"_s },
        NumberCase { "usFull", u"US"_s, u"5551234567"_s, u"(555) 123-4567"_s },
        NumberCase { "usTrunkPrefixDropped", u"US"_s, u"15551234567"_s, u"(555) 123-4567"_s },
        NumberCase { "usTenDigitsKeepTheirOne", u"US"_s, u"1555123456"_s, u"(155) 512-3456"_s },
        NumberCase { "caTrunkPrefixDropped", u"CA"_s, u"14165551234"_s, u"(416) 555-1234"_s },
        NumberCase { "brKeepsItsLeadingOne", u"BR"_s, u"11987654321"_s, u"(11) 98765-4321"_s },
        NumberCase { "brLandline", u"BR"_s, u"1133334444"_s, u"(11) 3333-4444"_s },
        NumberCase { "gb", u"GB"_s, u"79111234567"_s, u"7911 123 4567"_s },
        NumberCase { "pt", u"PT"_s, u"912345678"_s, u"912 345 678"_s },
        NumberCase { "es", u"ES"_s, u"612345678"_s, u"612 34 56 78"_s },
        NumberCase { "fr", u"FR"_s, u"612345678"_s, u"6 12 34 56 78"_s },
        NumberCase { "de", u"DE"_s, u"01711234567"_s, u"0171 1234567"_s },
        NumberCase { "it", u"IT"_s, u"3123456789"_s, u"312 345 6789"_s },
        NumberCase { "mx", u"MX"_s, u"5512345678"_s, u"55 1234 5678"_s },
        NumberCase { "ar", u"AR"_s, u"1123456789"_s, u"11 2345-6789"_s },
        NumberCase { "cl", u"CL"_s, u"912345678"_s, u"9 1234 5678"_s },
        NumberCase { "au", u"AU"_s, u"412345678"_s, u"412 345 678"_s },
        NumberCase { "za", u"ZA"_s, u"821234567"_s, u"82 123 4567"_s },
        NumberCase { "in", u"IN"_s, u"9876543210"_s, u"98765 43210"_s },
        NumberCase { "jp", u"JP"_s, u"9012345678"_s, u"90-1234-5678"_s },
        NumberCase { "paSeven", u"PA"_s, u"2123456"_s, u"212-3456"_s },
        NumberCase { "paEight", u"PA"_s, u"61234567"_s, u"6123-4567"_s },
        NumberCase { "otherCountry", u"SE"_s, u"701234567"_s, u"701 234 567"_s },
        NumberCase { "digitsBeyondTheMask", u"PT"_s, u"91234567899"_s, u"912 345 67899"_s },
        NumberCase { "noDigits", u"US"_s, u""_s, u""_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PhoneMaskFormatterHints, OnlyTheCountriesWithAnExample)
{
    EXPECT_EQ(PhoneMaskFormatter::getHint(u"BR"_s), u"(11) 99999-9999"_s);
    EXPECT_EQ(PhoneMaskFormatter::getHint(u"PA"_s), u"6123-4567"_s);
    // A country can have a mask and still no hint: AR formats numbers above but returns an empty
    // string here.
    EXPECT_EQ(PhoneMaskFormatter::getHint(u"AR"_s), u""_s);
}

struct EditCase {
    const char *name;
    TextEditValue oldValue;
    TextEditValue newValue;
    // What the field must hold after the edit. Its cursor follows the digits and not the raw
    // offset.
    TextEditValue kept;
};

class PhoneMaskEditTest : public testing::TestWithParam<EditCase> { };

TEST_P(PhoneMaskEditTest, FormatsAndPlacesTheCursor)
{
    const EditCase &c = GetParam();
    const PhoneMaskFormatter formatter(u"US"_s);
    EXPECT_EQ(formatter.formatEditUpdate(c.oldValue, c.newValue), c.kept);
}

// The cursor stays behind the same number of digits as in the edited text. In typedInside, "(5955)
// 123" with cursor 3 has two digits before it, so in "(595) 512-3" it is again at 3, after "(59".
INSTANTIATE_TEST_SUITE_P(Edits, PhoneMaskEditTest,
    testing::Values(
        EditCase { "typedAtEnd", { u"(555"_s, 4 }, { u"(5551"_s, 5 }, { u"(555) 1"_s, 7 } },
        // Backspace on the blank after ")" takes the 5 before it with it.
        EditCase { "formattingDeleted", { u"(555) 1"_s, 6 }, { u"(555)1"_s, 5 }, { u"(551"_s, 3 } },
        EditCase { "digitDeletedInside", { u"(555) 123"_s, 3 }, { u"(55) 123"_s, 2 },
            { u"(551) 23"_s, 2 } },
        EditCase {
            "typedInside", { u"(555) 123"_s, 2 }, { u"(5955) 123"_s, 3 }, { u"(595) 512-3"_s, 3 } },
        EditCase { "cursorAtStart", { u"(555"_s, 0 }, { u"(555"_s, 0 }, { u"(555"_s, 0 } },
        EditCase { "lastDigitDeleted", { u"(5"_s, 2 }, { u"("_s, 1 }, { u""_s, 0 } },
        EditCase { "pastedWithPunctuation", { u""_s, 0 }, { u"+1 555.123.4567"_s, 15 },
            { u"(555) 123-4567"_s, 14 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PhoneMaskFormatterField, TypingAndBackspaceInARealField)
{
    QLineEdit edit;
    InputFormatterBinding::bind(&edit, { std::make_shared<PhoneMaskFormatter>(u"BR"_s) });
    // Keys arrive one at a time, so the text is formatted again at every length. The eleventh
    // digit changes the grouping from 4-4 to 5-4, which moves the hyphen.
    QTest::keyClicks(&edit, u"11987654321"_s);
    EXPECT_EQ(edit.text(), u"(11) 98765-4321"_s);
    edit.setCursorPosition(11); // after the hyphen
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), u"(11) 9876-4321"_s);
    // Deleting the hyphen also takes the 5 before it. Ten digits remain, the hyphen moves one
    // place left, and the cursor stays after the sixth digit, at offset 9.
    EXPECT_EQ(edit.cursorPosition(), 9);
}

} // namespace phonemaskformattertest
