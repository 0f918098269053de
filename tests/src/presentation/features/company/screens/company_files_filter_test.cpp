/*
 * Checks the pure functions behind the files page: applyFileFilters, which narrows a listing and
 * works out its totals again, and formatBytes, which words a size. The filter cases run over one
 * fixed listing and a fixed current time, and compare the names that remain, in order. The listing
 * mixes name keys, missing fields and an unreadable date so that each case turns on a particular
 * file. The totals are tested separately, because comparing names would not reveal a stale sum.
 */
#include "presentation/features/company/screens/files/company_files_filter.h"

#include "core/utils/json/json_qstring.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companyfilesfiltertest {

using Json = nlohmann::ordered_json;

// Wednesday 2026-12-16, ten in the morning, local time.
DateTime now()
{
    // A fixed moment keeps the date cases from depending on the day the tests run. The text has no
    // zone, and the dereference relies on it being parsable.
    return *DateTime::parse(u"2026-12-16T10:00:00"_s);
}

// A null mime or createdAt leaves the key out altogether, which is how the cases get untyped and
// undated files.
OpaqueJson file(const char *name, const char *mime, qint64 size, const char *createdAt = nullptr)
{
    Json json { { "name", name }, { "size", size } };
    if (mime)
        json["mime_type"] = mime;
    if (createdAt)
        json["created_at"] = createdAt;
    return OpaqueJson(json);
}

// Two assets, and two projects of two files each.
CompanyFilesResponse listing()
{
    CompanyFilesResponse reply;
    // Neither value fits the files below, so a total copied from the reply instead of counted
    // again shows up in the totals tests.
    reply.totalFiles = 99;
    reply.humanSize = u"reply's own"_s;
    // The second asset carries its name under "file_name" and a date in the month before now(), so
    // it tests both the key lookup and the month filter.
    reply.companyAssets = { file("Logo.png", "image/png", 1024, "2026-12-16T08:00:00Z"),
        OpaqueJson(Json { { "file_name", "license.pdf" }, { "mime_type", "application/pdf" },
            { "size", 2048 }, { "created_at", "2026-11-30" } }) };
    reply.projects = {
        { .projectId = u"p1"_s,
            .projectTitle = u"Kitchen"_s,
            .files = { file("plan.pdf", "application/pdf", 512, "2026-12-10T12:00:00"),
                OpaqueJson(Json { { "original_name", "prices.csv" }, { "mime_type", "text/csv" },
                    { "size", 100 }, { "created_at", "not a date" } }) },
            .totalSize = 612 },
        { .projectId = u"p2"_s,
            .files = { file("archive.zip", "application/zip", 4096, "2026-12-01"),
                file("notes", nullptr, 10) },
            .totalSize = 4106 },
    };
    return reply;
}

// Flattens a listing to names, assets first and then project files as "p1/plan.pdf", so one
// comparison covers which files remain, their order and their project.
QStringList namesOf(const CompanyFilesResponse &filtered)
{
    QStringList names;
    const auto nameOf = [](const OpaqueJson &f) {
        // Takes the first key that holds a string. Files may lack the earlier keys, so this relies
        // on at() giving a non-string value for a missing key.
        for (const char *key : { "name", "file_name", "original_name" }) {
            if (f.at(key).is_string())
                return f.at(key).get<QString>();
        }
        return QString();
    };
    for (const OpaqueJson &asset : filtered.companyAssets)
        names.append(nameOf(asset));
    for (const CompanyProjectFiles &project : filtered.projects) {
        for (const OpaqueJson &f : project.files)
            names.append(project.projectId + u'/' + nameOf(f));
    }
    return names;
}

struct FilterCase {
    const char *name;
    CompanyFilesFilters filters;
    QStringList expected;
};

class CompanyFilesFilterTest : public testing::TestWithParam<FilterCase> { };

TEST_P(CompanyFilesFilterTest, RetainsTheFilesThatPassEveryTest)
{
    EXPECT_EQ(namesOf(applyFileFilters(listing(), GetParam().filters, now())), GetParam().expected);
}

