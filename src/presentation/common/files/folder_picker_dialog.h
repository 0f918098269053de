#pragma once

#include "data/models/files/project_file.h"

#include "ui/dialog.h"

#include <QList>
#include <QString>

#include <optional>

/// One entry of the destination tree.
struct FolderPickerEntry {
    QString folderId;
    QString name;
    int depth = 0;
    bool hasChildren = false;
    std::optional<QString> color;
};

/// The folders a file or folder may move to, depth first; `excludedId` and everything below it
/// are left out.
QList<FolderPickerEntry> folderPickerEntries(
    const QList<ProjectFolder> &folders, const std::optional<QString> &excludedId, int depth = 0);

/// Asks where to move something: the owner's root or one of its folders.
class FolderPickerDialog : public ui::Dialog {
    Q_OBJECT
public:
    FolderPickerDialog(const std::optional<QString> &currentFolderId,
        const std::optional<QString> &excludedId, const QList<ProjectFolder> &folders,
        QWidget *parent);

    /// Empty text for the root, a folder's id, none when cancelled.
    [[nodiscard]] std::optional<QString> choice() const { return _choice; }

    static std::optional<QString> ask(QWidget *context,
        const std::optional<QString> &currentFolderId, const std::optional<QString> &excludedId,
        const QList<ProjectFolder> &folders);

private:
    void choose(const QString &folderId);

    std::optional<QString> _choice;
};
