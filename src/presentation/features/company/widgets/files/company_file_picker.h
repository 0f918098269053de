#pragma once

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

/// The picked file's content: the bytes the picker gave, else the whole file at its path;
/// none when neither can be had.
std::optional<QByteArray> pickedFileContent(const PickedCompanyFile &file);
