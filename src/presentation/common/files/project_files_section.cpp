#include "presentation/common/files/project_files_section.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/file_browser_actions.h"
#include "presentation/common/files/file_browser_tiles.h"
#include "presentation/common/files/file_opening.h"
#include "presentation/common/files/project_file_writes_holder.h"
#include "presentation/common/files/project_files_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/batched_build.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/common/widgets/window_width_watch.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGridColumns = 3;
// Tiles and rows built before the listing is first drawn, more than any window shows at once;
// the rest follow this many at a time in the next turns of the event loop. Each turn's tiles
// stand in a block of their own, so adding them lays out only that block.
constexpr int kTilesAtOnce = 48;
constexpr int kTilesPerTurn = 48;
static_assert(kTilesAtOnce % kTilesPerTurn == 0 && kTilesPerTurn % kGridColumns == 0);
constexpr int kGridSpacing = 8;
constexpr int kWidePanelHeight = 350;
constexpr int kHintPointSize = 11;

QLabel *hintLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont small = label->font();
    small.setPointSize(kHintPointSize);
    label->setFont(small);
    label->setWordWrap(true);
    QPalette muted = label->palette();
    muted.setColor(QPalette::WindowText, ui::theme().colors.outline);
    label->setPalette(muted);
    return label;
}

QFrame *bordered(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// The block of grid cells that the tile at `index` goes in: a new one at the start of each turn's
// tiles, its columns as wide as those of the others even when it holds fewer tiles.
QGridLayout *gridBlockFor(QWidget *grid, int index)
{
    auto *blocks = static_cast<QVBoxLayout *>(grid->layout());
    if (index % kTilesPerTurn != 0)
        return static_cast<QGridLayout *>(blocks->itemAt(blocks->count() - 1)->widget()->layout());
    auto *block = new QWidget(grid);
    auto *cells = new QGridLayout(block);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(kGridSpacing);
    for (int column = 0; column < kGridColumns; ++column)
        cells->setColumnStretch(column, 1);
    blocks->addWidget(block);
    return cells;
}

// The block of rows that the row at `index` goes in, above the stretch that closes `column`.
QVBoxLayout *rowBlockFor(QWidget *list, QVBoxLayout *column, int index)
{
    if (index % kTilesPerTurn != 0) {
        QWidget *last = column->itemAt(column->count() - 2)->widget();
        return static_cast<QVBoxLayout *>(last->layout());
    }
    auto *block = new QWidget(list);
    auto *rows = new QVBoxLayout(block);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(column->spacing());
    column->insertWidget(column->count() - 1, block);
    return rows;
}

} // namespace

ProjectFilesSection::ProjectFilesSection(
    state::Scope &scope, FileBrowserInputs inputs, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _inputs(std::move(inputs))
    , _holder(new QWidget)
    , _actions(new FileBrowserActions(scope, this))
{
    setObjectName(u"projectFilesSection"_s);
    _path.currentFolderId
        = _inputs.initialFolderId ? _inputs.initialFolderId : _inputs.rootFolderId;
    new QVBoxLayout(_holder);
    _holder->layout()->setContentsMargins(0, 0, 0, 0);
    _dropZone = new FileDropZone(
        { .child = _holder,
            .onFilesDropped
            = [this](QList<DroppedFile> files) { handleDroppedFiles(std::move(files)); },
            .enabled = _inputs.canEdit,
            .overlayLabel = texts::dropFilesHere(pageTexts(this)) },
        this);
    _dropZone->setObjectName(u"projectFilesDropZone"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_dropZone);
    new WindowWidthWatch(this, [this](int width) {
        const bool wide = width >= kWideLayoutWidth;
        if (wide != _wide) {
            _wide = wide;
            render();
        }
    });
    _settingsWatch = state::watch(scope, quotePdfSettingsProvider, this,
        [this](const state::AsyncValue<QuotePdfSettings> &settings) {
            const bool hide = settings.hasValue() && !settings.hasError()
                && settings.valueOrNull()->hideExportsInFiles;
            if (hide != _hideExports) {
                _hideExports = hide;
                render();
            }
        });
    // The tiles take the theme's colours when they are made: a new theme makes them again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &ProjectFilesSection::render);
    watchListing();
}

ProjectFilesSection::~ProjectFilesSection() = default;

void ProjectFilesSection::watchListing()
{
    _listingWatch = state::watch(_scope, projectFilesProvider(owner().key()), this,
        [this](const state::AsyncValue<ProjectFilesResponse> &listing) {
            // A fetch again keeps the listing on screen until its answer comes: drawing the
            // same listing anew would only cost its time.
            const bool keepsScreen = listing.isRefreshing() && _listing.has_value();
            _state = listing;
            if (!keepsScreen)
                render();
        });
}

FolderView ProjectFilesSection::currentView() const
{
    return _listing ? folderViewOf(*_listing, _path.currentFolderId) : FolderView {};
}

void ProjectFilesSection::openFolder(const ProjectFolder &folder)
{
    _path.open(folder);
    render();
}

void ProjectFilesSection::goToRoot()
{
    _path.goToRoot();
    render();
}

void ProjectFilesSection::backToCrumb(int index)
{
    _path.backTo(index);
    render();
}

void ProjectFilesSection::switchScope(int index)
{
    _scopeIndex = index;
    _path.goToRoot();
    _listing.reset();
    watchListing();
}

void ProjectFilesSection::returnToStart()
{
    _path.resetTo(_inputs.rootFolderId);
    render();
}

void ProjectFilesSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        render();
}

