/*
 * Checks the JSON reading and writing of checklist items, activity photos, photo groups and
 * internal notes. Tables of read cases pin down which damaged values are tolerated and which end
 * the read, and with what outcome. Plain tests cover what a table cannot express: equality, the
 * wording of an error, the written form and round trips. Photos appear both on their own and
 * nested in items and groups, so a change in how they are read shows up in several tests.
 */
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/activity_photo.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Items mix lenient and strict fields. Numbers may be text or even nonsense, while flags, the
// phase, dates and nested photos end the read when they are wrong.
class ChecklistItemRead : public testing::TestWithParam<ReadCase<ActivityChecklistItem>> { };

TEST_P(ChecklistItemRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

using ChecklistItemCase = ReadCase<ActivityChecklistItem>;

INSTANTIATE_TEST_SUITE_P(Json, ChecklistItemRead,
    testing::Values(ChecklistItemCase { "minimal",
                        R"({"id":"i","activity_id":"a","title":"Level"})", Outcome::Value,
                        [](const ActivityChecklistItem &i) {
                            // The four flags share one expectation, which holds only if all of
                            // them default to false; a failure does not say which one was true.
                            EXPECT_FALSE(
                                i.isRequired || i.requiresPhoto || i.requiresNote || i.isCompleted);
                            EXPECT_EQ(i.sortOrder, 0);
                            // Phase and photos are optional, so a missing key leaves them unset.
                            // The list is not made empty.
                            EXPECT_FALSE(i.phase);
                            EXPECT_FALSE(i.photos);
                        } },
        ChecklistItemCase { "lenientNumbers",
            R"({"id":"i","activity_id":"a","title":"T","sort_order":"7","completed_by":"42"})",
            Outcome::Value,
            [](const ActivityChecklistItem &i) {
                // Numbers written as text are accepted: "7" is read as 7 and "42" as 42.
                EXPECT_EQ(i.sortOrder, 7);
                EXPECT_EQ(i.completedBy, 42);
            } },
        ChecklistItemCase { "numbersThatSpellNothing",
            R"({"id":"i","activity_id":"a","title":"T","sort_order":"x","completed_by":true})",
            Outcome::Value,
            [](const ActivityChecklistItem &i) {
                // Unreadable values fall back according to the field. The sort order has a default
                // and becomes 0, while completedBy is optional and becomes unset, so no user
                // number is made up for it.
                EXPECT_EQ(i.sortOrder, 0);
                EXPECT_FALSE(i.completedBy);
            } },
        ChecklistItemCase { "emptyPhotos",
            R"({"id":"i","activity_id":"a","title":"T","photos":[]})", Outcome::Value,
            [](const ActivityChecklistItem &i) {
                // The assertion must come before the list is used, because reaching into an unset
                // optional is undefined. ASSERT_TRUE returns from the lambda when it fails, so the
                // next line is not run.
                ASSERT_TRUE(i.photos);
                EXPECT_TRUE(i.photos->isEmpty());
            } },
        ChecklistItemCase { "titleMissing", R"({"id":"i","activity_id":"a"})", Outcome::Missing },
        ChecklistItemCase { "flagText",
            R"({"id":"i","activity_id":"a","title":"T","is_required":"y"})", Outcome::Type },
        ChecklistItemCase { "unknownPhase",
            R"({"id":"i","activity_id":"a","title":"T","phase":"later"})", Outcome::Argument },
        ChecklistItemCase { "photoNotObject",
            R"({"id":"i","activity_id":"a","title":"T","photos":[1]})", Outcome::Type },
        ChecklistItemCase { "badPhotoFailsTheItem",
            R"({"id":"i","activity_id":"a","title":"T","photos":[{"id":"p"}]})", Outcome::Missing },
        ChecklistItemCase { "dateNotIso",
            R"({"id":"i","activity_id":"a","title":"T","completed_at":"soon"})", Outcome::Format }),
    CaseName());

// An unset photo list and an empty one are different states, and equality has to tell them apart.
// Code that merges the two would lose the difference between photos that were not given and an
// item that has none.
TEST(ChecklistItem, AbsentPhotosDifferFromAnEmptyListAndPhaseWritesItsText)
{
    const auto absent = ActivityChecklistItem::fromJson(
        Json::parse(R"({"id":"i","activity_id":"a","title":"T"})"));
    // The copy differs from the original in its photos alone, so the inequality can come from
    // nothing else.
    auto empty = absent;
    empty.photos = QList<ActivityPhoto> {};
    EXPECT_NE(absent, empty);
    EXPECT_TRUE(absent.toJson()["phase"].is_null());
    EXPECT_EQ(absent.toJson().size(), 18u);
    auto during = absent;
    during.phase = ChecklistPhase::During;
    EXPECT_EQ(during.toJson()["phase"], Json("during"));
    // The two written forms differ: JSON has the bare word "during", while toText() puts the
    // enum's name in front of it.
    EXPECT_TRUE(during.toText().contains(u"phase: ChecklistPhase.during"_s));
}

TEST(ChecklistItem, AnUnknownPhaseNamesTheRecordKeyAndValue)
{
    // FAIL() is reached only if the read does not throw. An exception of another type passes this
    // handler and is reported by GoogleTest as a failure of the test.
    try {
        ActivityChecklistItem::fromJson(
            Json::parse(R"({"id":"i","activity_id":"a","title":"T","phase":"later"})"));
        FAIL() << "an unknown phase must fail";
    } catch (const JsonReadError &error) {
        const std::string message = error.what();
        // The message has to be enough to find the fault without the JSON at hand: the record, the
        // key in single quotes, the value in double quotes and the accepted values. Rewording the
        // error, or reordering that list, breaks these checks.
        EXPECT_NE(message.find("ActivityChecklistItem"), std::string::npos) << message;
        EXPECT_NE(message.find("'phase'"), std::string::npos) << message;
        EXPECT_NE(message.find("\"later\""), std::string::npos) << message;
        EXPECT_NE(message.find("before, during, after"), std::string::npos) << message;
    }
}

TEST(ChecklistItem, RoundTripsWithItsPhotos)
{
    // The nested photo has a latitude but a null longitude, so a set and an unset coordinate are
    // tried side by side, and the item itself has null dates next to a set one.
    expectRoundTrip<ActivityChecklistItem>(R"({"id":"i","activity_id":"a",
        "template_item_id":"t","title":"T","description":"d","is_required":true,
        "requires_photo":true,"requires_note":false,"phase":"after","is_completed":true,
        "completed_at":"2024-05-03T10:00:00.000Z","completed_by":4,"note":"n","sort_order":2,
        "created_at":null,"updated_at":null,"photos":[{"id":"p","activity_id":"a",
        "checklist_item_id":"i","type":"after","path":"x/p.jpg","thumbnail_path":null,
        "caption":null,"latitude":45.5,"longitude":null,"taken_at":null,"uploaded_by":3,
        "url":null,"thumbnail_url":null,"created_at":null}]})");
}

