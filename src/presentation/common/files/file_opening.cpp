/*
 * Decides how a stored file is shown and starts that viewer. viewerKindOf() only classifies and
 * openProjectFile() acts on the result, so a new kind of file needs a case in both. Three kinds
 * open at once, while the fourth leaves the switch and waits for a confirmation first.
 */
#include "presentation/common/files/file_opening.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/files/file_pdf_viewer.h"
#include "presentation/common/files/image_gallery_viewer.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include <QPointer>

using namespace Qt::StringLiterals;

FileViewerKind viewerKindOf(const ProjectFile &file)
{
    // Either sign of a picture is enough, and this test comes first, so a file with isImage set
    // never reaches the PDF or browser tests.
    if (file.isImage || file.fileType == ProjectFileType::Image)
        return FileViewerKind::Gallery;
    // A file typed Other still counts as a PDF when its MIME type is exactly this string.
    if (file.fileType == ProjectFileType::Pdf || file.mimeType == u"application/pdf"_s)
        return FileViewerKind::Pdf;
    if (file.isPreviewable)
        return FileViewerKind::Browser;
    return FileViewerKind::AskBeforeBrowser;
}

void openProjectFile(state::Scope &scope, QWidget *context, const ProjectFile &file,
    const std::optional<QList<ProjectFile>> &files)
{
    switch (viewerKindOf(file)) {
    case FileViewerKind::Gallery:
        ImageGalleryViewer::open(scope, context, file, files);
        return;
    case FileViewerKind::Pdf:
        FilePdfViewer::open(scope, context, file);
        return;
    case FileViewerKind::Browser:
        openOutside(scope, file.url);
        return;
    case FileViewerKind::AskBeforeBrowser:
        break;
    }
    const AppLocalizations l10n = AppLocalizations::of(context);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::openInBrowser(l10n);
    options.cancelLabel = texts::cancel(l10n);
    state::Scope *scopeOf = &scope;
    // The callback keeps its own copy of the URL, so it does not depend on the `file` reference
    // once this function has returned.
    ConfirmationDialog::askThen(context, texts::openFile(l10n),
        texts::openFileExternallyMessage(l10n, file.originalName), options,
        [scopeOf, url = file.url] { openOutside(*scopeOf, url); });
}
