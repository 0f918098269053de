#pragma once

#include "data/models/files/project_file.h"
#include "data/models/files/project_file_requests.h"
#include "presentation/common/files/chosen_upload_files.h"
#include "presentation/common/files/file_browser_rules.h"
#include "presentation/common/widgets/files/file_drop_zone.h"

#include "state/async_value.h"
#include "state/providers.h"
#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class FileBrowserActions;
class QVBoxLayout;

/// The file browser of a project, activity, account, client or piece: the owner's folders and
/// files in a grid on narrow windows and as a folder tree beside a file list on wide ones, with
/// uploads by drop or dialog and the actions of each file and folder.
class ProjectFilesSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWideLayoutWidth = 800;

    ProjectFilesSection(state::Scope &scope, FileBrowserInputs inputs, QWidget *parent = nullptr);
    ~ProjectFilesSection() override;

    [[nodiscard]] FileBrowserOwner owner() const { return { _inputs, _scopeIndex }; }
    [[nodiscard]] const FileBrowserInputs &inputs() const { return _inputs; }
    [[nodiscard]] const FolderPath &path() const { return _path; }
    [[nodiscard]] bool isUploading() const { return _uploading; }
    [[nodiscard]] bool isWide() const { return _wide; }
    /// The listing as shown (quote exports hidden when the settings ask), none before it came.
    [[nodiscard]] const std::optional<ProjectFilesResponse> &listing() const { return _listing; }
    /// The folders and files of the place on screen.
    [[nodiscard]] FolderView currentView() const;
    /// Whether the tiles of a long listing are still being built, after its first ones were
    /// drawn.
    [[nodiscard]] bool tilesPending() const { return _tilesPending; }

    void openFolder(const ProjectFolder &folder);
    void goToRoot();
    void backToCrumb(int index);
    void switchScope(int index);
    /// Back to the starting folder with an empty path, after the folder on screen went away.
    void returnToStart();

    /// Uploads the files of one drop, all in one request.
    void handleDroppedFiles(QList<DroppedFile> files);
    /// Asks for files and uploads those it can read.
    void pickAndUploadFiles();
    void uploadFileBytes(QList<FileToUpload> files);

signals:
    /// The section was drawn anew.
    void rendered();

protected:
    void changeEvent(QEvent *event) override;

private:
    void watchListing();
    void render();
    void setUploading(bool uploading);
    QWidget *buildHeader(const ProjectFilesResponse &listing, QWidget *parent);
    QWidget *buildHint(QWidget *parent);
    QWidget *buildNarrow(const FolderView &view, QWidget *parent);
    QWidget *buildScopeChips(QWidget *parent);
    QWidget *buildBreadcrumbs(QWidget *parent);
    QWidget *buildGrid(const FolderView &view, QWidget *parent);
    QWidget *buildWide(
        const ProjectFilesResponse &listing, const FolderView &view, QWidget *parent);
    QWidget *buildTree(const ProjectFilesResponse &listing, QWidget *parent);
    void addFolderNodes(
        const QList<ProjectFolder> &folders, int depth, QWidget *tree, QVBoxLayout *column);
    QWidget *buildFilesPanel(const FolderView &view, QWidget *parent);
    /// Builds the tiles `build` makes by index, the first ones at once; they go with `owner`.
    void buildTiles(QWidget *owner, int count, std::function<void(int index)> build);
    void connectFile(class BrowserTile *tile, const ProjectFile &file, const FolderView &view);
    void connectFolder(class BrowserTile *tile, const ProjectFolder &folder);

    state::Scope &_scope;
    FileBrowserInputs _inputs;
    int _scopeIndex = 0;
    FolderPath _path;
    bool _fellBackToJobRoot = false;
    bool _uploading = false;
    bool _wide = false;
    bool _tilesPending = false;
    /// Counts the drawings: a page drawn over lives on hidden until the event loop deletes it
    /// (under a dialog's own loop, for as long as the dialog is open); its tiles are not built
    /// any more and it has no say in `tilesPending`.
    quint64 _renders = 0;
    state::AsyncValue<ProjectFilesResponse> _state
        = state::AsyncValue<ProjectFilesResponse>::loading();
    std::optional<ProjectFilesResponse> _listing;
    bool _hideExports = false;
    state::Subscription _listingWatch;
    state::Subscription _settingsWatch;
    FileDropZone *_dropZone;
    QWidget *_holder;
    QWidget *_page = nullptr;
    FileBrowserActions *_actions;
};
