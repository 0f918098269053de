/*
 * Checks the rules that layout records enforce when they are built or validated, and the queries
 * and copies a document offers. The first part is a table: each row runs a small builder, the
 * argument error it raises is caught, and its text is compared as a whole, so the wording is part
 * of what is tested. The later tests cover the height range an opening blocks, the order and
 * numbering of notes, copies that change one part, and the areas that runs add to the walls.
 */
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/layout_errors.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

LayoutWall wall(const QString &id, double length = 120)
{
    return LayoutWall { .id = id, .lengthIn = length };
}

// The box meets the record rules as returned, so a case can spoil one field and know which rule
// refused it.
BoxPlacement box(const QString &id, const QString &wallId, double x = 0)
{
    return BoxPlacement { .id = id,
        .wallId = wallId,
        .catalogItemId = u"item"_s,
        .kind = u"base"_s,
        .xIn = x,
        .bottomIn = 0,
        .widthIn = 24,
        .heightIn = 34.5,
        .depthIn = 24.0 };
}

// The text form of the argument failure that `build` raises, or "" when it raises none.
QString refusal(const std::function<void()> &build)
{
    // Only the argument error is turned into text. Another exception leaves this function and
    // fails the test, so it cannot pass for an acceptance.
    try {
        build();
    } catch (const LayoutArgumentError &error) {
        return error.text();
    }
    return {};
}

struct RefusalCase {
    const char *name;
    testsupport::CaseCall<void()> build;
    const char *expected; // empty: accepted
};

class ModelRefusal : public testing::TestWithParam<RefusalCase> { };

TEST_P(ModelRefusal, RefusesWithTheAgreedTextOrAccepts)
{
    // An accepted build gives a null string while the expected text is an empty one; QString
    // treats the two as equal.
    EXPECT_EQ(refusal(GetParam().build), QString::fromUtf8(GetParam().expected));
}

LayoutDocument::Fields oneWallFields()
{
    return { .walls = { wall(u"w1"_s) } };
}

