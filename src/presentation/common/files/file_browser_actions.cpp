/*
 * Carries out what the user can do with the files and folders of a ProjectFilesSection. The option
 * sheets tie each entry to an action; most actions ask through a dialog, collect the owner's key
 * and an update, and give send a request, which runs through runAction and may end in a success
 * notice. The section can go away while a dialog is open or a request runs, so methods that block
 * on a dialog test it again afterwards. The requests capture copies and the writes notifier, not
 * this object, so they can finish without it.
 */
#include "presentation/common/files/file_browser_actions.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/file_download_helper.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/document_details_dialog.h"
#include "presentation/common/files/file_opening.h"
#include "presentation/common/files/folder_picker_dialog.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/files/project_file_writes_holder.h"
#include "presentation/common/files/project_files_section.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/list_tile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One row of an options sheet. Entries are filled by position, so a new member belongs at the end.
// The colour stays an invalid QColor except on the delete rows, and two subtitle lines are given
// to notes and document details, whose text can run longer.
struct SheetEntry {
    QString objectName;
    QString icon;
    QString title;
    QString subtitle;
    std::function<void()> action;
    QColor color = {};
    int subtitleLines = 1;
};

// The delete entries' brick red, lifted where the sheet's surface would swallow it.
QColor deleteEntryColor()
{
    return readableAccent(argb(fixedcolors::kBrick));
}

// Returns at once, as open() does not block; the chosen action runs later, from the click. Entries
// must therefore capture what they need by value.
void showSheet(QWidget *context, const QList<SheetEntry> &entries, const QString &name)
{
    auto *content = new QWidget;
    content->setObjectName(name);
    auto *column = new QVBoxLayout(content);
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0.5, false);
    // Takes back the 0.5 passed to build, because the number of rows differs from one file or
    // folder to the next.
    sheet->setHeightFraction(std::nullopt);
    for (const SheetEntry &entry : entries) {
        auto *tile = new ui::ListTile(entry.title, entry.subtitle, content);
        tile->setObjectName(entry.objectName);
        tile->setLeadingIcon(entry.icon);
        tile->setContentColor(entry.color);
        tile->setSubtitleLines(entry.subtitleLines);
        column->addWidget(tile);
        // The sheet is closed first, since an action may open a blocking dialog and the sheet
        // would otherwise stay up behind it. The action is copied because the list of entries is
        // gone by the time of the click.
        QObject::connect(tile, &ui::ListTile::clicked, sheet, [sheet, action = entry.action] {
            sheet->accept();
            action();
        });
    }
    // Nothing keeps a pointer to the sheet after this function, so closing it has to delete it.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

// An empty choice stands for no folder, which a file or folder at the top level stores as an
// absent id. Absent and "" therefore match, while a set id and "" do not.
bool sameFolder(const std::optional<QString> &a, const QString &choice)
{
    return a.value_or(QString()) == choice;
}

// Turns the picker's answer back into the stored form: "" becomes an absent id, anything else is
// kept.
std::optional<QString> folderOfChoice(const QString &choice)
{
    return choice.isEmpty() ? std::nullopt : std::optional(choice);
}

} // namespace

// As a child of the section, this object is deleted with it at the latest.
FileBrowserActions::FileBrowserActions(state::Scope &scope, ProjectFilesSection *section)
    : QObject(section)
    , _scope(scope)
    , _section(section)
{ }

bool FileBrowserActions::showsPortal() const
{
    return _section && _section->owner().showsPortalVisibility();
}

// The common route of the requests. On success `after` runs, then the notice is shown, unless the
// text is empty, as for a rename. On failure neither happens and runAction shows the error. The
// request is moved away and may outlast this call, so it must own all it uses.
void FileBrowserActions::send(
    std::function<QCoro::Task<>()> request, QString success, std::function<void()> after)
{
    if (!_section)
        return;
    // The object is captured weakly, as the request may end after it has gone.
    runAction(_section, std::move(request),
        { .done = [self = QPointer(this), success = std::move(success), after = std::move(after)] {
            if (!self || !self->_section)
                return;
            // A change of the folder on screen is thus made before the notice appears.
            if (after)
                after();
            if (!success.isEmpty())
                SnackBarHelper::showSuccess(self->_section, success);
        } });
}

