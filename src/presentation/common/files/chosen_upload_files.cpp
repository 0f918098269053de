/*
 * Takes files from the user's choice to the report on their upload. The picker yields paths,
 * readChosenFiles sorts them into contents and refused names, and reportChosenFiles tells what
 * fell out and whether anything is left to send. Once the upload has been answered,
 * reportUploadResult compares the counts.
 */
#include "presentation/common/files/chosen_upload_files.h"

#include "core/tasks/background_file_read.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/file_uploads.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/files/file_drop_zone.h"

#include <QFileDialog>
#include <QFileInfo>

#include <qcoro/qcorotask.h>

UploadFilesPicker buildUploadFilesPicker(state::Ref &)
{
    return [](QWidget *parent) { return QFileDialog::getOpenFileNames(parent); };
}

// The paths are taken by value, since the loop goes on after each suspension, when a caller's list
// could be gone.
QCoro::Task<ChosenFiles> readChosenFiles(QStringList paths)
{
    ChosenFiles chosen;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // The size comes from the file's metadata, so a refused file never fills memory. One of
        // exactly kMaxUploadBytes still passes.
        if (info.size() > FileDropZone::kMaxUploadBytes) {
            chosen.tooLarge.append(info.fileName());
            continue;
        }
        std::optional<QByteArray> bytes = co_await readFileInBackground(path);
        if (bytes && !bytes->isEmpty())
            chosen.files.append({ .bytes = std::move(*bytes), .name = info.fileName() });
    }
    co_return chosen;
}

bool reportChosenFiles(QWidget *where, const ChosenFiles &chosen)
{
    const AppLocalizations l10n = pageTexts(where);
    for (const QString &name : chosen.tooLarge)
        SnackBarHelper::showWarning(where, texts::fileTooLargeToUpload(l10n, name));
    // With a file that was too large, the warning above already explains why nothing is left.
    if (chosen.files.isEmpty() && chosen.tooLarge.isEmpty())
        SnackBarHelper::showWarning(where, texts::noValidFilesSelected(l10n));
    return !chosen.files.isEmpty();
}

void reportUploadResult(QWidget *where, qsizetype sent, qsizetype accepted)
{
    const AppLocalizations l10n = pageTexts(where);
    if (accepted < sent)
        SnackBarHelper::showWarning(
            where, texts::someFilesRejected(l10n, int(accepted), int(sent)));
    else
        SnackBarHelper::showSuccess(where, texts::filesUploaded(l10n, int(accepted)));
}