// Some rows with an empty expected text sit on the accepting side of a limit, next to rows just
// past it. A note is measured after trimming: 500 letters with three spaces around them pass
// although the raw text has 503 characters, while three spaces alone are refused as too short.
// Island rotation takes quarter turns only, so 45 is refused.
INSTANTIATE_TEST_SUITE_P(Records, ModelRefusal,
    testing::Values(RefusalCase { "versionZero",
                        [] {
                            auto f = oneWallFields();
                            f.version = 0;
                            // Building the temporary is the whole action: the constructor
                            // validates its fields and throws.
                            LayoutDocument { f };
                        },
                        "Invalid argument (version): Must fit a positive database integer: 0" },
        RefusalCase { "versionAboveDatabaseInteger",
            [] {
                auto f = oneWallFields();
                // One more than 2147483647, the largest signed 32-bit integer. The field must be
                // wider than 32 bits, or the value would change before the check sees it.
                f.version = 2147483648;
                LayoutDocument { f };
            },
            "Invalid argument (version): Must fit a positive database integer: "
            "2147483648" },
        RefusalCase { "versionAtDatabaseLimit",
            [] {
                auto f = oneWallFields();
                f.version = 2147483647;
                LayoutDocument { f };
            },
            "" },
        RefusalCase { "mixedCaseColour",
            [] {
                auto f = oneWallFields();
                // Upper and lower case hex digits may be mixed within one colour.
                f.doorColorHex = u"#a0B1c2"_s;
                LayoutDocument { f };
            },
            "" },
        RefusalCase { "fiveDigitColour",
            [] {
                auto f = oneWallFields();
                f.doorColorHex = u"#A0B1C"_s;
                LayoutDocument { f };
            },
            "Invalid argument (doorColorHex): Must be #RRGGBB: \"#A0B1C\"" },
        RefusalCase { "colourWithoutHash",
            [] {
                auto f = oneWallFields();
                f.wallColorHex = u"A0B1C2"_s;
                LayoutDocument { f };
            },
            "Invalid argument (wallColorHex): Must be #RRGGBB: \"A0B1C2\"" },
        RefusalCase { "colourWithTrailingSpace",
            [] {
                auto f = oneWallFields();
                // The first seven characters form a valid colour, so the refusal depends on the
                // check covering the whole text.
                f.wallColorHex = u"#A0B1C2 "_s;
                LayoutDocument { f };
            },
            "Invalid argument (wallColorHex): Must be #RRGGBB: \"#A0B1C2 \"" },
        RefusalCase { "wallNamedLikeAnIslandArea",
            [] {
                // Island k1 brings the areas k1:work and k1:seat into the same id space as the
                // walls, so a wall with such a name counts as a duplicate.
                LayoutDocument { { .walls = { wall(u"k1:work"_s) },
                    .runs = { FreestandingRun::island(u"k1"_s, 72, 0, 0, 0) } } };
            },
            "Invalid argument(s): Duplicate wall id: k1:work" },
        RefusalCase { "runIdWithColon", [] { FreestandingRun::island(u"a:b"_s, 72, 0, 0, 0); },
            "Invalid argument (id): Must not contain \":\": \"a:b\"" },
        RefusalCase { "peninsulaOnRunArea",
            [] {
                // The area k1:work exists and could carry boxes, but a peninsula has to be
                // attached to a real wall, so the area id is reported as unknown.
                LayoutDocument { { .walls = { wall(u"w1"_s) },
                    .runs = { FreestandingRun::island(u"k1"_s, 72, 0, 0, 0),
                        FreestandingRun::peninsula(true, u"p1"_s, u"k1:work"_s, 60, 0) } } };
            },
            "Invalid argument(s): Unknown wall: k1:work" },
        RefusalCase { "boxOnIslandSeat",
            [] {
                // Unlike a peninsula, a box may stand on an area that a run provides.
                LayoutDocument { { .walls = { wall(u"w1"_s) },
                    .placements = { box(u"b1"_s, u"k1:seat"_s) },
                    .runs = { FreestandingRun::island(u"k1"_s, 72, 0, 0, 0) } } };
            },
            "" },
        RefusalCase { "duplicatePlacement",
            [] {
                // The boxes are 24 in wide and stand at 0 and 30, so they do not overlap and the
                // shared id is the only conflict.
                LayoutDocument { { .walls = { wall(u"w1"_s) },
                    .placements = { box(u"b1"_s, u"w1"_s), box(u"b1"_s, u"w1"_s, 30) } } };
            },
            "Invalid argument(s): Duplicate placement id: b1" },
        RefusalCase { "boxOnMissingWall",
            [] {
                LayoutDocument { { .walls = { wall(u"w1"_s) },
                    .placements = { box(u"b1"_s, u"w9"_s) } } };
            },
            "Invalid argument(s): Unknown wall: w9" },
        RefusalCase { "cornerWithoutReturn",
            [] {
                // The rules within one box are checked by validate() alone, without a document.
                // Here the corner type is set while cornerReturnIn stays unset, and the two must
                // come as a pair.
                auto b = box(u"b1"_s, u"w1"_s);
                b.corner = CornerType::blind;
                b.validate();
            },
            "Invalid argument(s): corner and cornerReturnIn go together" },
        RefusalCase { "widthLostAtHugeOffset",
            [] {
                // Neighbouring doubles near 1e300 lie far more than 1 apart, so 1e300 + 1 is 1e300
                // again and the width measured back from the offset is 0.0. The message reports
                // that 0.0 and not the 1 that was set.
                auto b = box(u"b1"_s, u"w1"_s, 1e300);
                b.widthIn = 1;
                b.validate();
            },
            "Invalid argument (Representable widthIn at xIn): Must be finite and "
            "positive inches: 0.0" },
        RefusalCase { "badHinge",
            [] {
                auto b = box(u"b1"_s, u"w1"_s);
                b.hinge = u"left"_s;
                b.validate();
            },
            "Invalid argument (hinge): Must be L, R or both: \"left\"" },
        RefusalCase { "applianceOfBaseKind",
            [] {
                // The name range is in the list of appliances; the refusal comes from the kind,
                // which box() sets to base.
                auto b = box(u"b1"_s, u"w1"_s);
                b.appliance = u"range"_s;
                b.validate();
            },
            "Invalid argument (appliance): Must be one of [range, refrigerator, "
            "dishwasher, hood, cooktop, wall_oven, microwave, wine_cooler, toilet, "
            "bathtub, shower] with kind appliance: \"range\"" },
        RefusalCase { "blankNote", [] { LayoutNote::make(u"n1"_s, std::nullopt, u"   "_s); },
            "Invalid argument (text): Must be 1 to 500 characters: \"   \"" },
        RefusalCase { "paddedNoteOf500",
            [] { LayoutNote::make(u"n1"_s, std::nullopt, u"  "_s + QString(500, u'x') + u" "_s); },
            "" },
        RefusalCase { "islandRotation45",
            [] { FreestandingRun::island(u"k1"_s, 72, 0, 0, 0, 0, 24, 45); },
            "Invalid argument (rotation): Must be one of [0, 90, 180, 270]: 45" },
        RefusalCase { "negativeWidth",
            [] {
                auto b = box(u"b1"_s, u"w1"_s);
                b.widthIn = -2;
                b.validate();
            },
            "Invalid argument (widthIn): Must be finite and positive inches: -2.0" },
        RefusalCase { "duplicateOpening",
            [] {
                const WallOpening door {
                    .id = u"o"_s, .type = u"door"_s, .offsetIn = 0, .widthIn = 30, .heightIn = 80
                };
                // The same opening is passed twice. The wall detects this itself, so no document
                // is needed.
                LayoutWall { .id = u"w"_s, .lengthIn = 120, .openings = { door, door } }.validate();
            },
            "Invalid argument(s): Duplicate opening id: o" }),
    [](const auto &info) { return std::string(info.param.name); });