// Describes the file as it was when the sheet opened. Each entry keeps its own copy, so a listing
// that reloads meanwhile does not disturb the actions.
void FileBrowserActions::showFileOptions(const ProjectFile &file)
{
    if (!_section)
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    QList<SheetEntry> entries {
        { u"fileOptionOpen"_s, u"open_in_new"_s, texts::open(l10n), {},
            [this, file] { openProjectFile(_scope, _section, file); } },
    };
    // The flag alone is not enough: without an address there would be nothing to open or copy. The
    // test also makes the dereference below valid.
    if (file.has3dModel && !file.viewer3dUrl.value_or(QString()).isEmpty()) {
        const QString address = *file.viewer3dUrl;
        entries.append({ u"fileOption3dView"_s, u"view_in_ar"_s, texts::view3dModel(l10n), {},
            [this, address] { openOutside(_scope, address); } });
        entries.append({ u"fileOption3dLink"_s, u"link"_s, texts::copy3dLink(l10n),
            texts::copy3dLinkHint(l10n), [this, address] { copy3dLink(address); } });
        entries.append({ u"fileOption3dBrowser"_s, u"open_in_browser"_s, texts::openInBrowser(l10n),
            {}, [this, address] { openOutside(_scope, address); } });
    }
    entries.append({ u"fileOptionDownload"_s, u"download"_s, texts::download(l10n), {},
        [this, file] { downloadFile(file); } });
    entries.append({ u"fileOptionRename"_s, u"edit"_s, texts::rename(l10n), {},
        [this, file] { renameFile(file); } });
    const QString notes = file.notes.value_or(QString());
    // One entry with two faces: without notes it offers to add some, otherwise it shows the notes
    // themselves as its subtitle. Both lead to the same editor.
    entries.append({ u"fileOptionNotes"_s, notes.isEmpty() ? u"note_add"_s : u"edit_note"_s,
        notes.isEmpty() ? texts::addNotes(l10n) : texts::notes(l10n), notes,
        [this, file] { editFileNotes(file); }, {}, 2 });
    if (!_section->owner().key().pieceId)
        entries.append({ u"fileOptionMove"_s, u"drive_file_move"_s, texts::moveToFolder(l10n), {},
            [this, file] { moveFile(file); } });
    if (showsPortal()) {
        // The title names what a click does and the subtitle what holds now: a visible file offers
        // to hide it and says that the client can see it. The click sends the opposite of the
        // state captured here.
        entries.append(
            { u"fileOptionPortal"_s, file.clientVisible ? u"visibility_off"_s : u"visibility"_s,
                file.clientVisible ? texts::hideFromClientPortal(l10n)
                                   : texts::showInClientPortal(l10n),
                file.clientVisible ? texts::clientCanSeeThisFile(l10n)
                                   : texts::onlyYourTeamCanSeeThisFile(l10n),
                [this, file] { setFileClientVisibility(file, !file.clientVisible); } });
    }
    if (_section->owner().keepsDocumentDetails())
        entries.append({ u"fileOptionDetails"_s, u"sell"_s, texts::documentDetails(l10n),
            documentDetailsLine(file, l10n,
                DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })),
            [this, file] { editFileDetails(file); }, {}, 2 });
    entries.append({ u"fileOptionDelete"_s, u"delete_outline"_s, texts::delete_(l10n), {},
        [this, file] { deleteFile(file); }, deleteEntryColor() });
    showSheet(_section, entries, u"fileOptionsSheet"_s);
}

