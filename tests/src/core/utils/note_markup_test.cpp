#include "core/utils/note_markup.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace notemarkuptest {

struct StripCase {
    const char *name;
    QString text;
    QString expected;
};

class NoteStrip : public testing::TestWithParam<StripCase> { };

TEST_P(NoteStrip, LeavesThePlainText)
{
    EXPECT_EQ(stripNoteMarkup(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, NoteStrip,
    testing::Values(StripCase { "threeMarks", u"a **bold** ==red:hot== and *soft*"_s,
                        u"a bold hot and soft"_s },
        StripCase { "highlightInsideBoldTakesTwoPasses", u"**x ==y== z**"_s, u"x y z"_s },
        StripCase { "unknownColourStaysInText", u"==orange:tip=="_s, u"orange:tip"_s },
        StripCase { "colourWithNothingAfterIt", u"==red:=="_s, u"red:"_s },
        StripCase { "spacedAsterisksKeepBlanks", u"2 * 3 * 4"_s, u"2  3  4"_s },
        StripCase { "asterisksInsideAWord", u"ab**cd"_s, u"ab**cd"_s },
        StripCase { "openHighlightWithoutEnd", u"==open"_s, u"==open"_s },
        StripCase { "boldAcrossLines", u"**one\ntwo**"_s, u"one\ntwo"_s },
        StripCase { "emptyText", QString(), QString() }),
    [](const auto &info) { return std::string(info.param.name); });

NoteStyle bold()
{
    return { .bold = true };
}

NoteStyle highlighted(const QString &name)
{
    for (const NoteHighlightColor &color : noteHighlightColors()) {
        if (color.name == name)
            return { .background = color.background, .foreground = color.foreground };
    }
    return {};
}

struct SpanCase {
    const char *name;
    QString text;
    QList<NoteSpan> expected;
};

class NoteSpans : public testing::TestWithParam<SpanCase> { };

TEST_P(NoteSpans, StyleEachRunWithItsMarks)
{
    EXPECT_EQ(noteMarkupSpans(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, NoteSpans,
    testing::Values(SpanCase { "plainTextIsOneRun", u"just text"_s, { { u"just text"_s, {} } } },
        SpanCase { "italicInsideBoldIsBoldItalic", u"**one *two* three**"_s,
            { { u"one "_s, bold() }, { u"two"_s, { .bold = true, .italic = true } },
                { u" three"_s, bold() } } },
        SpanCase { "boldAcrossLines", u"**one\ntwo**"_s, { { u"one\ntwo"_s, bold() } } },
        SpanCase { "defaultHighlightIsYellow", u"a ==b== c"_s,
            { { u"a "_s, {} }, { u"b"_s, highlighted(u"yellow"_s) }, { u" c"_s, {} } } },
        SpanCase {
            "namedHighlight", u"==purple:late=="_s, { { u"late"_s, highlighted(u"purple"_s) } } },
        SpanCase { "unknownColourIsYellowWithPrefix", u"==orange:tip=="_s,
            { { u"orange:tip"_s, highlighted(u"yellow"_s) } } },
        SpanCase { "spacedAsterisksItalicMiddle", u"2 * 3 * 4"_s,
            { { u"2 "_s, {} }, { u" 3 "_s, { .italic = true } }, { u" 4"_s, {} } } },
        SpanCase { "unpairedMarksStay", u"ab**cd ==open"_s, { { u"ab**cd ==open"_s, {} } } }),
    [](const auto &info) { return std::string(info.param.name); });

struct EditCase {
    const char *name;
    QString text;
    qsizetype start;
    qsizetype end;
    QString mark; // "**" or "*", else a highlight colour name
    NoteEdit expected;
};

class NoteEdits : public testing::TestWithParam<EditCase> { };

TEST_P(NoteEdits, WrapOrUnwrapTheSelection)
{
    const EditCase &c = GetParam();
    const bool isMark = c.mark.startsWith(u'*');
    const NoteEdit edit = isMark ? toggleNoteMark(c.text, c.start, c.end, c.mark)
                                 : applyNoteHighlight(c.text, c.start, c.end, c.mark);
    EXPECT_EQ(edit, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Selections, NoteEdits,
    testing::Values(EditCase { "boldWrapsAndSelectsAll", u"a word b"_s, 2, 6, u"**"_s,
                        { u"a **word** b"_s, 2, 10 } },
        EditCase { "boldAgainUnwraps", u"a **word** b"_s, 2, 10, u"**"_s, { u"a word b"_s, 2, 6 } },
        EditCase { "wordInsideBoldWrapsAgain", u"a **word** b"_s, 4, 8, u"**"_s,
            { u"a ****word**** b"_s, 4, 12 } },
        EditCase {
            "italicOnBoldRunLeavesItalic", u"**word**"_s, 0, 8, u"*"_s, { u"*word*"_s, 0, 6 } },
        EditCase { "markAloneIsWrapped", u"****"_s, 0, 4, u"**"_s, { u"********"_s, 0, 8 } },
        EditCase {
            "collapsedSelectionChangesNothing", u"word"_s, 2, 2, u"**"_s, { u"word"_s, 2, 2 } },
        EditCase { "redWraps", u"a hot b"_s, 2, 5, u"red"_s, { u"a ==red:hot== b"_s, 2, 13 } },
        EditCase {
            "redAgainUnwraps", u"a ==red:hot== b"_s, 2, 13, u"red"_s, { u"a hot b"_s, 2, 5 } },
        EditCase { "blueOnRedChangesPrefix", u"==red:hot=="_s, 0, 11, u"blue"_s,
            { u"==blue:hot=="_s, 0, 12 } },
        EditCase {
            "yellowWrapsWithoutPrefix", u"hot"_s, 0, 3, u"yellow"_s, { u"==hot=="_s, 0, 7 } },
        EditCase { "yellowAgainUnwraps", u"==hot=="_s, 0, 7, u"yellow"_s, { u"hot"_s, 0, 3 } },
        EditCase {
            "collapsedHighlightChangesNothing", u"hot"_s, 1, 1, u"green"_s, { u"hot"_s, 1, 1 } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace notemarkuptest