void ProjectFilesSection::setUploading(bool uploading)
{
    _uploading = uploading;
    _dropZone->setDropsEnabled(_inputs.canEdit && !uploading);
    render();
}

void ProjectFilesSection::render()
{
    const AppLocalizations l10n = pageTexts(this);
    _listing = _state.hasValue() && !_state.hasError() ? std::optional(
                   _hideExports ? withoutExports(*_state.valueOrNull()) : *_state.valueOrNull())
                                                       : std::nullopt;
    _tilesPending = false;
    ++_renders;
    auto *page = new QWidget(_holder);
    page->setObjectName(u"projectFilesPage"_s);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    if (_state.hasError()) {
        auto *error = new ErrorState(
            { .title = texts::errorLoadingData(l10n),
                .onRetry = [this] { _scope.invalidate(projectFilesProvider(owner().key())); },
                .compact = true,
                .failure = _state.error() },
            page);
        error->setObjectName(u"projectFilesError"_s);
        column->addWidget(error);
    } else if (!_listing) {
        auto *loader = new AppLoader(40, QString(), page);
        loader->setObjectName(u"projectFilesLoader"_s);
        column->addWidget(loader, 0, Qt::AlignCenter);
    } else {
        FolderView view = folderViewOf(*_listing, _path.currentFolderId);
        if (shouldFallBackToJobRoot(_fellBackToJobRoot, _path.currentFolderId, view.isEmpty(),
                _inputs.initialFolderId, !_listing->folders.isEmpty() || !_listing->files.isEmpty(),
                _inputs.rootFolderId)) {
            _fellBackToJobRoot = true;
            _path.currentFolderId.reset();
            view = folderViewOf(*_listing, std::nullopt);
        }
        column->addWidget(buildHeader(*_listing, page));
        if (_inputs.canEdit)
            column->addWidget(buildHint(page));
        column->addSpacing(ui::theme().spacing.sm);
        column->addWidget(_wide ? buildWide(*_listing, view, page) : buildNarrow(view, page));
    }
    column->addStretch();
    if (_page) {
        // Hidden at once, the old page leaves the layout before it is deleted.
        _page->hide();
        _page->deleteLater();
    }
    _page = page;
    _holder->layout()->addWidget(page);
    emit rendered();
}

