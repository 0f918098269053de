/*
 * Runs a modal file picker: the user walks the folders of one file scope at a time, or searches
 * them, ticks files and gets them back as a list. `pick` opens the dialog and waits for its result
 * code. Choosing a scope watches that owner's listing, and `render` rebuilds the crumbs and rows
 * from the listing, the open folder and the query. The ticked files live in `_selected`, apart
 * from the listing, so they outlast a change of folder, scope or search. Finished uploads join the
 * same selection.
 */
#include "presentation/common/files/project_file_picker_dialog.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/chosen_upload_files.h"
#include "presentation/common/files/file_picker_rules.h"
#include "presentation/common/files/file_size_text.h"
#include "presentation/common/files/project_file_writes_holder.h"
#include "presentation/common/files/project_files_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/check_row.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/surface_frame.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPickerMaxWidth = 720;
constexpr int kPickerEdge = 16;
// Result code of the attach button. `pick` takes any other code, `Rejected` included, as a cancel.
constexpr int kPickerAttached = 20;
// The projects are asked for as one page of this size; the dialog itself requests no further page.
constexpr int kPickerProjectsPage = 200;
constexpr int kPickerChipTextWidth = 220;

// The watch in the constructor and the reads in `refreshScopes` and `renderNoScope` must all use
// this key. A different client or page size would name another list, whose changes the dialog does
// not watch.
ProjectsListKey pickerProjectsKey(const FilePickerStart &start)
{
    return ProjectsListKey { .clientId = start.clientId, .perPage = kPickerProjectsPage };
}

QLabel *pickerLink(const QString &text, const QString &name)
{
    auto *link = new QLabel(text);
    link->setObjectName(name);
    link->setTextFormat(Qt::PlainText);
    link->setCursor(Qt::PointingHandCursor);
    setTextColor(link, readableAccent(ui::theme().colors.primary));
    return link;
}

// Runs `onClick` when the widget is clicked.
class PickerClickFilter : public QObject {
public:
    // The target is also the parent, so the filter and its callback are destroyed together with it
    // and callers need not keep the pointer.
    PickerClickFilter(QWidget *target, std::function<void()> onClick)
        : QObject(target)
        , _onClick(std::move(onClick))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Labels and plain widgets have no click signal, so a mouse button's release stands for
        // one. Returning true keeps that release from the target's own handling.
        if (event->type() == QEvent::MouseButtonRelease) {
            // The callback must not delete the target directly: that would destroy this filter and
            // `_onClick` while it is still running. The callers put their work off with a zero
            // timer for this reason.
            _onClick();
            return true;
        }
        return false;
    }

private:
    std::function<void()> _onClick;
};

} // namespace

