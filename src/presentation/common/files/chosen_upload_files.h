#pragma once

#include "data/models/files/project_file_requests.h"

#include "state/providers.h"

#include <QList>
#include <QStringList>

#include <functional>

class QWidget;

/// Asks the user for files to upload: their paths, none when cancelled.
using UploadFilesPicker = std::function<QStringList(QWidget *parent)>;
UploadFilesPicker buildUploadFilesPicker(state::Ref &ref);
inline const auto uploadFilesPickerProvider
    = state::provider(buildUploadFilesPicker, state::Lifetime::KeepAlive);

/// The contents of the chosen files under their names; a file that cannot be read or holds
/// nothing is left out.
[[nodiscard]] QList<FileToUpload> readChosenFiles(const QStringList &paths);

/// Tells the user on `where` how many of the `sent` files the backend kept: a warning with both
/// counts when it kept fewer.
void reportUploadResult(QWidget *where, qsizetype sent, qsizetype accepted);
