#pragma once

#include "data/models/files/project_file.h"
#include "presentation/common/files/file_browser_rules.h"
#include "presentation/common/files/file_picker_rules.h"

#include "state/subscription.h"
#include "ui/modal_overlay.h"

#include <QList>
#include <QStringList>

#include <qcoro/qcorofwd.h>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class TextField;
} // namespace ui

/// Choosing stored files of a project, of its client and of the client's other projects, for
/// instance to attach them to an e-mail: one owner at a time, through folders or by a search of
/// the owner's whole tree, ticks kept across owners, their total held to 20 MB, and files from
/// the computer uploaded into the folder on screen and ticked at once.
class ProjectFilePickerDialog : public ui::ModalOverlay {
    Q_OBJECT
public:
    ProjectFilePickerDialog(state::Scope &scope, FilePickerStart start, QWidget *parent = nullptr);
    ~ProjectFilePickerDialog() override;

    /// The ticked files when the user attaches them; none when the dialog is closed otherwise.
    static QCoro::Task<std::optional<QList<ProjectFile>>> pick(
        QWidget *context, state::Scope &scope, FilePickerStart start);

    [[nodiscard]] const QList<ProjectFile> &selected() const { return _selected; }
    [[nodiscard]] const QList<FileScope> &scopes() const { return _scopes; }
    void switchScope(int index);
    void openFolder(const ProjectFolder &folder);
    /// Back to the root (-1) or to the folder at that place of the path.
    void returnTo(int pathIndex);
    void toggle(const ProjectFile &file);
    /// Asks for files on the computer and uploads them into the folder on screen.
    void pickAndUpload();

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *buildHeader();
    void buildScopeChips();
    void refreshScopes();
    void setUploading(bool uploading);
    void select(const ProjectFile &file);
    void renderNoScope(QVBoxLayout *column);
    QWidget *buildFooter();
    void watchScope();
    void render();
    void renderCrumbs();
    void renderSummary();
    QWidget *fileRow(const ProjectFile &file, const QString &subtitle);
    QWidget *folderRow(const ProjectFolder &folder);
    [[nodiscard]] FileOwner ownerKey() const;

    state::Scope &_scope;
    FilePickerStart _start;
    QList<FileScope> _scopes;
    QList<ProjectFile> _selected;
    int _scopeIndex = 0;
    std::optional<QString> _folderId;
    QStringList _pathNames;
    QStringList _pathIds;
    QString _query;
    ui::TextField *_search = nullptr;
    QWidget *_crumbs = nullptr;
    QVBoxLayout *_content = nullptr;
    QWidget *_shown = nullptr;
    QLabel *_summary = nullptr;
    ui::Button *_attach = nullptr;
    QVBoxLayout *_chipsSlot = nullptr;
    QWidget *_chips = nullptr;
    QWidget *_uploadButton = nullptr;
    QWidget *_uploadSpinner = nullptr;
    bool _uploading = false;
    state::Subscription _listing;
    state::Subscription _projects;
};