QWidget *ProjectFilesSection::buildHeader(const ProjectFilesResponse &listing, QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *bar = new QWidget(parent);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    auto *count = new QLabel(QString::number(listing.totalFiles), bar);
    count->setObjectName(u"projectFilesCount"_s);
    QFont bold = theme.font(theme.text.labelSmall);
    bold.setBold(true);
    count->setFont(bold);
    count->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xxs,
        ui::theme().spacing.sm, ui::theme().spacing.xxs);
    count->setAutoFillBackground(true);
    QPalette pill = count->palette();
    pill.setColor(QPalette::Window, theme.colors.primaryContainer);
    pill.setColor(QPalette::WindowText, theme.colors.onPrimaryContainer);
    count->setPalette(pill);
    row->addWidget(count, 0, Qt::AlignVCenter);
    if (_inputs.canEdit && _uploading) {
        auto *loader = new ui::CircularProgress(bar);
        loader->setObjectName(u"projectFilesUploading"_s);
        loader->setFixedSize(20, 20);
        row->addWidget(loader);
    } else if (_inputs.canEdit) {
        if (owner().supportsFolders()) {
            auto *folder = new ui::IconButton(
                u"create_new_folder"_s, ui::IconButton::Variant::Standard, bar);
            folder->setObjectName(u"projectFilesCreateFolder"_s);
            folder->setToolTip(texts::createFolder(l10n));
            row->addWidget(folder);
            connect(folder, &ui::IconButton::clicked, _actions, &FileBrowserActions::createFolder);
        }
        auto *upload = new ui::IconButton(u"upload_file"_s, ui::IconButton::Variant::Standard, bar);
        upload->setObjectName(u"projectFilesUpload"_s);
        upload->setToolTip(texts::uploadFiles(l10n));
        row->addWidget(upload);
        connect(upload, &ui::IconButton::clicked, this, &ProjectFilesSection::pickAndUploadFiles);
    }
    return bar;
}

QWidget *ProjectFilesSection::buildHint(QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *hint = new QWidget(parent);
    auto *row = new QHBoxLayout(hint);
    row->setContentsMargins(0, ui::theme().spacing.xs, 0, 0);
    auto *info = new QLabel(hint);
    info->setPixmap(ui::icon(u"info_outline"_s, ui::theme().colors.outline, 14).pixmap(14, 14));
    row->addWidget(info, 0, Qt::AlignTop);
    QStringList parts { texts::fileUploadTypes(l10n), texts::fileUploadLimits(l10n) };
    if (owner().showsPortalVisibility())
        parts.append(texts::filesAreInternalHint(l10n));
    auto *text = hintLabel(parts.join(u" • "_s), hint);
    text->setObjectName(u"projectFilesHint"_s);
    row->addWidget(text, 1);
    return hint;
}

QWidget *ProjectFilesSection::buildNarrow(const FolderView &view, QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *narrow = new QWidget(parent);
    auto *column = new QVBoxLayout(narrow);
    column->setContentsMargins(0, 0, 0, 0);
    if (!_inputs.scopes.isEmpty())
        column->addWidget(buildScopeChips(narrow));
    if (_path.currentFolderId)
        column->addWidget(buildBreadcrumbs(narrow));
    if (view.isEmpty()) {
        auto *empty = new EmptyState({ .icon = u"folder_off"_s,
                                         .title = texts::noFilesYet(l10n),
                                         .message = texts::uploadFilesHint(l10n),
                                         .compact = true },
            narrow);
        empty->setObjectName(u"projectFilesEmpty"_s);
        column->addWidget(empty);
    } else {
        column->addWidget(buildGrid(view, narrow));
    }
    return narrow;
}

QWidget *ProjectFilesSection::buildScopeChips(QWidget *parent)
{
    auto *chips = new QWidget(parent);
    chips->setObjectName(u"projectFilesScopes"_s);
    auto *flow = new ui::FlowLayout(chips, 8);
    flow->setRowSpacing(8);
    const int active = owner().activeIndex();
    for (int index = 0; index < _inputs.scopes.size(); ++index) {
        auto *chip = new ui::Chip(_inputs.scopes.at(index).label, ui::Chip::Kind::Choice, chips);
        chip->setObjectName(u"projectFilesScope"_s + QString::number(index));
        chip->setCheckable(true);
        chip->setChecked(index == active);
        flow->addWidget(chip);
        connect(chip, &ui::Chip::clicked, this, [this, index, active] {
            if (index != active)
                switchScope(index);
            else
                render();
        });
    }
    return chips;
}