// The scopes are built from the member `_start`, since the parameter has been moved from by then.
// No projects are known yet, hence the empty list; `refreshScopes` builds the scopes again when
// the project list changes.
ProjectFilePickerDialog::ProjectFilePickerDialog(
    state::Scope &scope, FilePickerStart start, QWidget *parent)
    : ui::ModalOverlay(parent)
    , _scope(scope)
    , _start(std::move(start))
    , _scopes(pickerScopes(_start, {}, pageTexts(parent)))
{
    setObjectName(u"projectFilePickerDialog"_s);
    // Files ticked beforehand go through `select`, so a repeated id is kept once. The footer does
    // not exist at this point, which is why `select` tests `_summary` before it updates the text.
    for (const ProjectFile &file : _start.selection)
        select(file);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::SurfaceFrame;
    card->setColors(theme.colors.surfaceContainerHigh, Qt::transparent);
    card->setRadius(28);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(ui::theme().spacing.lg + ui::theme().spacing.xs,
        ui::theme().spacing.lg + ui::theme().spacing.xs,
        ui::theme().spacing.lg + ui::theme().spacing.xs,
        ui::theme().spacing.lg + ui::theme().spacing.xs);
    column->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    column->addWidget(buildHeader());
    // An empty layout holds the place above the search field, so `buildScopeChips` can replace the
    // strip later without disturbing the column.
    _chipsSlot = new QVBoxLayout;
    _chipsSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_chipsSlot);
    buildScopeChips();
    _search = new ui::TextField;
    _search->setObjectName(u"pickerSearch"_s);
    _search->setHint(texts::searchFiles(pageTexts(parent)));
    _search->setPrefixIcon(u"search"_s);
    // Typing changes the query but leaves the open folder and its path alone, so emptying the
    // field brings that folder's rows back.
    connect(_search, &ui::TextField::textChanged, this, [this](const QString &text) {
        _query = text;
        _search->setSuffixIcon(text.isEmpty() ? QString() : u"close"_s);
        render();
    });
    connect(_search, &ui::TextField::suffixIconClicked, this, [this] { _search->setText({}); });
    column->addWidget(_search);
    _crumbs = new QWidget;
    _crumbs->setObjectName(u"pickerCrumbs"_s);
    // Given the widget, the layout installs itself on it. `renderCrumbs` fetches it again through
    // `layout()` and casts it back to a `QHBoxLayout`, so the type must stay the same.
    new QHBoxLayout(_crumbs);
    _crumbs->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_crumbs);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    _content = new QVBoxLayout(list);
    _content->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    column->addWidget(buildFooter());
    auto *holder = new QVBoxLayout(surface());
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(card);
    // Placed after the column is built, because the callback ends in `render`, which needs
    // `_crumbs` and `_content`.
    if (pickerListsProjects(_start))
        _projects = state::watch(_scope, projectsListProvider(pickerProjectsKey(_start)), this,
            [this](const auto &) { refreshScopes(); });
    watchScope();
}

ProjectFilePickerDialog::~ProjectFilePickerDialog() = default;

// No value means cancelled, while a list that is present may still be empty: the attach button
// stays enabled with nothing ticked, so a user can clear an earlier selection and confirm that.
QCoro::Task<std::optional<QList<ProjectFile>>> ProjectFilePickerDialog::pick(
    QWidget *context, state::Scope &scope, FilePickerStart start)
{
    auto *dialog = new ProjectFilePickerDialog(
        scope, std::move(start), context ? context->window() : nullptr);
    auto answering = answerOf<std::optional<QList<ProjectFile>>>(dialog,
        [](const ProjectFilePickerDialog &view, int result) -> std::optional<QList<ProjectFile>> {
            if (result != kPickerAttached)
                return std::nullopt;
            return view.selected();
        });
    co_return co_await std::move(answering);
}

QWidget *ProjectFilePickerDialog::buildHeader()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const ui::Theme &theme = ui::theme();
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new IconView(u"attach_file"_s, 22, theme.colors.primary));
    auto *title = new QLabel(texts::attachments(l10n));
    title->setFont(theme.font(theme.text.titleLarge));
    row->addWidget(title, 1);
    auto *spinner = new ui::CircularProgress;
    spinner->setObjectName(u"pickerUploading"_s);
    spinner->setDiameter(20);
    spinner->hide();
    // Kept with `_uploadButton` so that `setUploading` can show one in place of the other.
    _uploadSpinner = spinner;
    row->addWidget(spinner);
    auto *upload = new ui::IconButton(u"upload_file"_s);
    upload->setObjectName(u"pickerUpload"_s);
    upload->setToolTip(texts::uploadFiles(l10n));
    connect(upload, &ui::IconButton::clicked, this, &ProjectFilePickerDialog::pickAndUpload);
    _uploadButton = upload;
    row->addWidget(upload);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"pickerClose"_s);
    close->setToolTip(texts::close(l10n));
    connect(close, &ui::IconButton::clicked, this, [this] { done(Rejected); });
    row->addWidget(close);
    return header;
}