void FileBrowserActions::showFolderOptions(const ProjectFolder &folder)
{
    if (!_section)
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    QList<SheetEntry> entries {
        { u"folderOptionRename"_s, u"edit"_s, texts::rename(l10n), {},
            [this, folder] { renameFolder(folder); } },
        { u"folderOptionMove"_s, u"drive_file_move"_s, texts::moveFolder(l10n), {},
            [this, folder] { moveFolder(folder); } },
    };
    if (showsPortal()) {
        // Unlike a file's entry, the subtitle tells how far the change reaches, not the present
        // state.
        entries.append(
            { u"folderOptionPortal"_s, folder.clientVisible ? u"visibility_off"_s : u"visibility"_s,
                folder.clientVisible ? texts::hideFromClientPortal(l10n)
                                     : texts::showInClientPortal(l10n),
                texts::appliesToEverythingInTheFolder(l10n),
                [this, folder] { setFolderClientVisibility(folder, !folder.clientVisible); } });
    }
    entries.append({ u"folderOptionDelete"_s, u"delete_outline"_s, texts::delete_(l10n), {},
        [this, folder] { deleteFolder(folder); }, deleteEntryColor() });
    showSheet(_section, entries, u"folderOptionsSheet"_s);
}

void FileBrowserActions::createFolder()
{
    if (!_section)
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    const std::optional<QString> name = TextPromptDialog::ask(_section,
        { .title = texts::createFolder(l10n),
            .label = texts::folderName(l10n),
            .hint = texts::folderNameHint(l10n),
            .confirmLabel = texts::create(l10n) });
    // The prompt blocks, and the section may be destroyed meanwhile, hence the test at the end.
    // The name is tested before it is dereferenced, so the order matters.
    if (!name || name->isEmpty() || !_section)
        return;
    const auto writes = _scope.notifier(projectFileWritesProvider);
    const FileOwner owner = _section->owner().key();
    // Read after the prompt has closed and then copied: the new folder goes into the one open at
    // that moment, even if the user moves on while the request runs.
    const std::optional<QString> parent = _section->path().currentFolderId;
    send(
        [writes, owner, name = *name, parent]() -> QCoro::Task<> {
            co_await writes->createProjectFolder(owner, name, parent);
        },
        texts::folderCreated(l10n));
}

// The file is read again after the blocking prompt, so the reference passed in has to outlast it,
// as the copy held by the sheet's entry does.
void FileBrowserActions::renameFile(const ProjectFile &file)
{
    if (!_section)
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    const std::optional<QString> name = TextPromptDialog::ask(_section,
        { .title = texts::rename(l10n),
            .label = texts::fileName(l10n),
            .initial = file.name,
            .confirmLabel = texts::save(l10n) });
    // A name left as it was sends no request, just like a cancelled or emptied one.
    if (!name || name->isEmpty() || *name == file.name || !_section)
        return;
    const auto writes = _scope.notifier(projectFileWritesProvider);
    const FileOwner owner = _section->owner().key();
    // Built before the request: GCC destroys a braced temporary of a co_await twice.
    const ProjectFileUpdate update { .fileId = file.id, .name = *name };
    send([writes, owner, update]() -> QCoro::Task<> {
        co_await writes->updateProjectFile(owner, update);
    });
}

void FileBrowserActions::editFileNotes(const ProjectFile &file)
{
    if (!_section)
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    const std::optional<QString> notes = TextPromptDialog::ask(_section,
        { .title = texts::notes(l10n),
            .label = texts::notes(l10n),
            .initial = file.notes.value_or(QString()),
            .confirmLabel = texts::save(l10n),
            .multiline = true });
    // Empty text is a valid answer here, unlike for a name, so only a cancelled prompt or a
    // vanished section stops the write.
    if (!notes || !_section)
        return;
    const auto writes = _scope.notifier(projectFileWritesProvider);
    const FileOwner owner = _section->owner().key();
    ProjectFileUpdate update { .fileId = file.id };
    // States the intent beside the text: "" is sent as Clear, "Call first" as Set with those
    // words.
    update.notesChange = notes->isEmpty() ? FileNotesChange::Clear : FileNotesChange::Set;
    update.notes = *notes;
    send([writes, owner, update]() -> QCoro::Task<> {
        co_await writes->updateProjectFile(owner, update);
    });
}