QWidget *ProjectFilesSection::buildBreadcrumbs(QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *crumbs = new QWidget(parent);
    crumbs->setObjectName(u"projectFilesCrumbs"_s);
    auto *row = new QHBoxLayout(crumbs);
    row->setContentsMargins(0, 0, 0, ui::theme().spacing.sm);
    const auto crumbButton = [crumbs](const QString &text, const QString &name) {
        auto *button = new QPushButton(text, crumbs);
        button->setObjectName(name);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        QPalette primary = button->palette();
        primary.setColor(QPalette::ButtonText, ui::theme().colors.primary);
        button->setPalette(primary);
        return button;
    };
    if (!_inputs.rootFolderId) {
        auto *root = crumbButton(texts::root(l10n), u"projectFilesCrumbRoot"_s);
        root->setIcon(ui::icon(u"home"_s, theme.colors.primary, 16));
        row->addWidget(root);
        connect(root, &QPushButton::clicked, this, &ProjectFilesSection::goToRoot);
    }
    for (int index = 0; index < _path.names.size(); ++index) {
        row->addWidget(new QLabel(u"›"_s, crumbs));
        const QString name = _path.names.at(index);
        if (index + 1 == _path.names.size()) {
            auto *last = new QLabel(name, crumbs);
            last->setObjectName(u"projectFilesCrumbCurrent"_s);
            QFont bold = last->font();
            bold.setBold(true);
            last->setFont(bold);
            row->addWidget(last);
        } else {
            auto *crumb = crumbButton(name, u"projectFilesCrumb"_s + QString::number(index));
            row->addWidget(crumb);
            connect(crumb, &QPushButton::clicked, this, [this, index] { backToCrumb(index); });
        }
    }
    row->addStretch();
    return crumbs;
}

void ProjectFilesSection::buildTiles(
    QWidget *owner, int count, std::function<void(int index)> build)
{
    _tilesPending = true;
    const quint64 render = _renders;
    buildInBatches(owner,
        { .count = count,
            .atOnce = kTilesAtOnce,
            .perTurn = kTilesPerTurn,
            .step =
                [this, render, build = std::move(build)](int index) {
                    if (render == _renders)
                        build(index);
                },
            .finished =
                [this, render] {
                    if (render == _renders)
                        _tilesPending = false;
                } });
}

void ProjectFilesSection::connectFile(
    BrowserTile *tile, const ProjectFile &file, const FolderView &view)
{
    connect(tile, &BrowserTile::tapped, this,
        [this, file, files = view.files] { openProjectFile(_scope, this, file, files); });
    connect(tile, &BrowserTile::optionsRequested, _actions,
        [this, file] { _actions->showFileOptions(file); });
}

void ProjectFilesSection::connectFolder(BrowserTile *tile, const ProjectFolder &folder)
{
    connect(tile, &BrowserTile::tapped, this, [this, folder] { openFolder(folder); });
    connect(tile, &BrowserTile::optionsRequested, _actions,
        [this, folder] { _actions->showFolderOptions(folder); });
}

QWidget *ProjectFilesSection::buildGrid(const FolderView &view, QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    const TileLook look { .showsPortalVisibility = owner().showsPortalVisibility(),
        .canEdit = _inputs.canEdit,
        .optionsTooltip = texts::options(l10n),
        .sharedTooltip = texts::sharedWithClient(l10n),
        .uploadedByClient = texts::uploadedByClient(l10n) };
    auto *grid = new QWidget(parent);
    grid->setObjectName(u"projectFilesGrid"_s);
    auto *blocks = new QVBoxLayout(grid);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(kGridSpacing);
    const auto folders = int(view.folders.size());
    buildTiles(
        grid, folders + int(view.files.size()), [this, grid, look, view, folders](int index) {
            QGridLayout *cells = gridBlockFor(grid, index);
            QWidget *block = cells->parentWidget();
            BrowserTile *tile = nullptr;
            if (index < folders) {
                const ProjectFolder &folder = view.folders.at(index);
                tile = folderTile(folder, look, block);
                connectFolder(tile, folder);
            } else {
                const ProjectFile &file = view.files.at(index - folders);
                tile = fileTile(file, look, block);
                connectFile(tile, file, view);
            }
            const int place = index % kTilesPerTurn;
            cells->addWidget(tile, place / kGridColumns, place % kGridColumns);
        });
    return grid;
}