// A photo's type is not limited to known words, since the cases below read "b" without failing.
// This is unlike the phase of a checklist item.
class PhotoRead : public testing::TestWithParam<ReadCase<ActivityPhoto>> { };

TEST_P(PhotoRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, PhotoRead,
    testing::Values(
        ReadCase<ActivityPhoto> { "minimal",
            R"({"id":"p","activity_id":"a","type":"before","path":"x"})", Outcome::Value,
            [](const ActivityPhoto &p) {
                // A missing uploader becomes 0, whereas a missing latitude stays unset and so
                // cannot be mistaken for a real latitude of 0.
                EXPECT_EQ(p.uploadedBy, 0);
                EXPECT_FALSE(p.latitude);
            } },
        ReadCase<ActivityPhoto> { "latitudeText",
            R"({"id":"p","activity_id":"a","type":"b","path":"x","latitude":"45.5"})",
            Outcome::Value, [](const ActivityPhoto &p) { EXPECT_EQ(p.latitude, 45.5); } },
        ReadCase<ActivityPhoto> { "latitudeLetters",
            R"({"id":"p","activity_id":"a","type":"b","path":"x","latitude":"n"})", Outcome::Value,
            [](const ActivityPhoto &p) { EXPECT_FALSE(p.latitude); } },
        ReadCase<ActivityPhoto> {
            "pathMissing", R"({"id":"p","activity_id":"a","type":"b"})", Outcome::Missing },
        ReadCase<ActivityPhoto> { "captionNumber",
            R"({"id":"p","activity_id":"a","type":"b","path":"x","caption":1})", Outcome::Type }),
    CaseName());