void FileBrowserActions::moveFile(const ProjectFile &file)
{
    // The folders to choose from come out of the listing, so nothing can be offered until there is
    // one.
    if (!_section || !_section->listing())
        return;
    // No folder is being moved, so the third argument stays empty; moveFolder passes its folder's
    // id there.
    const std::optional<QString> choice = FolderPickerDialog::ask(
        _section, file.folderId, std::nullopt, _section->listing()->folders);
    if (!choice || !_section)
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    if (sameFolder(file.folderId, *choice)) {
        SnackBarHelper::showWarning(_section, texts::cannotMoveToSameFolder(l10n));
        return;
    }
    const auto writes = _scope.notifier(projectFileWritesProvider);
    const FileOwner owner = _section->owner().key();
    // The flag marks the folder as part of the update. A move to the top level has an absent
    // folderId with setFolderId true, while a rename has an absent folderId and leaves the flag
    // alone.
    const ProjectFileUpdate update {
        .fileId = file.id, .folderId = folderOfChoice(*choice), .setFolderId = true
    };
    send([writes, owner,
             update]() -> QCoro::Task<> { co_await writes->updateProjectFile(owner, update); },
        texts::fileMoved(l10n));
}

void FileBrowserActions::setFileClientVisibility(const ProjectFile &file, bool visible)
{
    if (!_section)
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    const auto writes = _scope.notifier(projectFileWritesProvider);
    const FileOwner owner = _section->owner().key();
    const ProjectFileUpdate update { .fileId = file.id, .clientVisible = visible };
    // The notice follows the requested state, and it appears only once the write has gone through.
    send([writes, owner,
             update]() -> QCoro::Task<> { co_await writes->updateProjectFile(owner, update); },
        visible ? texts::sharedInClientPortal(l10n) : texts::hiddenFromClientPortal(l10n));
}

void FileBrowserActions::editFileDetails(const ProjectFile &file)
{
    if (!_section)
        return;
    const std::optional<DocumentDetails> details
        = DocumentDetailsDialog::ask(_section, file, userToday(_scope));
    if (!details || !_section)
        return;
    const auto writes = _scope.notifier(projectFileWritesProvider);
    const FileOwner owner = _section->owner().key();
    ProjectFileUpdate update { .fileId = file.id };
    update.category = details->category;
    // Raised without a condition, as is setExpiresAt below, because the dialog answers for both
    // values. If the user keeps the tag "Permit" and clears the date, the update carries "Permit",
    // no date and both flags, so the old date does not linger.
    update.setCategory = true;
    // The day travels as ISO text without a time, 9 April 2031 as "2031-04-09".
    if (details->expiresOn)
        update.expiresAt = DateTime::parse(details->expiresOn->toString(Qt::ISODate));
    update.setExpiresAt = true;
    send([writes, owner, update]() -> QCoro::Task<> {
        co_await writes->updateProjectFile(owner, update);
    });
}

void FileBrowserActions::copy3dLink(const QString &address)
{
    // Copied before the section is tested: the link reaches the clipboard even when there is no
    // place left for the notice.
    QGuiApplication::clipboard()->setText(address);
    if (_section)
        SnackBarHelper::showSuccess(_section, texts::link3dCopied(AppLocalizations::of(_section)));
}

void FileBrowserActions::deleteFile(const ProjectFile &file)
{
    if (!_section)
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    // The deletion is handed over as a callback for the confirmed case. It captures the file and
    // the texts by value, so it does not depend on this call still being active.
    ConfirmationDialog::askThen(_section, texts::deleteFile(l10n),
        texts::deleteFileConfirmation(l10n, displayNameOf(file)),
        ConfirmationDialog::deleteOptions(_section), [this, file, l10n] {
            const auto writes = _scope.notifier(projectFileWritesProvider);
            const FileOwner owner = _section->owner().key();
            send(
                [writes, owner, id = file.id]() -> QCoro::Task<> {
                    co_await writes->deleteProjectFile(owner, id);
                },
                texts::fileDeleted(l10n));
        });
}

void FileBrowserActions::downloadFile(const ProjectFile &file)
{
    // The client, the folder and the chooser are read before the request starts, so the coroutine
    // touches neither the scope nor this object after it was suspended.
    auto client = _scope.read(storedFileClientProvider);
    const QString folder = _scope.read(fileCopiesFolderProvider);
    const auto chooser = _scope.read(fileSaveChooserProvider);
    send([client, folder, chooser, file]() -> QCoro::Task<> {
        // A fetch that throws skips the delivery and ends in runAction's failure message, so no
        // partial file is handed over.
        const QByteArray bytes = co_await fetchProjectFileBytes(client, file.url);
        FileDownloadHelper(folder, chooser).deliverBytes(bytes, file.originalName);
    });
}

