/*
 * Narrows a company's file listing to the entries that pass a search text, a type and a date
 * filter, and recomputes the counts and sizes to match. applyFileFilters() sends company assets
 * and project files through the same test, retained(), and builds a new response, leaving its
 * input unchanged. The current time is passed in, so equal arguments give equal results within one
 * time zone.
 */
#include "presentation/features/company/screens/files/company_files_filter.h"

#include "core/utils/json/json_qstring.h"

#include <nlohmann/json.hpp>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kSecondsPerWeek = 604'800;

// The key has to be present, as at() throws otherwise. A null or other non-string value counts as
// empty text.
QString textAt(const OpaqueJson &file, const char *key)
{
    const auto &value = file.at(key);
    return value.is_string() ? value.get<QString>() : QString();
}

// A size that is not a JSON number, such as null or a quoted "120", counts as 0 in the totals.
qint64 sizeOf(const OpaqueJson &file)
{
    const auto &value = file.at("size");
    return value.is_number() ? value.get<qint64>() : 0;
}

// Ignores case and accepts a hit in either field. An empty search keeps every file.
bool matchesSearch(
    const OpaqueJson &file, const QString &search, const char *firstKey, const char *secondKey)
{
    if (search.isEmpty())
        return true;
    const QString needle = search.toLower();
    return textAt(file, firstKey).toLower().contains(needle)
        || textAt(file, secondKey).toLower().contains(needle);
}

bool matchesType(const OpaqueJson &file, FileTypeFilter type)
{
    const QString mime = textAt(file, "mime_type");
    switch (type) {
    case FileTypeFilter::all:
        return true;
    case FileTypeFilter::images:
        return mime.startsWith(u"image/"_s);
    case FileTypeFilter::pdfs:
        return mime == u"application/pdf"_s;
    case FileTypeFilter::documents: {
        // Fragments looked for anywhere in the MIME type: "application/msword" matches through
        // "word" and "text/csv" through "text".
        static const std::array<QString, 5> kinds { u"document"_s, u"word"_s, u"sheet"_s,
            u"excel"_s, u"text"_s };
        for (const QString &kind : kinds) {
            if (mime.contains(kind))
                return true;
        }
        return false;
    }
    }
    return false;
}

bool matchesDate(const OpaqueJson &file, DateFilter date, const DateTime &now)
{
    if (date == DateFilter::all)
        return true;
    const std::optional<DateTime> created = DateTime::parse(textAt(file, "created_at"));
    // A file whose date cannot be parsed is kept under every date filter rather than hidden.
    if (!created)
        return true;
    // The file's calendar date is read in its own zone, as the backend wrote it.
    const QString day = created->toIsoDate();
    const QString today = now.toLocal().toIsoDate();
    switch (date) {
    case DateFilter::all:
        return true;
    case DateFilter::today:
        return day == today;
    case DateFilter::thisWeek:
        // A rolling span of seven days in microseconds, not the calendar week. A file exactly one
        // week old is already out.
        return created->microsecondsSinceEpoch()
            > now.microsecondsSinceEpoch() - kSecondsPerWeek * 1'000'000;
    case DateFilter::thisMonth:
        // The first seven characters of an ISO date are year and month, so the same month of
        // another year does not match.
        return day.left(7) == today.left(7);
    }
    return false;
}

bool retained(const OpaqueJson &file, const CompanyFilesFilters &filters, const DateTime &now,
    const char *firstKey, const char *secondKey)
{
    return matchesSearch(file, filters.search, firstKey, secondKey)
        && matchesType(file, filters.type) && matchesDate(file, filters.date, now);
}

} // namespace

CompanyFilesResponse applyFileFilters(
    const CompanyFilesResponse &files, const CompanyFilesFilters &filters, const DateTime &now)
{
    CompanyFilesResponse result;
    for (const OpaqueJson &asset : files.companyAssets) {
        if (retained(asset, filters, now, "name", "file_name")) {
            result.companyAssets.append(asset);
            result.companyAssetsSize += sizeOf(asset);
        }
    }
    qint64 projectFileCount = 0;
    for (const CompanyProjectFiles &project : files.projects) {
        // The project's totalSize is carried over unfiltered, whereas projectFilesSize adds up
        // only the files that were kept.
        CompanyProjectFiles kept { .projectId = project.projectId,
            .projectTitle = project.projectTitle,
            .files = {},
            .totalSize = project.totalSize };
        for (const OpaqueJson &file : project.files) {
            if (retained(file, filters, now, "name", "original_name")) {
                kept.files.append(file);
                result.projectFilesSize += sizeOf(file);
            }
        }
        // A project without a matching file is left out of the result altogether.
        if (kept.files.isEmpty())
            continue;
        // Counted before the move below, after which kept no longer holds its files.
        projectFileCount += kept.files.size();
        result.projects.append(std::move(kept));
    }
    result.totalFiles = projectFileCount + result.companyAssets.size();
    result.totalSize = result.projectFilesSize + result.companyAssetsSize;
    result.humanSize = formatBytes(result.totalSize);
    result.projectFilesHuman = formatBytes(result.projectFilesSize);
    result.companyAssetsHuman = formatBytes(result.companyAssetsSize);
    return result;
}

QString formatBytes(qint64 bytes)
{
    constexpr qint64 kKilo = 1024;
    constexpr qint64 kMega = kKilo * 1024;
    constexpr qint64 kGiga = kMega * 1024;
    if (bytes < kKilo)
        return QString::number(bytes) + u" B"_s;
    const auto scaled = [bytes](qint64 unit, const QString &suffix) {
        return QString::number(static_cast<double>(bytes) / static_cast<double>(unit), 'f', 2)
            + suffix;
    };
    if (bytes < kMega)
        return scaled(kKilo, u" KB"_s);
    if (bytes < kGiga)
        return scaled(kMega, u" MB"_s);
    return scaled(kGiga, u" GB"_s);
}
