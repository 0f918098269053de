/*
 * Checks two lookups: a byte count gives a storage level, and a file type key gives a label, icon
 * and colour. Both run as value-parameterised suites, so a new case is one more row, whose name
 * field becomes part of the test's name and must be unique in its table.
 */
#include "l10n/app_localizations.h"
#include "presentation/features/clients/client_page/client_storage_levels.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientstoragelevelstest {

struct LevelCase {
    const char *name;
    std::int64_t bytes;
    StorageLevel expected;
};

class StorageLevels : public testing::TestWithParam<LevelCase> { };

TEST_P(StorageLevels, FollowTheBandsAtEachEdge)
{
    EXPECT_EQ(storageLevelOf(GetParam().bytes), GetParam().expected);
}

// A band starts at its limit: 104857599 bytes is still in the lowest one and 104857600, which is
// 100 × 1024 × 1024, is in the next. Zero has a level of its own, while a negative count shares
// the level of one byte.
INSTANTIATE_TEST_SUITE_P(Bytes, StorageLevels,
    testing::Values(LevelCase { "empty", 0, { u"cloud_queue"_s, 0, true } },
        LevelCase { "negativeCountsAsSmall", -5, { u"cloud_done"_s, 0xFF43A047 } },
        LevelCase { "oneByte", 1, { u"cloud_done"_s, 0xFF43A047 } },
        LevelCase { "justBelowHundredMiB", 104857599, { u"cloud_done"_s, 0xFF43A047 } },
        LevelCase { "hundredMiB", 104857600, { u"cloud"_s, 0xFF1E88E5 } },
        LevelCase { "justBelowFiveHundredMiB", 524287999, { u"cloud"_s, 0xFF1E88E5 } },
        LevelCase { "fiveHundredMiB", 524288000, { u"cloud_sync"_s, 0xFF8F5E0F } },
        LevelCase { "justBelowOneGiB", 1073741823, { u"cloud_sync"_s, 0xFF8F5E0F } },
        LevelCase { "oneGiB", 1073741824, { u"cloud_off"_s, 0xFFA63A2B } }),
    [](const auto &info) { return std::string(info.param.name); });

struct TypeCase {
    const char *name;
    QString key;
    QString label;
    QString icon;
    QRgb color;
};

class StorageFileTypes : public testing::TestWithParam<TypeCase> { };

// Image is known in the singular and the plural. A key that matches nothing becomes its own label,
// with the general file icon and grey.
TEST_P(StorageFileTypes, AreKnownInAnyCaseAndOthersKeepTheirKey)
{
    // The language is fixed because the expected labels are English.
    const AppLocalizations l10n(u"en"_s);
    const StorageFileType type = storageFileTypeOf(GetParam().key, l10n);
    EXPECT_EQ(type.label, GetParam().label);
    EXPECT_EQ(type.icon, GetParam().icon);
    EXPECT_EQ(type.color, GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(Keys, StorageFileTypes,
    testing::Values(TypeCase { "images", u"images"_s, u"images"_s, u"image"_s, 0xFF00897B },
        TypeCase { "capitalImages", u"Images"_s, u"images"_s, u"image"_s, 0xFF00897B },
        TypeCase { "upperImage", u"IMAGE"_s, u"images"_s, u"image"_s, 0xFF00897B },
        TypeCase { "pdf", u"pdf"_s, u"PDFs"_s, u"picture_as_pdf"_s, 0xFFE53935 },
        TypeCase { "document", u"document"_s, u"documents"_s, u"description"_s, 0xFF1E88E5 },
        TypeCase { "drawings", u"drawings"_s, u"drawings"_s, u"architecture"_s, 0xFF7B1FA2 },
        TypeCase { "video", u"video"_s, u"videos"_s, u"videocam"_s, 0xFFFB8C00 },
        TypeCase { "unknownKeepsItsCase", u"CadModel"_s, u"CadModel"_s, u"insert_drive_file"_s,
            0xFF757575 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace clientstoragelevelstest
