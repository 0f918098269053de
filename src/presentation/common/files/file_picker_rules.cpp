/*
 * Holds the file picker's decisions as functions without state: which owners it offers, which
 * files a search finds, and how a file's size and kind are presented. A search normalises its
 * query once in pickerMatches(), then walks the folder tree recursively through collectMatches().
 * Results are copies of the records, so they stay valid when the listing is replaced.
 */
#include "presentation/common/files/file_picker_rules.h"

#include "core/theme/fixed_colors.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/files/file_size_text.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The picker's drawings are purple 600, a hue the shared palette has no name for.
constexpr QRgb kPickerDrawingPurple = 0xFF8E24AA;

// Expects a query already in lower case, as only the file's names are lowered here. An empty query
// matches every file.
bool pickerHit(const ProjectFile &file, const QString &query)
{
    return file.name.toLower().contains(query) || file.originalName.toLower().contains(query);
}

// Appends to the shared list in visiting order. Only file names are tested, so a folder whose name
// matches adds nothing by itself. A file in "2024" inside "Plans" gets the path "Plans / 2024".
void collectMatches(const QList<ProjectFolder> &folders, const QString &parentPath,
    const QString &query, QList<PickerMatch> &matches)
{
    for (const ProjectFolder &folder : folders) {
        const QString path
            = parentPath.isEmpty() ? folder.name : parentPath + u" / "_s + folder.name;
        for (const ProjectFile &file : folder.files) {
            if (pickerHit(file, query))
                matches.append({ file, path });
        }
        collectMatches(folder.children, path, query, matches);
    }
}

} // namespace

QString pickerFileSize(const ProjectFile &file, const AppLocalizations &l10n)
{
    // A file with neither its own text nor a size shows as "0 B".
    return file.humanSize ? *file.humanSize : fileSizeText(file.size.value_or(0), l10n);
}

QList<PickerMatch> pickerMatches(const ProjectFilesResponse &listing, const QString &query)
{
    const QString wanted = query.trimmed().toLower();
    QList<PickerMatch> matches;
    for (const ProjectFile &file : listing.files) {
        if (pickerHit(file, wanted))
            matches.append({ file, QString() });
    }
    collectMatches(listing.folders, QString(), wanted, matches);
    return matches;
}

// Returns a copy of the folder with its whole subtree, and stops at the first match.
std::optional<ProjectFolder> pickerFolder(const QList<ProjectFolder> &folders, const QString &id)
{
    for (const ProjectFolder &folder : folders) {
        if (folder.id == id)
            return folder;
        if (auto inner = pickerFolder(folder.children, id))
            return inner;
    }
    return std::nullopt;
}

qint64 pickedBytes(const QList<ProjectFile> &files)
{
    qint64 total = 0;
    for (const ProjectFile &file : files)
        total += file.size.value_or(0);
    return total;
}

bool pickerListsProjects(const FilePickerStart &start)
{
    // A start with only a project gives false; a client gives true even when a project is set too.
    return start.clientId || !start.projectId;
}

// For project p1, client c1 and listed projects p1 and p2, the result is p1's files, c1's files,
// then p2. The skip in the loop keeps p1 from appearing twice.
QList<FileScope> pickerScopes(
    const FilePickerStart &start, const QList<Project> &projects, const AppLocalizations &l10n)
{
    QList<FileScope> scopes;
    if (start.projectId)
        scopes.append({ .label = texts::projectFiles(l10n),
            .icon = u"folder_open"_s,
            .projectId = start.projectId });
    if (start.clientId)
        scopes.append({ .label = texts::clientFiles(l10n),
            .icon = u"folder_special"_s,
            .clientId = start.clientId });
    for (const Project &project : projects) {
        if (project.id == start.projectId)
            continue;
        scopes.append({ .label = getCodedTitle(project, l10n),
            .icon = u"folder"_s,
            .projectId = project.id });
    }
    return scopes;
}

FileKindLook pickerFileLook(ProjectFileType type)
{
    // Without a default label, compilers can warn when a new file type is not handled; the return
    // after the switch covers Other and any value outside the enumeration.
    switch (type) {
    case ProjectFileType::Image:
        return { u"image"_s, fixedcolors::kGrey600 };
    case ProjectFileType::Pdf:
        return { u"picture_as_pdf"_s, fixedcolors::kRed600 };
    case ProjectFileType::Document:
        return { u"description"_s, fixedcolors::kBlue600 };
    case ProjectFileType::Spreadsheet:
        return { u"table_chart"_s, fixedcolors::kGreen600 };
    case ProjectFileType::Cad:
        return { u"architecture"_s, kPickerDrawingPurple };
    case ProjectFileType::Archive:
        return { u"folder_zip"_s, fixedcolors::kGrey600 };
    case ProjectFileType::Other:
        break;
    }
    return { u"insert_drive_file"_s, fixedcolors::kGrey600 };
}
