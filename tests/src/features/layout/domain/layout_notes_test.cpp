/*
 * Runs setLayoutNote through a table of edits, each starting from a newly built layout with the
 * same two notes. The resulting notes are flattened to short strings and compared as a list, so
 * text, box, identity and position are checked together. Separate tests cover the length limit and
 * the form of generated ids.
 */
#include "features/layout/domain/layout_notes.h"

#include "features/layout/domain/layout_errors.h"

#include "layout_fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

// Two boxes on one wall; the first carries a note, then a general note follows.
LayoutDocument notedKitchen()
{
    return LayoutDocument(LayoutDocument::Fields { .walls = { wallOf(u"w1"_s, 120) },
        .placements = { baseBox(u"b1"_s, u"w1"_s, 0), baseBox(u"b2"_s, u"w1"_s, 24) },
        .notes = QList<LayoutNote> { LayoutNote::make(u"n1"_s, u"b1"_s, u"Scribe to wall"_s),
            LayoutNote::make(u"n2"_s, std::nullopt, u"Gas line left"_s) } });
}

struct NoteCase {
    const char *name;
    const char *text;
    // When both ids are given the note id decides: n2 together with box b2 edits general note n2,
    // which stays general.
    std::optional<QString> noteId;
    std::optional<QString> placementId;
    // The notes afterwards, as "id:box:text" in stored order; a new id shows as "new".
    QStringList notes;
};

QString shown(const LayoutNote &note)
{
    // Generated ids differ from run to run and cannot be written into a table, so an id outside
    // the known ones is shown as "new". The id n9 is listed because one case passes it in and
    // expects it back.
    const QString id
        = QStringList { u"n1"_s, u"n2"_s, u"n9"_s }.contains(note.id) ? note.id : u"new"_s;
    return id + u':' + note.placementId.value_or(u"-"_s) + u':' + note.text;
}

class SetLayoutNote : public testing::TestWithParam<NoteCase> { };

TEST_P(SetLayoutNote, SetsReplacesOrRemovesOneNote)
{
    const NoteCase &c = GetParam();
    const LayoutDocument before = notedKitchen();
    const LayoutDocument after
        = setLayoutNote(before, QString::fromUtf8(c.text), c.noteId, c.placementId);
    QStringList notes;
    for (const LayoutNote &note : after.notes())
        notes.append(shown(note));
    EXPECT_EQ(notes, c.notes);
    EXPECT_EQ(before.notes().size(), 2) << "the given document is left as it was";
}

// An edited note moves to the end, so n1 follows n2 after a change. Text is trimmed before it is
// stored; if nothing remains, the note is deleted, or nothing happens when the box has none.
INSTANTIATE_TEST_SUITE_P(Cases, SetLayoutNote,
    testing::Values(NoteCase { "boxNoteReplacedKeepsItsIdAndGoesLast", "  Scribe 1/8  ",
                        std::nullopt, u"b1"_s, { u"n2:-:Gas line left"_s, u"n1:b1:Scribe 1/8"_s } },
        NoteCase { "boxWithoutNoteGetsANewOne", "Plumbing", std::nullopt, u"b2"_s,
            { u"n1:b1:Scribe to wall"_s, u"n2:-:Gas line left"_s, u"new:b2:Plumbing"_s } },
        NoteCase { "blankTextRemovesTheBoxNote", "   ", std::nullopt, u"b1"_s,
            { u"n2:-:Gas line left"_s } },
        NoteCase { "blankOnABoxWithoutNoteAddsNothing", "", std::nullopt, u"b2"_s,
            { u"n1:b1:Scribe to wall"_s, u"n2:-:Gas line left"_s } },
        NoteCase { "noteByIdKeepsItsBox", "Scribe", u"n1"_s, std::nullopt,
            { u"n2:-:Gas line left"_s, u"n1:b1:Scribe"_s } },
        NoteCase { "generalNoteByIdStaysGeneral", "Gas line right", u"n2"_s, u"b2"_s,
            { u"n1:b1:Scribe to wall"_s, u"n2:-:Gas line right"_s } },
        NoteCase { "unknownIdAppendsANoteOfThatId", "Level floor", u"n9"_s, std::nullopt,
            { u"n1:b1:Scribe to wall"_s, u"n2:-:Gas line left"_s, u"n9:-:Level floor"_s } },
        NoteCase {
            "deletingByIdRemovesIt", "", u"n2"_s, std::nullopt, { u"n1:b1:Scribe to wall"_s } }),
    [](const testing::TestParamInfo<NoteCase> &info) { return std::string(info.param.name); });

TEST(SetLayoutNoteLimits, FiveHundredCharactersAreKeptWholeAndMoreAreRefused)
{
    // Exactly 500 characters are stored unchanged; one more throws instead of being cut off.
    const QString full(500, u'x');
    const LayoutDocument kept = setLayoutNote(notedKitchen(), full, std::nullopt, u"b2"_s);
    EXPECT_EQ(kept.noteOf(u"b2"_s)->text, full);
    EXPECT_THROW(
        setLayoutNote(notedKitchen(), full + u'x', std::nullopt, u"b2"_s), LayoutArgumentError);
}

TEST(SetLayoutNoteLimits, ANewNoteIdIsTheLetterNAndMicroseconds)
{
    const QString id = newNoteId();
    ASSERT_TRUE(id.startsWith(u'n'));
    bool number = false;
    // In microseconds since 1970 this bound falls in September 2020, so a clock value in
    // milliseconds would be far too small to pass.
    EXPECT_GT(id.mid(1).toLongLong(&number), 1'600'000'000'000'000LL);
    EXPECT_TRUE(number);
}

} // namespace
} // namespace layout::testing_support
