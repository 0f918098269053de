/*
 * Checks which edits the numeric formatter lets through, first by calling it directly with an old
 * and a new value, then through a line edit it is bound to. An accepted edit comes back as the new
 * value and a refused one as the old value, so each check compares against one of the two. The
 * last test shows that a refusal in a real field keeps the cursor as well as the text.
 */
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace numericinputformattertest {

// oldText and newText are the field before and after one edit. Both matter, since the same new
// text can be taken or refused depending on what it replaces.
struct NumericCase {
    const char *name;
    QString oldText;
    QString newText;
    bool accepted;
};

class NumericEditTest : public testing::TestWithParam<NumericCase> { };

// Two decimals, between 5 and 100.
TEST_P(NumericEditTest, AcceptsOrRefusesTheEdit)
{
    const NumericCase &c = GetParam();
    const NumericInputFormatter formatter(2, 5.0, 100.0);
    const TextEditValue oldValue = TextEditValue::atEnd(c.oldText);
    const TextEditValue newValue = TextEditValue::atEnd(c.newText);
    EXPECT_EQ(formatter.formatEditUpdate(oldValue, newValue), c.accepted ? newValue : oldValue);
}

// The maximum is inclusive: 100 passes and 101 does not. The minimum of 5 holds back growing text
// only, so "" to "1" is refused while "12" to "1" is accepted, which lets the user delete. An
// empty text and a lone point pass although neither is a number yet.
INSTANTIATE_TEST_SUITE_P(Edits, NumericEditTest,
    testing::Values(NumericCase { "empty", u"7"_s, u""_s, true },
        NumericCase { "twoDecimals", u"12.3"_s, u"12.34"_s, true },
        NumericCase { "thirdDecimal", u"12.34"_s, u"12.345"_s, false },
        NumericCase { "atMax", u"10"_s, u"100"_s, true },
        NumericCase { "aboveMax", u"10"_s, u"101"_s, false },
        NumericCase { "lonePoint", u""_s, u"."_s, true },
        NumericCase { "comma", u"1"_s, u"1,5"_s, false },
        NumericCase { "secondPoint", u"1.5"_s, u"1.5."_s, false },
        NumericCase { "sign", u""_s, u"-"_s, false },
        NumericCase { "blank", u"1"_s, u"1 "_s, false },
        NumericCase { "growingBelowMin", u""_s, u"1"_s, false },
        NumericCase { "deletingBelowMin", u"12"_s, u"1"_s, true }),
    [](const auto &info) { return std::string(info.param.name); });

// Where the language writes "1,5", the comma is the one decimal mark as well as the point.
TEST(NumericInputFormatterMarks, TakeOneCommaOrPointWhereCommasAreAllowed)
{
    // With no maximum and a minimum of 0, only the marks and the two-decimal limit can cause a
    // refusal.
    const NumericInputFormatter formatter(2, 0.0, std::nullopt, DecimalMarks::pointOrComma);
    for (const auto &[typed, accepted] :
        { std::pair { u"1,5"_s, true }, { u"1.5"_s, true }, { u"1,55"_s, true },
            { u"1,555"_s, false }, { u"1,5,"_s, false }, { u"1.5,"_s, false }, { u","_s, true } }) {
        const TextEditValue before = TextEditValue::atEnd(u"1"_s);
        const TextEditValue after = TextEditValue::atEnd(typed);
        EXPECT_EQ(formatter.formatEditUpdate(before, after), accepted ? after : before)
            << typed.toStdString();
    }
}

TEST(NumericInputFormatterField, RefusedKeysLeaveTheTextAndCursor)
{
    QLineEdit edit;
    InputFormatterBinding::bind(&edit, { std::make_shared<NumericInputFormatter>(1) });
    // "3", "3." and "3.1" are accepted in turn; the "4" would be a second decimal and is dropped.
    QTest::keyClicks(&edit, u"3.14"_s);
    EXPECT_EQ(edit.text(), u"3.1"_s);
    // The cursor goes into the middle, because at the end a refusal that moved it to the end would
    // go unnoticed.
    edit.setCursorPosition(1);
    QTest::keyClicks(&edit, u"x"_s);
    EXPECT_EQ(edit.text(), u"3.1"_s);
    EXPECT_EQ(edit.cursorPosition(), 1);
}

} // namespace numericinputformattertest
