#include "presentation/common/files/chosen_upload_files.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

UploadFilesPicker buildUploadFilesPicker(state::Ref &)
{
    return [](QWidget *parent) { return QFileDialog::getOpenFileNames(parent); };
}

QList<FileToUpload> readChosenFiles(const QStringList &paths)
{
    QList<FileToUpload> batch;
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray bytes = file.readAll();
        if (!bytes.isEmpty())
            batch.append({ .bytes = std::move(bytes), .name = QFileInfo(path).fileName() });
    }
    return batch;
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
