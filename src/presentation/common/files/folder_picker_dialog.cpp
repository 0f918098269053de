/*
 * Lets the user pick a destination folder from an indented list. folderPickerEntries() flattens
 * the folder tree into rows, the constructor makes a tile for each below a fixed root tile, and a
 * click goes through choose(), which stores the id and closes the dialog. ask() wraps this in one
 * blocking call.
 */
#include "presentation/common/files/folder_picker_dialog.h"

#include "core/theme/argb.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/files/file_browser_rules.h"

#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPickerIndent = 16;
constexpr int kPickerIndentPerLevel = 24;

} // namespace

// Lists each parent directly before its descendants, with depth growing by one per level.
QList<FolderPickerEntry> folderPickerEntries(
    const QList<ProjectFolder> &folders, const std::optional<QString> &excludedId, int depth)
{
    QList<FolderPickerEntry> entries;
    for (const ProjectFolder &folder : folders) {
        // Skipping the excluded folder also skips its subtree, so a folder being moved cannot be
        // offered itself or its own descendants. Its parent still reports hasChildren, even if
        // this was its only child.
        if (excludedId && folder.id == *excludedId)
            continue;
        entries.append({ .folderId = folder.id,
            .name = folder.name,
            .depth = depth,
            .hasChildren = !folder.children.isEmpty(),
            .color = folder.color });
        entries.append(folderPickerEntries(folder.children, excludedId, depth + 1));
    }
    return entries;
}

FolderPickerDialog::FolderPickerDialog(const std::optional<QString> &currentFolderId,
    const std::optional<QString> &excludedId, const QList<ProjectFolder> &folders, QWidget *parent)
    : ui::Dialog(texts::selectDestinationFolder(AppLocalizations::of(parent)), parent)
{
    setObjectName(u"folderPickerDialog"_s);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *root = new ui::ListTile(texts::moveToRoot(l10n), QString(), list);
    root->setObjectName(u"folderPickerRoot"_s);
    root->setLeadingIcon(u"home"_s);
    root->setSelected(!currentFolderId);
    column->addWidget(root);
    column->addWidget(new ui::Divider(Qt::Horizontal, list));
    // The root is chosen as an empty id, which keeps it distinct from making no choice at all.
    connect(root, &ui::ListTile::clicked, this, [this] { choose(QString()); });
    for (const FolderPickerEntry &entry : folderPickerEntries(folders, excludedId)) {
        auto *tile = new ui::ListTile(entry.name, QString(), list);
        tile->setObjectName(u"folderPickerEntry_"_s + entry.folderId);
        tile->setLeadingIcon(entry.hasChildren ? u"folder"_s : u"folder_open"_s);
        // When there is no current folder this is false for every entry, and the root tile is the
        // selected one.
        tile->setSelected(currentFolderId == entry.folderId);
        // An entry at depth 2 is indented by 16 + 24 * 2 = 64.
        tile->setContentsMargins(kPickerIndent + kPickerIndentPerLevel * entry.depth, 0, 0, 0);
        column->addWidget(tile);
        // The id is copied into the handler because the entries exist only for the duration of
        // this loop.
        connect(tile, &ui::ListTile::clicked, this, [this, id = entry.folderId] { choose(id); });
    }
    column->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The list was created without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(list);
    contentLayout()->addWidget(scroll);
    addAction(texts::cancel(l10n), ActionRole::Secondary)->setObjectName(u"folderPickerCancel"_s);
}

void FolderPickerDialog::choose(const QString &folderId)
{
    // The choice is stored before accept() ends the exec() loop in ask(), which reads it right
    // afterwards.
    _choice = folderId;
    accept();
}

std::optional<QString> FolderPickerDialog::ask(QWidget *context,
    const std::optional<QString> &currentFolderId, const std::optional<QString> &excludedId,
    const QList<ProjectFolder> &folders)
{
    FolderPickerDialog dialog(currentFolderId, excludedId, folders, context);
    dialog.exec();
    return dialog.choice();
}
