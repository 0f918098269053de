#include "core/services/screen_context.h"

#include "core/network/screen_tracker.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace screencontexttest {

struct LabelCase {
    const char *name;
    CsvImportProgress progress;
    QString expected;
};

class CsvImportLabel : public testing::TestWithParam<LabelCase> { };

TEST_P(CsvImportLabel, NamesTheStep)
{
    EXPECT_EQ(csvImportScreenLabel(GetParam().progress), GetParam().expected);
}

const QString kClients = u"Clients & Contacts"_s;

INSTANTIATE_TEST_SUITE_P(Steps, CsvImportLabel,
    testing::Values(
        LabelCase { "noFileYet", { .typeLabel = kClients }, u"CSV Import — Clients & Contacts"_s },
        LabelCase { "unknownTypeWithoutPreview", {}, u"CSV Import — data"_s },
        LabelCase { "unknownTypeTakesDetectedType",
            { .hasPreview = true, .previewDetectedType = u"Products"_s, .hasFile = true },
            u"CSV Import — Products (column mapping)"_s },
        LabelCase { "unknownTypeWithBlankDetection", { .hasPreview = true, .hasFile = true },
            u"CSV Import — data (column mapping)"_s },
        LabelCase { "fileSelected", { .typeLabel = kClients, .hasFile = true },
            u"CSV Import — Clients & Contacts (file selected)"_s },
        LabelCase { "importingWithCounts",
            { .typeLabel = kClients,
                .hasPreview = true,
                .hasFile = true,
                .isImporting = true,
                .processedRows = 40,
                .totalRows = 120 },
            u"CSV Import — Clients & Contacts (importing 40 of 120)"_s },
        LabelCase { "importingBeforeCounts", { .typeLabel = kClients, .isImporting = true },
            u"CSV Import — Clients & Contacts (importing)"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ScreenContextReport, ALabelOverridesTheRouteNameAndBlankClearsIt)
{
    ScreenTracker tracker;
    tracker.updateFromRoute(u"/import/csv"_s);
    const std::optional<QString> routeName = tracker.currentScreen();
    reportScreenContext(tracker, u"  CSV Import — data "_s);
    EXPECT_EQ(tracker.currentScreen(), u"CSV Import — data"_s);
    reportScreenContext(tracker, u""_s);
    EXPECT_EQ(tracker.currentScreen(), routeName);
}

} // namespace screencontexttest