// Replaces the whole strip. The old one is hidden at once, so the two are not seen together, and
// is deleted when control is back in the event loop.
void ProjectFilePickerDialog::buildScopeChips()
{
    if (_chips) {
        _chips->hide();
        _chips->deleteLater();
        _chips = nullptr;
    }
    // With one scope there is nothing to choose between, so no strip is made and `_chips` stays
    // null; `switchScope` checks for that.
    if (_scopes.size() < 2)
        return;
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"pickerScopes"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    const QFontMetrics metrics(font());
    for (int index = 0; index < _scopes.size(); ++index) {
        const QString &label = _scopes.at(index).label;
        // The text is cut to 220 pixels so that one long name does not take the whole strip; the
        // tooltip carries the full label.
        auto *chip = new ui::Chip(metrics.elidedText(label, Qt::ElideRight, kPickerChipTextWidth),
            ui::Chip::Kind::Choice);
        chip->setToolTip(label);
        // `switchScope` compares against this name to find the active chip, so the pattern must be
        // the same in both places.
        chip->setObjectName(u"pickerScope_%1"_s.arg(index));
        chip->setIconName(_scopes.at(index).icon);
        chip->setCheckable(true);
        chip->setChecked(index == _scopeIndex);
        connect(chip, &ui::Chip::clicked, this, [this, index] { switchScope(index); });
        row->addWidget(chip);
    }
    row->addStretch(1);
    scroll->setWidget(strip);
    scroll->viewport()->setAutoFillBackground(false);
    // Set after `setWidget`, which turns the background fill on; the card's colour would otherwise
    // be hidden behind the chips.
    strip->setAutoFillBackground(false);
    // The height leaves room for the horizontal scroll bar below the chips. With chips 32 high and
    // a bar of 14, the strip takes 46; at 32 a visible bar would take its space from the chips.
    scroll->setFixedHeight(
        strip->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    _chips = scroll;
    _chipsSlot->addWidget(_chips);
}

void ProjectFilePickerDialog::refreshScopes()
{
    const auto projects = _scope.read(projectsListProvider(pickerProjectsKey(_start)));
    // Until the project list has a value an empty one is used, which gives the scopes that
    // `_start` yields by itself.
    const QList<FileScope> scopes = pickerScopes(
        _start, projects.hasValue() ? projects.value() : QList<Project>(), pageTexts(this));
    // The same scopes still call for a render: while there are none, `renderNoScope` shows a
    // spinner and has to change to its message once loading is over.
    if (scopes == _scopes) {
        render();
        return;
    }
    const bool hadNone = _scopes.isEmpty();
    _scopes = scopes;
    buildScopeChips();
    // Without a scope, `watchScope` returned before it watched any listing, so the first scopes to
    // arrive have to start that watch.
    if (hadNone)
        watchScope();
    else
        render();
}

QWidget *ProjectFilePickerDialog::buildFooter()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *footer = new QWidget;
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    _summary = new QLabel;
    _summary->setObjectName(u"pickerSummary"_s);
    row->addWidget(_summary, 1);
    auto *cancel = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Text);
    cancel->setObjectName(u"pickerCancel"_s);
    connect(cancel, &ui::Button::clicked, this, [this] { done(Rejected); });
    row->addWidget(cancel);
    _attach = new ui::Button(texts::attach(l10n));
    _attach->setObjectName(u"pickerAttach"_s);
    _attach->setIconName(u"attach_file"_s);
    connect(_attach, &ui::Button::clicked, this, [this] { done(kPickerAttached); });
    row->addWidget(_attach);
    // Called once both `_summary` and `_attach` exist, because it writes the text of the one and
    // enables or disables the other.
    renderSummary();
    return footer;
}

