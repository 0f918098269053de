#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

/// Hands a generated file to the user: it is written under a plain name into the user's own
/// folder for shared files, then the user picks where to save a copy.
class FileDownloadHelper {
public:
    /// Asks where to save `suggestedName`; none when the user cancels.
    using SaveLocationChooser = std::function<std::optional<QString>(const QString &suggestedName)>;

    /// `folder` is created readable by the user alone; `chooser` is the save-as dialog.
    FileDownloadHelper(QString folder, SaveLocationChooser chooser);

    /// The last segment of `fileName` without control characters and trailing dots or blanks;
    /// "file" when nothing is left or what is left names a device ("CON.pdf").
    static QString plainFileName(const QString &fileName);

    /// The saved copy's path, or none when the user cancelled. Throws when a file cannot be
    /// written.
    std::optional<QString> deliverBytes(const QByteArray &bytes, const QString &fileName);

    /// The save-as dialog of the desktop.
    static SaveLocationChooser saveAsDialog();

private:
    QString _folder;
    SaveLocationChooser _chooser;
};
