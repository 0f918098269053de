#pragma once

#include "data/models/files/project_file_requests.h"

#include "state/providers.h"

#include <QList>
#include <QStringList>

#include <qcoro/qcorofwd.h>

#include <functional>

class QWidget;

/// Asks the user for files to upload: their paths, none when cancelled.
using UploadFilesPicker = std::function<QStringList(QWidget *parent)>;
UploadFilesPicker buildUploadFilesPicker(state::Ref &ref);
inline const auto uploadFilesPickerProvider
    = state::provider(buildUploadFilesPicker, state::Lifetime::KeepAlive);

/// The chosen files that can be uploaded, under their names, and those refused as larger than
/// the drop zone takes.
struct ChosenFiles {
    QList<FileToUpload> files;
    QStringList tooLarge;
};

/// Reads the chosen files off the UI thread; a file that cannot be read or holds nothing is left
/// out, and one larger than the drop zone takes is not read.
[[nodiscard]] QCoro::Task<ChosenFiles> readChosenFiles(QStringList paths);

/// Tells the user on `where` what of the chosen files is not uploaded: each one too large with
/// the drop zone's message, or that none could be read. True when some are left to upload.
bool reportChosenFiles(QWidget *where, const ChosenFiles &chosen);

/// Tells the user on `where` how many of the `sent` files the backend kept: a warning with both
/// counts when it kept fewer.
void reportUploadResult(QWidget *where, qsizetype sent, qsizetype accepted);