// Centres the card, at most 720 wide and 85% of the height, with at least 16 free at the edges. An
// overlay of 1000 by 800 gives 720 by 680 at (140, 60). One of 400 by 200 gives 368 by 168 at (16,
// 16), since 200 - 32 is less than the 170 that 85% would allow.
QRect ProjectFilePickerDialog::surfaceGeometry(const QSize &overlay) const
{
    const int width = qMin(kPickerMaxWidth, overlay.width() - 2 * kPickerEdge);
    const int height = qMin(int(overlay.height() * 0.85), overlay.height() - 2 * kPickerEdge);
    return QRect((overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height);
}

// Names the owner whose files are watched, read, reloaded and uploaded to, so these all agree on
// the active scope. The index is clamped: 4 with three scopes gives the last, at 2. At least one
// scope must exist. A scope without a project id gets an empty string there.
FileOwner ProjectFilePickerDialog::ownerKey() const
{
    const FileScope &active = _scopes.at(qBound(0, _scopeIndex, int(_scopes.size()) - 1));
    return FileOwner { .projectId = active.projectId.value_or(QString()),
        .clientId = active.clientId };
}

void ProjectFilePickerDialog::watchScope()
{
    // `ownerKey` needs a scope, so with none there is nothing to watch. `refreshScopes` comes back
    // here when the first ones arrive.
    if (_scopes.isEmpty()) {
        render();
        return;
    }
    _listing = state::watch(
        _scope, projectFilesProvider(ownerKey()), this, [this](const auto &) { render(); });
    // Draws at once, so the new scope shows its files or a loader without waiting for the listing
    // to change.
    render();
}

void ProjectFilePickerDialog::switchScope(int index)
{
    // The folder ids belong to the tree of the scope being left, so the path is cleared before the
    // next listing is drawn. The query and the ticked files stay.
    _scopeIndex = qBound(0, index, int(_scopes.size()) - 1);
    _folderId.reset();
    _pathNames.clear();
    _pathIds.clear();
    if (_chips) {
        // Sets the state of all the chips and not just the clicked one, so that exactly the active
        // scope ends up checked.
        for (auto *chip : _chips->findChildren<ui::Chip *>())
            chip->setChecked(chip->objectName() == u"pickerScope_%1"_s.arg(_scopeIndex));
    }
    watchScope();
}

// `_pathNames` and `_pathIds` grow together, and the last id is the open folder's. Code that
// changes one of the three has to change the others.
void ProjectFilePickerDialog::openFolder(const ProjectFolder &folder)
{
    _folderId = folder.id;
    _pathNames.append(folder.name);
    _pathIds.append(folder.id);
    render();
}

// A negative index means the root. Otherwise the path is cut just after the chosen entry: with A,
// B and C open, index 1 makes B the open folder and keeps the first two entries. The index must
// lie within the path.
void ProjectFilePickerDialog::returnTo(int pathIndex)
{
    if (pathIndex < 0) {
        _folderId.reset();
        _pathNames.clear();
        _pathIds.clear();
    } else {
        _folderId = _pathIds.at(pathIndex);
        _pathNames = _pathNames.first(pathIndex + 1);
        _pathIds = _pathIds.first(pathIndex + 1);
    }
    render();
}

// Adds the file or, if its id is already there, replaces the held copy with this one, so a file
// counts once in the total and the latest details win. Unlike `toggle`, it does not untick.
void ProjectFilePickerDialog::select(const ProjectFile &file)
{
    const auto found = std::find_if(_selected.begin(), _selected.end(),
        [&file](const ProjectFile &each) { return each.id == file.id; });
    if (found != _selected.end())
        *found = file;
    else
        _selected.append(file);
    if (_summary)
        renderSummary();
}

// The spinner and the upload button take turns in the header, so that button cannot be pressed
// while an upload is running.
void ProjectFilePickerDialog::setUploading(bool uploading)
{
    _uploading = uploading;
    _uploadSpinner->setVisible(uploading);
    _uploadButton->setVisible(!uploading);
}

void ProjectFilePickerDialog::pickAndUpload()
{
    const QStringList paths = _scope.read(uploadFilesPickerProvider)(this);
    // Nothing was chosen, so the call ends before the spinner replaces the button.
    if (paths.isEmpty())
        return;
    setUploading(true);
    const auto writes = _scope.notifier(projectFileWritesProvider);
    // The owner and the folder are fixed here, before the task starts. The user may move to
    // another scope or folder while the files are read and sent, and they must still go where they
    // were headed at the click.
    const FileOwner owner = ownerKey();
    runForOwner(
        this,
        [self = QPointer(this), writes, paths, owner, folderId = _folderId]() -> QCoro::Task<> {
            const ChosenFiles chosen = co_await readChosenFiles(paths);
            // The dialog can close during either wait, so `self` is tested after each `co_await`
            // before anything of the dialog is touched.
            if (!self)
                co_return;
            if (!reportChosenFiles(self, chosen)) {
                // Leaving early must undo `setUploading(true)` as well, or the spinner would stay
                // and the button would not come back.
                self->setUploading(false);
                co_return;
            }
            const QList<FileToUpload> &files = chosen.files;
            const qsizetype sent = files.size();
            const QList<ProjectFile> uploaded
                = co_await writes->uploadProjectFiles(files, owner, folderId);
            if (!self)
                co_return;
            // Just the files that came back are ticked. Their number can differ from the number
            // sent, so the report gets both: 3 sent and 2 returned are passed on as 3 and 2.
            for (const ProjectFile &file : uploaded)
                self->select(file);
            // Rows look up their tick when they are built, so they are rebuilt after the selection
            // has grown.
            self->render();
            reportUploadResult(self, sent, uploaded.size());
            self->setUploading(false);
        },
        [self = QPointer(this)](const std::exception_ptr &) {
            // The failure may arrive after the dialog has closed; there is then nobody to show it
            // to and no button to restore.
            if (!self)
                return;
            SnackBarHelper::showError(self, texts::uploadFailed(pageTexts(self)));
            self->setUploading(false);
        });
}

// Looks the file up by id, removes it if found and appends it if not. Updating the summary is
// enough: the checkbox whose signal led here already shows its new state.
void ProjectFilePickerDialog::toggle(const ProjectFile &file)
{
    const auto found = std::find_if(_selected.begin(), _selected.end(),
        [&file](const ProjectFile &each) { return each.id == file.id; });
    if (found != _selected.end())
        _selected.erase(found);
    else
        _selected.append(file);
    if (_summary)
        renderSummary();
}

// Writes the number of files, their total size and the limit. A total exactly at the limit still
// passes; a larger one turns the text bold, gives it the error colour and disables the attach
// button until enough files are unticked.
void ProjectFilePickerDialog::renderSummary()
{
    const qint64 total = pickedBytes(_selected);
    const AppLocalizations l10n = pageTexts(this);
    _summary->setText(QString::number(_selected.size()) + u" · "_s + fileSizeText(total, l10n)
        + u" / "_s + fileSizeText(kPickedFilesLimit, l10n));
    const bool over = total > kPickedFilesLimit;
    QFont font = _summary->font();
    font.setWeight(over ? QFont::DemiBold : QFont::Normal);
    _summary->setFont(font);
    // In full colour: the muted one reads too faintly on the dialog's tinted surface.
    if (over)
        setTextColor(_summary, readableAccent(ui::theme().colors.error));
    else
        keepTextColor(_summary, [] { return ui::theme().colors.onSurface; });
    _attach->setEnabled(!over);
}

void ProjectFilePickerDialog::renderCrumbs()
{
    QLayout *row = _crumbs->layout();
    // `takeAt` takes the item out of the layout but leaves its widget a child of `_crumbs`, so
    // both have to be deleted. The stretch at the end has no widget, and deleting null does
    // nothing.
    while (QLayoutItem *item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The root has no path to show. During a search the crumbs would mislead, since the results
    // are not limited to the open folder and carry their own paths.
    const bool shown = _folderId && _query.trimmed().isEmpty();
    _crumbs->setVisible(shown);
    if (!shown)
        return;
    QLabel *root = pickerLink(texts::root(pageTexts(this)), u"pickerCrumbRoot"_s);
    // `returnTo` ends in `render`, which comes back to this method and deletes the clicked label,
    // along with the filter whose callback is running. The zero timer lets the click finish first.
    new PickerClickFilter(root, [this] { QTimer::singleShot(0, this, [this] { returnTo(-1); }); });
    row->addWidget(root);
    for (int index = 0; index < _pathNames.size(); ++index) {
        row->addWidget(new IconView(u"chevron_right"_s, 16, ui::theme().colors.onSurfaceVariant));
        // The last entry is the open folder itself, so it is a plain label. With A, B and C open,
        // A and B are links that call `returnTo(0)` and `returnTo(1)`.
        const bool last = index == _pathNames.size() - 1;
        auto *crumb = last ? new QLabel(_pathNames.at(index))
                           : pickerLink(_pathNames.at(index), u"pickerCrumb_%1"_s.arg(index));
        if (!last)
            new PickerClickFilter(crumb,
                [this, index] { QTimer::singleShot(0, this, [this, index] { returnTo(index); }); });
        row->addWidget(crumb);
    }
    // Keeps the crumbs to the left. The loop at the top removes the stretch along with the rest,
    // so it is added anew each time.
    static_cast<QHBoxLayout *>(row)->addStretch(1);
}

QWidget *ProjectFilePickerDialog::fileRow(const ProjectFile &file, const QString &subtitle)
{
    auto *box = new ui::Checkbox;
    // The tick comes from `_selected` by id, so a file ticked in its folder is also ticked in the
    // search results, and the other way round.
    const bool ticked = std::any_of(_selected.begin(), _selected.end(),
        [&file](const ProjectFile &each) { return each.id == file.id; });
    box->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    // Connected after the state is set. The other way round, building the row of a ticked file
    // would signal a change, and `toggle` would untick it. The lambda holds its own copy of the
    // file, as the listing may be replaced while the row is on screen.
    connect(box, &ui::Checkbox::checkStateChanged, this, [this, file] { toggle(file); });
    auto *row = new CheckRow(box);
    row->setObjectName(u"pickerFile_"_s + file.id);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xs,
        ui::theme().spacing.xs, ui::theme().spacing.xs);
    layout->addWidget(box);
    auto *text = new QVBoxLayout;
    text->setSpacing(0);
    text->addWidget(new ElidedLine(file.name));
    auto *under = new QLabel(subtitle);
    under->setTextFormat(Qt::PlainText);
    under->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(under);
    text->addWidget(under);
    layout->addLayout(text, 1);
    const FileKindLook look = pickerFileLook(file.fileType);
    layout->addWidget(new IconView(look.icon, 20, QColor::fromRgba(look.color)));
    return row;
}

QWidget *ProjectFilePickerDialog::folderRow(const ProjectFolder &folder)
{
    auto *row = new QWidget;
    row->setObjectName(u"pickerFolder_"_s + folder.id);
    row->setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(ui::theme().spacing.xs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.xs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    layout->addWidget(new IconView(u"folder"_s, 22, ui::theme().colors.primary));
    auto *text = new QVBoxLayout;
    text->setSpacing(0);
    text->addWidget(new ElidedLine(folder.name));
    // Tests whether a count is given and not how large it is: a folder with a count of 0 shows
    // "0", one without a count shows no second line.
    if (folder.totalFilesCount) {
        auto *count = new QLabel(QString::number(*folder.totalFilesCount));
        count->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(count);
        text->addWidget(count);
    }
    layout->addLayout(text, 1);
    layout->addWidget(new IconView(u"chevron_right"_s, 18, ui::theme().colors.onSurfaceVariant));
    // The copied folder does not depend on the listing it came from. The timer lets the click on
    // this row finish before `openFolder` replaces the rows.
    new PickerClickFilter(row,
        [this, folder] { QTimer::singleShot(0, this, [this, folder] { openFolder(folder); }); });
    return row;
}

// Rebuilds the crumbs and the rows from the current state instead of updating them in place, so it
// can be called after any change. The cases are tested in order: no scope, no listing yet, a
// search, then the open folder or the root.
void ProjectFilePickerDialog::render()
{
    renderCrumbs();
    if (_shown) {
        // Out of the dialog at once; deleted once the event that asked for this is done.
        _shown->hide();
        _shown->setParent(nullptr);
        _shown->deleteLater();
    }
    const AppLocalizations l10n = pageTexts(this);
    _shown = new QWidget;
    auto *column = new QVBoxLayout(_shown);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _content->addWidget(_shown);
    if (_scopes.isEmpty()) {
        renderNoScope(column);
        return;
    }
    const auto listing = _scope.read(projectFilesProvider(ownerKey()));
    // A listing with a value is drawn even if it carries an error as well; the error or the loader
    // appears only when there is nothing to draw.
    if (!listing.hasValue()) {
        if (listing.hasError()) {
            column->addWidget(new ErrorState({ .message = friendlyErrorMessage(listing.error()),
                .onRetry = [this] { _scope.invalidate(projectFilesProvider(ownerKey())); },
                .compact = true,
                .failure = listing.error() }));
        } else {
            column->addWidget(new AppLoader(32), 0, Qt::AlignHCenter);
        }
        return;
    }
    const ProjectFilesResponse &files = listing.value();
    // Spaces alone do not count as a search, which agrees with the test in `renderCrumbs`.
    if (!_query.trimmed().isEmpty()) {
        const QList<PickerMatch> matches = pickerMatches(files, _query);
        if (matches.isEmpty())
            column->addWidget(new EmptyState({ .icon = u"search_off"_s,
                .title = texts::noResultsFound(l10n),
                .compact = true }));
        // A match inside a folder shows its path before the size, because the results mix files
        // from different places. One with an empty path shows the size alone.
        for (const PickerMatch &match : matches)
            column->addWidget(fileRow(match.file,
                match.folderPath.isEmpty()
                    ? pickerFileSize(match.file, l10n)
                    : match.folderPath + u" · "_s + pickerFileSize(match.file, l10n)));
        column->addStretch(1);
        return;
    }
    // The open folder is looked up afresh in the current listing. If its id is no longer there,
    // both lists come out empty and the empty state appears, while the crumbs stay and lead back
    // out.
    const std::optional<ProjectFolder> folder
        = _folderId ? pickerFolder(files.folders, *_folderId) : std::nullopt;
    const QList<ProjectFolder> folders
        = _folderId ? (folder ? folder->children : QList<ProjectFolder>()) : files.folders;
    const QList<ProjectFile> loose
        = _folderId ? (folder ? folder->files : QList<ProjectFile>()) : files.files;
    // Shown when there are neither folders nor files here; a folder holding only subfolders still
    // lists them.
    if (folders.isEmpty() && loose.isEmpty())
        column->addWidget(new EmptyState({ .icon = u"folder_off"_s,
            .title = _folderId ? texts::noFilesInFolder(l10n) : texts::noFilesInProject(l10n),
            .message = texts::uploadFilesHint(l10n),
            .actionLabel = texts::uploadFiles(l10n),
            .actionIcon = u"upload_file"_s,
            .onAction = [this] { pickAndUpload(); },
            .compact = true }));
    for (const ProjectFolder &each : folders)
        column->addWidget(folderRow(each));
    for (const ProjectFile &file : loose)
        column->addWidget(fileRow(file, pickerFileSize(file, l10n)));
    // Takes up the spare height, so a few rows stay at the top instead of spreading out.
    column->addStretch(1);
}

// Fills the given column while there is no scope to list: a spinner while the projects load, then
// a message with its own close button. The changing project list leads back here through
// `refreshScopes` and `render`.
void ProjectFilePickerDialog::renderNoScope(QVBoxLayout *column)
{
    const auto projects = _scope.read(projectsListProvider(pickerProjectsKey(_start)));
    if (projects.isLoading()) {
        auto *spinner = new ui::CircularProgress;
        spinner->setObjectName(u"pickerProjectsLoading"_s);
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    auto *none = new QLabel(texts::noProjects(l10n));
    none->setObjectName(u"pickerNoProjects"_s);
    keepMutedText(none);
    // This stretch and the one at the end share the spare height, which centres the message and
    // the button vertically.
    column->addStretch(1);
    column->addWidget(none, 0, Qt::AlignHCenter);
    auto *close = new ui::Button(texts::close(l10n), ui::Button::Variant::Text);
    close->setObjectName(u"pickerNoProjectsClose"_s);
    connect(close, &ui::Button::clicked, this, [this] { done(Rejected); });
    column->addWidget(close, 0, Qt::AlignHCenter);
    column->addStretch(1);
}