// With now() on 16 December, the week filter keeps plan.pdf of the 10th and drops archive.zip of
// the 1st, while the month filter drops only license.pdf of 30 November. In the last case "p"
// matches several names, the type leaves license.pdf and plan.pdf, and the week leaves plan.pdf.
// The case names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Filters, CompanyFilesFilterTest,
    testing::Values(FilterCase { "nothing_narrows", {},
                        { u"Logo.png"_s, u"license.pdf"_s, u"p1/plan.pdf"_s, u"p1/prices.csv"_s,
                            u"p2/archive.zip"_s, u"p2/notes"_s } },
        FilterCase { "search_ignores_case_and_reads_the_second_key", { .search = u"LICEN"_s },
            { u"license.pdf"_s } },
        FilterCase { "search_reads_original_name_of_project_files", { .search = u"price"_s },
            { u"p1/prices.csv"_s } },
        FilterCase { "search_is_not_trimmed", { .search = u" plan"_s }, {} },
        FilterCase { "images", { .type = FileTypeFilter::images }, { u"Logo.png"_s } },
        FilterCase {
            "pdfs", { .type = FileTypeFilter::pdfs }, { u"license.pdf"_s, u"p1/plan.pdf"_s } },
        FilterCase { "documents_take_text_but_not_zip_or_untyped",
            { .type = FileTypeFilter::documents }, { u"p1/prices.csv"_s } },
        FilterCase { "today_keeps_undated_and_unparsable", { .date = DateFilter::today },
            { u"Logo.png"_s, u"p1/prices.csv"_s, u"p2/notes"_s } },
        FilterCase { "this_week_is_the_last_seven_days", { .date = DateFilter::thisWeek },
            { u"Logo.png"_s, u"p1/plan.pdf"_s, u"p1/prices.csv"_s, u"p2/notes"_s } },
        FilterCase { "this_month", { .date = DateFilter::thisMonth },
            { u"Logo.png"_s, u"p1/plan.pdf"_s, u"p1/prices.csv"_s, u"p2/archive.zip"_s,
                u"p2/notes"_s } },
        FilterCase { "all_tests_at_once",
            { .search = u"p"_s, .type = FileTypeFilter::pdfs, .date = DateFilter::thisWeek },
            { u"p1/plan.pdf"_s } }),
    [](const testing::TestParamInfo<FilterCase> &info) { return std::string(info.param.name); });

TEST(CompanyFilesTotals, DescribeTheRetainedFilesOnlyAndDropEmptiedProjects)
{
    const CompanyFilesResponse pdfs
        = applyFileFilters(listing(), { .type = FileTypeFilter::pdfs }, now());
    // Two files remain, license.pdf with 2048 bytes and plan.pdf with 512; together 2560 bytes, or
    // 2.5 times 1024. Project p2 has no PDF and disappears.
    EXPECT_EQ(pdfs.totalFiles, 2);
    EXPECT_EQ(pdfs.companyAssetsSize, 2048);
    EXPECT_EQ(pdfs.projectFilesSize, 512);
    EXPECT_EQ(pdfs.totalSize, 2560);
    EXPECT_EQ(pdfs.humanSize, u"2.50 KB"_s);
    EXPECT_EQ(pdfs.companyAssetsHuman, u"2.00 KB"_s);
    EXPECT_EQ(pdfs.projectFilesHuman, u"512 B"_s);
    ASSERT_EQ(pdfs.projects.size(), 1);
    // A project's own totalSize stays as the reply gave it: 612 still includes the 100 bytes of
    // prices.csv, which was filtered out.
    EXPECT_EQ(pdfs.projects.first().totalSize, 612);

    // A search that matches nothing must give real zeros, not fall back on the 99 files the reply
    // claims.
    const CompanyFilesResponse none = applyFileFilters(listing(), { .search = u"zzz"_s }, now());
    EXPECT_EQ(none.totalFiles, 0);
    EXPECT_EQ(none.humanSize, u"0 B"_s);
    EXPECT_TRUE(none.projects.isEmpty());
}

TEST(CompanyFilesTotals, AFileWithoutSizeCountsAsZero)
{
    CompanyFilesResponse reply;
    // The first asset has no "size" key at all, so the sum is 0 + 3.
    reply.companyAssets = { OpaqueJson(Json { { "name", "a" } }), file("b", "image/png", 3) };
    EXPECT_EQ(applyFileFilters(reply, {}, now()).totalSize, 3);
}

struct BytesCase {
    qint64 bytes;
    const char *text;
};

class FormatBytesTest : public testing::TestWithParam<BytesCase> { };

TEST_P(FormatBytesTest, UsesUnitsOf1024WithTwoDecimals)
{
    EXPECT_EQ(formatBytes(GetParam().bytes), QString::fromLatin1(GetParam().text));
}

// The values sit on both sides of each unit boundary. 1048575 is one byte short of a megabyte, so
// it stays in KB and rounds up to "1024.00 KB": the unit is chosen before rounding. Plain bytes
// have no decimals.
INSTANTIATE_TEST_SUITE_P(Sizes, FormatBytesTest,
    testing::Values(BytesCase { 0, "0 B" }, BytesCase { 1023, "1023 B" },
        BytesCase { 1024, "1.00 KB" }, BytesCase { 1536, "1.50 KB" },
        BytesCase { 1048575, "1024.00 KB" }, BytesCase { 1048576, "1.00 MB" },
        BytesCase { 1073741824, "1.00 GB" }, BytesCase { 5368709120, "5.00 GB" }));

} // namespace companyfilesfiltertest
