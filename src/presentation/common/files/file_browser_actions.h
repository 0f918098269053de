#pragma once

#include "data/models/files/project_file.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>

class ProjectFilesSection;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What a file or folder of the browser offers, and the dialogs and requests behind each entry.
/// Every change goes to the section's owner; the listing refreshes from the change notice, and
/// messages appear on the section while it is shown.
class FileBrowserActions : public QObject {
    Q_OBJECT
public:
    FileBrowserActions(state::Scope &scope, ProjectFilesSection *section);

    void showFileOptions(const ProjectFile &file);
    void showFolderOptions(const ProjectFolder &folder);
    void createFolder();

    void renameFile(const ProjectFile &file);
    void editFileNotes(const ProjectFile &file);
    void moveFile(const ProjectFile &file);
    void setFileClientVisibility(const ProjectFile &file, bool visible);
    void editFileDetails(const ProjectFile &file);
    void copy3dLink(const QString &address);
    void deleteFile(const ProjectFile &file);
    void downloadFile(const ProjectFile &file);
    void renameFolder(const ProjectFolder &folder);
    void moveFolder(const ProjectFolder &folder);
    void setFolderClientVisibility(const ProjectFolder &folder, bool visible);
    void deleteFolder(const ProjectFolder &folder);

private:
    /// Sends `request`; on success runs `after` and shows `success` when given.
    void send(std::function<QCoro::Task<>()> request, QString success = {},
        std::function<void()> after = {});
    [[nodiscard]] bool showsPortal() const;

    state::Scope &_scope;
    QPointer<ProjectFilesSection> _section;
};
