/*
 * Builds the CSV import's screen label from its progress and forwards labels to the screen
 * tracker, which is not owned here.
 */
#include "core/services/screen_context.h"

#include "core/network/screen_tracker.h"

using namespace Qt::StringLiterals;

namespace {

QString dataLabel(const CsvImportProgress &progress)
{
    // A set label wins even when it is empty.
    if (progress.typeLabel)
        return *progress.typeLabel;
    if (progress.hasPreview && !progress.previewDetectedType.isEmpty())
        return progress.previewDetectedType;
    return u"data"_s;
}

QString stepSuffix(const CsvImportProgress &progress)
{
    // Latest step first: the flags of earlier steps may still be set during an import.
    if (progress.isImporting) {
        // Below one row there is no total to show, so the label never reads "of 0".
        if (progress.totalRows < 1)
            return u" (importing)"_s;
        return u" (importing %1 of %2)"_s.arg(progress.processedRows).arg(progress.totalRows);
    }
    if (progress.hasPreview)
        return u" (column mapping)"_s;
    if (progress.hasFile)
        return u" (file selected)"_s;
    return {};
}

} // namespace

void reportScreenContext(ScreenTracker &tracker, const std::optional<QString> &label)
{
    tracker.setContextOverride(label);
}

QString csvImportScreenLabel(const CsvImportProgress &progress)
{
    return u"CSV Import \u2014 "_s + dataLabel(progress) + stepSuffix(progress);
}
