#pragma once

#include "core/tasks/background_file_read.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

/// A file the user chose: its name, its bytes when the picker read them, and its path.
struct PickedCompanyFile {
    QString name;
    std::optional<QByteArray> bytes;
    QString path;
};

/// What the picker offers: images, or files with one of the given extensions.
struct CompanyFilePickFilter {
    bool images = true;
    QStringList extensions;
};

/// Asks the user for one file; none when the user cancels.
using CompanyFilePicker
    = std::function<std::optional<PickedCompanyFile>(QWidget *context, CompanyFilePickFilter)>;

/// The system's file dialog; it hands back the path and leaves reading to the caller.
CompanyFilePicker systemCompanyFilePicker();

/// The picked file's size in bytes: of the bytes the picker gave, else of the file at its path.
qint64 pickedFileSize(const PickedCompanyFile &file);

/// The picked file's content: the bytes the picker gave, else the whole file at its path, read
/// off the UI thread with `onProgress` told how far it got; none when neither can be had.
QCoro::Task<std::optional<QByteArray>> pickedFileContent(
    PickedCompanyFile file, FileReadProgress onProgress);
