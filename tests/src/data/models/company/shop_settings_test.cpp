/*
 * Pins how JSON replies are read into shop settings, subdomain check results and visualizer
 * sessions, and how an attachment's name decides whether it is an image. The shop settings rows
 * pair a JSON text with an expected outcome and, where reading succeeds, checks on the value; one
 * parameterized test passes them to a common runner. Separate tests cover the way back to JSON,
 * both as a whole and as a partial update. The tests share no state, so their order does not
 * matter.
 */
#include "data/models/company/shop_settings.h"
#include "data/models/company/subdomain_check_result.h"
#include "data/models/messaging/pending_attachment.h"
#include "data/models/projects/visualizer_photo_session.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class ShopSettingsRead : public testing::TestWithParam<ReadCase<ShopSettings>> { };

TEST_P(ShopSettingsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A cutting stock that lacks its kerf is refused with the same outcome as one that is absent
// altogether. No default is filled in for the gap, so a partial stock never reaches the caller.
INSTANTIATE_TEST_SUITE_P(Json, ShopSettingsRead,
    testing::Values(
        ReadCase<ShopSettings> { "capacityAndStock",
            R"({"capacity":{"dailyJobs":3.0,"weeklyJobs":12,
                               "concurrentFabrications":2},"shifts":[],"cuttingStock":{
                               "system":"metric","sheetLengthIn":100,"sheetWidthIn":50.5,
                               "kerfIn":0.125,"carcassIn":0.7,"drawerIn":0.6,"backIn":0.25}})",
            Outcome::Value,
            [](const ShopSettings &s) {
                // The reply spells this count as 3.0: a real without a fraction is accepted for a
                // whole number.
                EXPECT_EQ(s.capacity.dailyJobs, 3);
                EXPECT_EQ(s.capacity.weeklyJobs, 12);
                EXPECT_EQ(s.capacity.concurrentFabrications, 2);
                // The system text becomes a flag and does not rescale the sizes: a length of 100
                // is still 100 in a metric stock.
                EXPECT_TRUE(s.cuttingStock.metric);
                // Length, width and kerf lie flat in the JSON but are gathered into one nested
                // sheet. Designated initializers must follow the order in which the struct
                // declares its members, so kerfIn has to stay first here.
                EXPECT_EQ(s.cuttingStock.sheet,
                    (layout::SheetSize { .kerfIn = 0.125, .lengthIn = 100, .widthIn = 50.5 }));
                EXPECT_EQ(s.cuttingStock.carcassIn, 0.7);
                EXPECT_EQ(s.cuttingStock.drawerIn, 0.6);
            } },
        // Without the company's boards there is no stock to cut from: never one of the user's.
        ReadCase<ShopSettings> { "stockMissing", R"({"capacity":{"dailyJobs":3,"weeklyJobs":12,
                               "concurrentFabrications":2},"shifts":[]})",
            Outcome::Missing },
        ReadCase<ShopSettings> { "stockWithoutKerf", R"({"capacity":{"dailyJobs":3,"weeklyJobs":12,
                               "concurrentFabrications":2},"shifts":[],"cuttingStock":{
                               "system":"imperial","sheetLengthIn":96,"sheetWidthIn":48,
                               "carcassIn":0.75,"drawerIn":0.5,"backIn":0.25}})",
            Outcome::Missing },
        ReadCase<ShopSettings> { "snakeCaseKey", R"({"capacity":{"daily_jobs":3,"weeklyJobs":12,
                               "concurrentFabrications":2},"shifts":[]})",
            Outcome::Missing },
        ReadCase<ShopSettings> { "shiftsMissing", R"({"capacity":{"dailyJobs":3,"weeklyJobs":12,
                               "concurrentFabrications":2}})",
            Outcome::Missing }),
    CaseName());

TEST(ShopSettings, WritesItsKeysAndReadsBackEqual)
{
    // The rows above use empty shift lists, so this is the text that exercises the keys of a
    // shift.
    expectRoundTrip<ShopSettings>(R"({"capacity":{"dailyJobs":3,"weeklyJobs":12,
        "concurrentFabrications":2},"shifts":[{"name":"Day","start":"08:00","end":"17:00"}],
        "cuttingStock":{"system":"imperial","sheetLengthIn":96.0,"sheetWidthIn":48.0,
        "kerfIn":0.125,"carcassIn":0.75,"drawerIn":0.5,"backIn":0.25}})");
}

// An update names only the members of the stock that changed.
TEST(ShopSettings, StockChangesNameOnlyWhatChanged)
{
    layout::CutStock wider;
    wider.sheet.widthIn = 60;
    // The old stock comes first and the new one second. The result carries the new value under its
    // flat JSON key, although the width belongs to the nested sheet.
    EXPECT_EQ(cutStockChanges(layout::CutStock {}, wider), Json({ { "sheetWidthIn", 60.0 } }));
    // Without a difference the result is an empty object, not null.
    EXPECT_EQ(cutStockChanges(wider, wider), Json::object());
    // The other system's stock differs from the default in the system itself, the two sheet sizes,
    // the kerf and the three board thicknesses, which makes seven keys.
    EXPECT_EQ(cutStockChanges(layout::CutStock {}, layout::CutStock::ofSystem(true)).size(), 7u);
}

TEST(SubdomainCheckResult, ReadsDefaultsAndNamesTheReason)
{
    // The reply has neither an availability nor suggestions, so these fall back to false and an
    // empty list, while the error word alone drives the reason checks.
    const auto result = SubdomainCheckResult::fromJson(Json::parse(R"({"error":"reserved"})"));
    EXPECT_FALSE(result.available);
    EXPECT_TRUE(result.isReserved());
    EXPECT_FALSE(result.isInvalidFormat());
    EXPECT_TRUE(result.suggestions.isEmpty());
}

TEST(VisualizerPhotoSession, SkipsRendersThatAreNotObjects)
{
    const auto session = VisualizerPhotoSession::fromJson(
        Json::parse(R"({"id":3,"renders":[1,{"id":4,"created_at":"later"},"x"]})"));
    EXPECT_EQ(session.id, u"3"_s);
    // Of the three entries, the number and the text are dropped and the object is kept. ASSERT
    // stops the test here on a wrong size, before the list is indexed below.
    ASSERT_EQ(session.renders.size(), 1);
    EXPECT_EQ(session.renders[0].id, u"4"_s);
    // A date that cannot be read leaves the field empty and does not fail the session.
    EXPECT_FALSE(session.renders[0].createdAt);
}

struct ImageCase {
    const char *name;
    const char *fileName;
    bool isImage;
};

class PendingAttachmentIsImage : public testing::TestWithParam<ImageCase> { };

TEST_P(PendingAttachmentIsImage, LooksAtTheLastExtensionInLowerCase)
{
    EXPECT_EQ(PendingAttachment { .fileName = QString::fromUtf8(GetParam().fileName) }.isImage(),
        GetParam().isImage);
}

// Only the last extension counts, so "photo.png.pdf" is judged by "pdf". A name without a dot is
// compared as a whole: "png" passes as an image, "README" does not.
INSTANTIATE_TEST_SUITE_P(Table, PendingAttachmentIsImage,
    testing::Values(ImageCase { "upperCaseJpg", "Photo.JPG", true },
        ImageCase { "heic", "scan.heic", true }, ImageCase { "pdf", "report.pdf", false },
        ImageCase { "bareExtension", "png", true }, ImageCase { "noDot", "README", false },
        ImageCase { "doubleExtension", "photo.png.pdf", false }),
    CaseName());

} // namespace