// A group has no unset state for its photos: a missing key becomes an empty list and is written as
// []. The checklist item keeps the two apart.
TEST(PhotoGroup, ReadsWithoutPhotosAndWritesAnEmptyList)
{
    const auto group = ProjectActivityPhotoGroup::fromJson(
        Json::parse(R"({"activity_id":"a","type":"install"})"));
    EXPECT_TRUE(group.photos.isEmpty());
    EXPECT_EQ(group.toJson()["photos"], Json::array());
    // The first text lacks activity_id and ends in Missing. In the second the required keys are
    // there but photos is an object, which ends in Type.
    EXPECT_EQ(
        outcomeOf([] { ProjectActivityPhotoGroup::fromJson(Json::parse(R"({"type":"x"})")); }),
        Outcome::Missing);
    EXPECT_EQ(outcomeOf([] {
        ProjectActivityPhotoGroup::fromJson(
            Json::parse(R"({"activity_id":"a","type":"x","photos":{}})"));
    }),
        Outcome::Type);
    expectRoundTrip<ProjectActivityPhotoGroup>(R"({"activity_id":"a","type":"install",
        "type_label":"Install","scheduled_date":"2024-05-03T00:00:00.000","status":"completed",
        "photos":[{"id":"p","activity_id":"a","checklist_item_id":null,"type":"after",
        "path":"x","thumbnail_path":null,"caption":"c","latitude":null,"longitude":null,
        "taken_at":null,"uploaded_by":0,"url":"u","thumbnail_url":null,"created_at":null}]})");
}

// Notes accept numeric ids as text, but user_id must be a number: 7.9 is cut to 7, while the text
// "7" ends in Type.
class InternalNoteRead : public testing::TestWithParam<ReadCase<ActivityInternalNote>> { };

TEST_P(InternalNoteRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

using InternalNoteCase = ReadCase<ActivityInternalNote>;

INSTANTIATE_TEST_SUITE_P(Json, InternalNoteRead,
    testing::Values(InternalNoteCase { "numericIdsAndDefaults",
                        R"({"id":42,"activity_id":7,"attachments":null})", Outcome::Value,
                        [](const ActivityInternalNote &n) {
                            // Both ids arrive as numbers and are kept as text. A null attachment
                            // list is read as an empty one.
                            EXPECT_EQ(n.id, u"42"_s);
                            EXPECT_EQ(n.activityId, u"7"_s);
                            EXPECT_FALSE(n.canEdit || n.canDelete);
                            EXPECT_TRUE(n.attachments.isEmpty());
                        } },
        InternalNoteCase { "userIdFraction", R"({"id":1,"activity_id":1,"user_id":7.9})",
            Outcome::Value, [](const ActivityInternalNote &n) { EXPECT_EQ(n.userId, 7); } },
        InternalNoteCase { "attachmentDefaults",
            R"({"id":1,"activity_id":1,"attachments":[{"id":3,"original_name":"a.pdf",
            "mime_type":"application/pdf"}]})",
            Outcome::Value,
            [](const ActivityInternalNote &n) {
                // The size is asserted first because indexing an empty list below would be out of
                // bounds.
                ASSERT_EQ(n.attachments.size(), 1);
                // A missing size becomes 0, while missing dimensions stay unset. The mime type has
                // no such fallback, and leaving it out ends the whole note in Missing.
                EXPECT_EQ(n.attachments[0].size, 0);
                EXPECT_FALSE(n.attachments[0].width || n.attachments[0].height);
            } },
        InternalNoteCase {
            "attachmentsNotAList", R"({"id":1,"activity_id":1,"attachments":{}})", Outcome::Type },
        InternalNoteCase { "attachmentWithoutMimeType",
            R"({"id":1,"activity_id":1,"attachments":[{"id":3,"original_name":"a"}]})",
            Outcome::Missing },
        InternalNoteCase {
            "canEditText", R"({"id":1,"activity_id":1,"can_edit":"yes"})", Outcome::Type },
        InternalNoteCase {
            "userIdText", R"({"id":1,"activity_id":1,"user_id":"7"})", Outcome::Type }),
    CaseName());

TEST(InternalNote, RoundTripsAndAttachmentOrderCounts)
{
    // The two attachments must differ, or swapping them below would change nothing. One is an
    // image with dimensions, the other a document whose dimensions and links are null.
    const char *text = R"({"id":"n","activity_id":"a","body":"**done**","user_id":3,
        "author_name":"Ana","can_edit":true,"can_delete":false,"attachments":[
        {"id":"1","original_name":"a.jpg","mime_type":"image/jpeg","size":10,"width":4,
        "height":3,"is_image":true,"url":"u","thumbnail_url":"t"},
        {"id":"2","original_name":"b.pdf","mime_type":"application/pdf","size":5,"width":null,
        "height":null,"is_image":false,"url":null,"thumbnail_url":null}],
        "created_at":"2024-01-01T00:00:00.000Z","updated_at":null})";
    expectRoundTrip<ActivityInternalNote>(text);
    const auto note = ActivityInternalNote::fromJson(Json::parse(text));
    // QList shares its data between copies until one is changed. The swap makes `swapped` take its
    // own list, so `note` keeps the first order and the comparison sees two different ones.
    auto swapped = note;
    std::swap(swapped.attachments[0], swapped.attachments[1]);
    EXPECT_NE(note, swapped);
}

} // namespace