QWidget *ProjectFilesSection::buildWide(
    const ProjectFilesResponse &listing, const FolderView &view, QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    QFrame *panel = bordered(parent);
    panel->setObjectName(u"projectFilesWide"_s);
    panel->setFixedHeight(kWidePanelHeight);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto *left = new QWidget(panel);
    auto *leftColumn = new QVBoxLayout(left);
    auto *leftTitle = new QLabel(
        owner().key().pieceId ? texts::inventoryFiles(l10n) : texts::folders(l10n), left);
    QFont bold = leftTitle->font();
    bold.setBold(true);
    leftTitle->setFont(bold);
    leftColumn->addWidget(leftTitle);
    auto *treeScroll = new QScrollArea(left);
    treeScroll->setWidgetResizable(true);
    treeScroll->setFrameShape(QFrame::NoFrame);
    treeScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    treeScroll->setWidget(buildTree(listing, treeScroll));
    leftColumn->addWidget(treeScroll, 1);
    row->addWidget(left, 1);
    row->addWidget(new ui::Divider(Qt::Vertical, panel));
    row->addWidget(buildFilesPanel(view, panel), 2);
    return panel;
}

QWidget *ProjectFilesSection::buildTree(const ProjectFilesResponse &listing, QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *tree = new QWidget(parent);
    tree->setObjectName(u"projectFilesTree"_s);
    auto *column = new QVBoxLayout(tree);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!_inputs.scopes.isEmpty()) {
        const int active = owner().activeIndex();
        for (int index = 0; index < _inputs.scopes.size(); ++index) {
            const FileScope &scope = _inputs.scopes.at(index);
            const bool isActive = index == active;
            BrowserTile *node
                = folderTreeNode({ .label = scope.label,
                                     .icon = scope.icon.isEmpty() ? u"folder"_s : scope.icon,
                                     .isSelected = isActive && !_path.currentFolderId,
                                     .isExpanded = isActive,
                                     .hasChildren = isActive && !listing.folders.isEmpty() },
                    tree);
            node->setObjectName(u"treeScope"_s + QString::number(index));
            column->addWidget(node);
            connect(node, &BrowserTile::tapped, this, [this, index, isActive] {
                if (isActive)
                    goToRoot();
                else
                    switchScope(index);
            });
            if (isActive)
                addFolderNodes(listing.folders, 1, tree, column);
        }
    } else if (!_inputs.rootFolderId) {
        BrowserTile *node = folderTreeNode({ .label = texts::files(l10n),
                                               .icon = u"folder"_s,
                                               .isSelected = !_path.currentFolderId,
                                               .isExpanded = true },
            tree);
        node->setObjectName(u"treeFilesRoot"_s);
        column->addWidget(node);
        connect(node, &BrowserTile::tapped, this, &ProjectFilesSection::goToRoot);
        addFolderNodes(listing.folders, 1, tree, column);
    } else if (const ProjectFolder *root = findFolder(listing.folders, *_inputs.rootFolderId)) {
        addFolderNodes({ *root }, 0, tree, column);
    }
    column->addStretch();
    return tree;
}

void ProjectFilesSection::addFolderNodes(
    const QList<ProjectFolder> &folders, int depth, QWidget *tree, QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    for (const ProjectFolder &folder : folders) {
        BrowserTile *node = folderTreeNode(
            { .label = folder.name,
                .icon = u"folder"_s,
                .isSelected = _path.currentFolderId == folder.id,
                .isExpanded = !folder.children.isEmpty(),
                .hasChildren = !folder.children.isEmpty(),
                .filesCount = folder.filesCount.value_or(folder.files.size()),
                .color = folder.color,
                .depth = depth,
                .isClientVisible = owner().showsPortalVisibility() && folder.clientVisible,
                .hasOptions = _inputs.canEdit,
                .sharedTooltip = texts::sharedWithClient(l10n) },
            tree);
        node->setObjectName(u"treeFolder_"_s + folder.id);
        column->addWidget(node);
        connectFolder(node, folder);
        addFolderNodes(folder.children, depth + 1, tree, column);
    }
}