// A window blocks from its sill or from 36 in, whichever is higher: sill 20 gives 36 and sill 42
// gives 42. Its top is sill plus height, 42 + 30 = 72. A door blocks from 0 without an upper end,
// whatever its own height of 80.
TEST(OpeningBlocking, WindowsBlockFromCounterHeightAndDoorsFromTheFloor)
{
    const WallOpening lowWindow {
        .id = u"a"_s, .type = u"window"_s, .widthIn = 30, .heightIn = 40, .sillIn = 20
    };
    const WallOpening highWindow {
        .id = u"b"_s, .type = u"window"_s, .widthIn = 30, .heightIn = 30, .sillIn = 42
    };
    const WallOpening door { .id = u"c"_s, .type = u"door"_s, .widthIn = 30, .heightIn = 80 };
    EXPECT_EQ(lowWindow.blockBottomIn(), 36);
    EXPECT_EQ(highWindow.blockBottomIn(), 42);
    EXPECT_EQ(highWindow.blockTopIn(), 72);
    EXPECT_EQ(door.blockBottomIn(), 0);
    EXPECT_TRUE(std::isinf(door.blockTopIn()));
}

// The notes are stored in a different order from the boxes, and B2 has none, so both sorting and
// numbering without gaps become visible.
class Notes : public testing::Test {
protected:
    LayoutDocument doc { { .walls = { wall(u"w1"_s, 200) },
        .placements
        = { box(u"B1"_s, u"w1"_s, 0), box(u"B2"_s, u"w1"_s, 30), box(u"B3"_s, u"w1"_s, 60) },
        .notes = QList<LayoutNote> { LayoutNote::make(u"n3"_s, u"B3"_s, u"third"_s),
            LayoutNote::make(u"n1"_s, u"B1"_s, u"first"_s),
            LayoutNote::make(u"g"_s, std::nullopt, u"general"_s) } } };

    static QStringList ids(const QList<LayoutNote> &notes)
    {
        QStringList result;
        for (const LayoutNote &note : notes)
            result.append(note.id);
        return result;
    }
};

TEST_F(Notes, BoxNotesFollowTheBoxesAndGeneralNotesComeLast)
{
    EXPECT_EQ(ids(doc.liveNotes()), (QStringList { u"n1"_s, u"n3"_s, u"g"_s }));
    // Numbers count the boxes that have a note, in placement order: B1 gets 1, B2 is passed over
    // and B3 gets 2. The general note gets no number.
    EXPECT_EQ(doc.noteNumbers(), (QMap<QString, int> { { u"B1"_s, 1 }, { u"B3"_s, 2 } }));
}

