/*
 * Sorts a byte total into a level and a file-type key into a label, each with an icon and a
 * colour, by running down a list of tests where the first match wins.
 */
#include "presentation/features/clients/client_page/client_storage_levels.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/project_client_sections.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::int64_t kMebibyte = 1048576;

} // namespace

StorageLevel storageLevelOf(std::int64_t totalBytes)
{
    if (totalBytes == 0)
        return { u"cloud_queue"_s, 0, true };
    // Upper bounds are exclusive: 99 MiB stops here, while exactly 100 MiB, 104857600 bytes, falls
    // through to the next band.
    if (totalBytes < 100 * kMebibyte)
        return { u"cloud_done"_s, 0xFF43A047 };
    if (totalBytes < 500 * kMebibyte)
        return { u"cloud"_s, 0xFF1E88E5 };
    if (totalBytes < 1024 * kMebibyte)
        return { u"cloud_sync"_s, 0xFF8F5E0F };
    return { u"cloud_off"_s, 0xFFA63A2B };
}

StorageFileType storageFileTypeOf(const QString &key, const AppLocalizations &l10n)
{
    // The lowered text is a separate copy, so "PDF" matches below while an unknown "Sketch" keeps
    // its capital as the label.
    const QString kind = key.toLower();
    if (kind == u"image" || kind == u"images")
        return { texts::imagesLabel(l10n), u"image"_s, 0xFF00897B };
    if (kind == u"document" || kind == u"documents")
        return { texts::documentsLabel(l10n), u"description"_s, 0xFF1E88E5 };
    if (kind == u"pdf")
        return { u"PDFs"_s, u"picture_as_pdf"_s, 0xFFE53935 };
    if (kind == u"drawing" || kind == u"drawings")
        return { texts::drawingsLabel(l10n), u"architecture"_s, 0xFF7B1FA2 };
    if (kind == u"video" || kind == u"videos")
        return { texts::videosLabel(l10n), u"videocam"_s, 0xFFFB8C00 };
    return { key, u"insert_drive_file"_s, 0xFF757575 };
}