QWidget *ProjectFilesSection::buildFilesPanel(const FolderView &view, QWidget *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *panel = new QWidget(parent);
    auto *column = new QVBoxLayout(panel);
    auto *header = new QHBoxLayout;
    const bool named = _path.currentFolderId && !_path.names.isEmpty();
    auto *title = new QLabel(named ? _path.names.last() : texts::files(l10n), panel);
    title->setObjectName(u"projectFilesPanelTitle"_s);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    header->addWidget(title, 1);
    header->addWidget(new QLabel(texts::fileCount(l10n, int(view.files.size())), panel));
    column->addLayout(header);
    if (view.files.isEmpty()) {
        EmptyStateOptions options {
            .icon = u"upload_file"_s, .title = texts::noFilesInFolder(l10n), .compact = true
        };
        if (_inputs.canEdit) {
            options.actionLabel = texts::uploadFiles(l10n);
            options.actionIcon = u"upload_file"_s;
            options.onAction = [this] { pickAndUploadFiles(); };
        }
        auto *empty = new EmptyState(options, panel);
        empty->setObjectName(u"projectFilesPanelEmpty"_s);
        column->addWidget(empty, 1);
        return panel;
    }
    const TileLook look { .showsPortalVisibility = owner().showsPortalVisibility(),
        .canEdit = _inputs.canEdit,
        .optionsTooltip = texts::options(l10n),
        .sharedTooltip = texts::sharedWithClient(l10n),
        .uploadedByClient = texts::uploadedByClient(l10n) };
    auto *list = new QWidget;
    list->setObjectName(u"projectFilesList"_s);
    auto *listColumn = new QVBoxLayout(list);
    auto *pictures = new QWidget(list);
    auto *flow = new ui::FlowLayout(pictures, 8);
    // The pictures stand above the other files.
    QList<ProjectFile> inOrder;
    for (const ProjectFile &file : view.files) {
        if (file.isImage)
            inOrder.append(file);
    }
    const auto pictureCount = int(inOrder.size());
    for (const ProjectFile &file : view.files) {
        if (!file.isImage)
            inOrder.append(file);
    }
    listColumn->addWidget(pictures);
    pictures->setVisible(pictureCount > 0);
    auto *divider = new ui::Divider(Qt::Horizontal, list);
    listColumn->addWidget(divider);
    divider->setVisible(pictureCount > 0 && pictureCount < inOrder.size());
    listColumn->addStretch();
    buildTiles(list, int(inOrder.size()),
        [this, list, listColumn, pictures, flow, look, view, inOrder, pictureCount](int index) {
            const ProjectFile &file = inOrder.at(index);
            if (index < pictureCount) {
                BrowserTile *tile = imageThumbnail(file, look, pictures);
                connectFile(tile, file, view);
                flow->addWidget(tile);
                return;
            }
            QVBoxLayout *rows = rowBlockFor(list, listColumn, index - pictureCount);
            BrowserTile *row = fileRow(file, look, rows->parentWidget());
            connectFile(row, file, view);
            rows->addWidget(row);
        });
    auto *scroll = new QScrollArea(panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    return panel;
}

void ProjectFilesSection::handleDroppedFiles(QList<DroppedFile> files)
{
    QList<FileToUpload> batch;
    for (DroppedFile &file : files)
        batch.append({ .bytes = std::move(file.bytes), .name = file.name });
    uploadFileBytes(std::move(batch));
}

void ProjectFilesSection::pickAndUploadFiles()
{
    const QStringList paths = _scope.read(uploadFilesPickerProvider)(this);
    if (paths.isEmpty())
        return;
    runForOwner(this, [self = QPointer(this), paths]() -> QCoro::Task<> {
        ChosenFiles chosen = co_await readChosenFiles(paths);
        if (self && reportChosenFiles(self, chosen))
            self->uploadFileBytes(std::move(chosen.files));
    });
}

void ProjectFilesSection::uploadFileBytes(QList<FileToUpload> files)
{
    if (files.isEmpty() || _uploading)
        return;
    setUploading(true);
    const auto writes = _scope.notifier(projectFileWritesProvider);
    const FileOwner destination = owner().key();
    const std::optional<QString> folderId = _path.currentFolderId;
    const qsizetype sent = files.size();
    runForOwner(
        this,
        [self = QPointer(this), writes, files = std::move(files), destination, folderId,
            sent]() -> QCoro::Task<> {
            const QList<ProjectFile> accepted
                = co_await writes->uploadProjectFiles(files, destination, folderId);
            if (!self)
                co_return;
            reportUploadResult(self, sent, accepted.size());
            self->setUploading(false);
        },
        [self = QPointer(this)](const std::exception_ptr &) {
            if (!self)
                return;
            SnackBarHelper::showError(self, texts::uploadFailed(AppLocalizations::of(self)));
            self->setUploading(false);
        });
}
