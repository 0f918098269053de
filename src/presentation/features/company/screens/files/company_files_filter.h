#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/files/company_files.h"

#include <QString>

enum class FileTypeFilter { all, images, pdfs, documents };
enum class DateFilter { all, today, thisWeek, thisMonth };

struct CompanyFilesFilters {
    QString search;
    FileTypeFilter type = FileTypeFilter::all;
    DateFilter date = DateFilter::all;

    [[nodiscard]] bool isNarrowing() const
    {
        return !search.isEmpty() || type != FileTypeFilter::all || date != DateFilter::all;
    }
};

/// The listing narrowed to the files that pass the filters, with sizes and counts of those files
/// only; `now` is the local time the date filters measure against.
CompanyFilesResponse applyFileFilters(
    const CompanyFilesResponse &files, const CompanyFilesFilters &filters, const DateTime &now);

/// Sizes in units of 1024 with two decimals: "0 B", "1023 B", "1.50 KB", "1.00 MB".
QString formatBytes(qint64 bytes);