TEST_F(Notes, NoteOfARemovedBoxDropsOutButIsStillStored)
{
    // Leaves out B1, whose note n1 then has no box to point to. The note disappears from the live
    // list, and B3 moves up from number 2 to 1.
    const LayoutDocument without = doc.withPlacements({ doc.placements()[1], doc.placements()[2] });
    EXPECT_EQ(ids(without.liveNotes()), (QStringList { u"n3"_s, u"g"_s }));
    EXPECT_EQ(without.noteNumbers().value(u"B3"_s), 1);
    // noteOf searches the stored notes and not the live ones, so the note can still be found by
    // the id of the removed box. Passing nullopt asks for the general note.
    ASSERT_TRUE(without.noteOf(u"B1"_s));
    EXPECT_EQ(without.noteOf(u"B1"_s)->id, u"n1"_s);
    EXPECT_EQ(without.noteOf(std::nullopt)->id, u"g"_s);
}

TEST(DocumentCopies, CarryingNotesSurvivesEveryCopy)
{
    // A document without a notes list differs from one with an empty list, and carriesNotes tells
    // them apart. Each copy has to pass this on, because the JSON form writes an empty list but
    // leaves out an absent one.
    const LayoutDocument plain({ .walls = { wall(u"w1"_s) } });
    EXPECT_FALSE(plain.withTakeoff({}).carriesNotes());
    const LayoutDocument empty({ .walls = { wall(u"w1"_s) }, .notes = QList<LayoutNote> {} });
    EXPECT_TRUE(empty.withTakeoff({}).withLook(u"#000000"_s, u"line"_s).carriesNotes());
    EXPECT_TRUE(plain.withNotes(QList<LayoutNote> {}).carriesNotes());
}

TEST(DocumentCopies, WithoutWallTakesItsPeninsulasAlongAndKeepsIslands)
{
    // Peninsula p1 hangs on w1, so removing w1 takes away p1 as well, and with them the boxes a, c
    // and d. Island k1 is tied to no wall, so e stays, as does b on w2.
    const LayoutDocument doc({ .walls = { wall(u"w1"_s), wall(u"w2"_s) },
        .placements = { box(u"a"_s, u"w1"_s), box(u"b"_s, u"w2"_s), box(u"c"_s, u"p1:work"_s),
            box(u"d"_s, u"p1:seat"_s), box(u"e"_s, u"k1:work"_s) },
        .runs = { FreestandingRun::peninsula(true, u"p1"_s, u"w1"_s, 60, 0),
            FreestandingRun::island(u"k1"_s, 72, 0, 40, 40) } });
    const LayoutDocument result = doc.withoutWall(u"w1"_s);
    ASSERT_EQ(result.walls().size(), 1);
    ASSERT_EQ(result.runs().size(), 1);
    EXPECT_EQ(result.runs()[0].id, u"k1"_s);
    QStringList kept;
    for (const BoxPlacement &b : result.placements())
        kept.append(b.id);
    EXPECT_EQ(kept, (QStringList { u"b"_s, u"e"_s }));
}

TEST(DocumentAreas, RunAreasFollowTheWalls)
{
    const LayoutDocument doc({ .walls = { wall(u"w1"_s) },
        .runs = { FreestandingRun::island(u"k1"_s, 72, 0, 40, 40) } });
    QStringList ids;
    for (const LayoutWall &w : doc.allWalls())
        ids.append(w.id);
    // Walls come first, then the work area of the run and then its seat area.
    EXPECT_EQ(ids, (QStringList { u"w1"_s, u"k1:work"_s, u"k1:seat"_s }));
    EXPECT_EQ(doc.wall(u"k1:seat"_s).lengthIn, 72);
    // runOf leads from an area id back to the run and the side. The id of a plain wall gives an
    // empty result.
    EXPECT_EQ(doc.runOf(u"k1:seat"_s)->side, RunSide::seat);
    EXPECT_FALSE(doc.runOf(u"w1"_s));
    // Looking up an unknown id throws and does not return an empty wall.
    EXPECT_EQ(refusal([&] { (void)doc.wall(u"x"_s); }), u"Invalid argument(s): Unknown wall: x"_s);
}

} // namespace
} // namespace layout