void FileBrowserActions::renameFolder(const ProjectFolder &folder)
{
    if (!_section)
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    const std::optional<QString> name = TextPromptDialog::ask(_section,
        { .title = texts::rename(l10n),
            .label = texts::folderName(l10n),
            .initial = folder.name,
            .confirmLabel = texts::save(l10n) });
    if (!name || name->isEmpty() || *name == folder.name || !_section)
        return;
    const auto writes = _scope.notifier(projectFileWritesProvider);
    const FileOwner owner = _section->owner().key();
    // Only the name is set. With setParentId left alone, the absent parentId does not ask for a
    // move to the top level.
    const ProjectFolderUpdate update { .folderId = folder.id, .name = *name };
    send([writes, owner, update]() -> QCoro::Task<> {
        co_await writes->updateProjectFolder(owner, update);
    });
}

void FileBrowserActions::moveFolder(const ProjectFolder &folder)
{
    if (!_section || !_section->listing())
        return;
    const std::optional<QString> choice = FolderPickerDialog::ask(
        _section, folder.parentId, folder.id, _section->listing()->folders);
    // Choosing the present parent ends quietly, where moveFile shows a warning. A top-level folder
    // with the choice "" is such a case.
    if (!choice || !_section || sameFolder(folder.parentId, *choice))
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    const auto writes = _scope.notifier(projectFileWritesProvider);
    const FileOwner owner = _section->owner().key();
    // As in moveFile, the flag lets an absent parentId mean the top level.
    const ProjectFolderUpdate update {
        .folderId = folder.id, .parentId = folderOfChoice(*choice), .setParentId = true
    };
    // Noted before the request, while the path still describes the old place. It is true for the
    // open folder and for those on the way to it, whose move would leave the displayed path out of
    // date.
    const bool onPath = _section->path().ids.contains(folder.id);
    send([writes, owner,
             update]() -> QCoro::Task<> { co_await writes->updateProjectFolder(owner, update); },
        texts::folderMoved(l10n),
        [this, onPath] {
            // The section is used without a test because send checks both this object and the
            // section right before it calls this.
            if (onPath)
                _section->returnToStart();
        });
}

void FileBrowserActions::setFolderClientVisibility(const ProjectFolder &folder, bool visible)
{
    if (!_section)
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    const auto writes = _scope.notifier(projectFileWritesProvider);
    const FileOwner owner = _section->owner().key();
    // A single update of the folder itself; the files in it are not updated one by one from here.
    const ProjectFolderUpdate update { .folderId = folder.id, .clientVisible = visible };
    send([writes, owner,
             update]() -> QCoro::Task<> { co_await writes->updateProjectFolder(owner, update); },
        visible ? texts::sharedInClientPortal(l10n) : texts::hiddenFromClientPortal(l10n));
}

void FileBrowserActions::deleteFolder(const ProjectFolder &folder)
{
    if (!_section)
        return;
    const AppLocalizations l10n = AppLocalizations::of(_section);
    ConfirmationDialog::askThen(_section, texts::deleteFolder(l10n),
        texts::deleteFolderConfirmation(l10n, folder.name),
        ConfirmationDialog::deleteOptions(_section), [this, folder, l10n] {
            const auto writes = _scope.notifier(projectFileWritesProvider);
            const FileOwner owner = _section->owner().key();
            // Compared once the user has confirmed, so it reflects the folder open then. At the
            // top level the current id is absent and equals no folder's id, so the view stays
            // where it is.
            const bool onScreen = _section->path().currentFolderId == folder.id;
            send(
                [writes, owner, id = folder.id]() -> QCoro::Task<> {
                    co_await writes->deleteProjectFolder(owner, id);
                },
                texts::folderDeleted(l10n),
                [this, onScreen] {
                    // Runs only after a successful deletion: a failed one leaves the user in the
                    // folder, which still exists.
                    if (onScreen)
                        _section->returnToStart();
                });
        });
}
