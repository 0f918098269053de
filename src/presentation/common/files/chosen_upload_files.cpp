#include "presentation/common/files/chosen_upload_files.h"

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
