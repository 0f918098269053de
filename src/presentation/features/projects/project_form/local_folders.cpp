/*
 * Keeps files and folders in memory as nested values, with one folder open at a time for listing,
 * adding and removing. Folders hold no links to each other: a lookup walks down from the root by
 * id, and a change writes the altered folder back through its ancestors. The open folder is an id
 * in _current, beside its path in _pathIds and _pathNames; the methods that move it set all three
 * together, so the last path id equals _current and the root has no id and an empty path.
 */
#include "presentation/features/projects/project_form/local_folders.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using FolderUpdate = std::function<LocalFolder(const LocalFolder &)>;

// Searches depth first. The pointer leads into the list passed in, so use or copy the result
// before that list changes.
const LocalFolder *findIn(const QList<LocalFolder> &folders, const QString &id)
{
    for (const LocalFolder &folder : folders) {
        if (folder.id == id)
            return &folder;
        if (const LocalFolder *found = findIn(folder.children, id))
            return found;
    }
    return nullptr;
}

/// Replaces the folder with `id` by `update` of it, and the folders on the way by copies.
bool updateIn(QList<LocalFolder> &folders, const QString &id, const FolderUpdate &update)
{
    for (LocalFolder &folder : folders) {
        if (folder.id == id) {
            folder = update(folder);
            return true;
        }
        // The recursion works on a copy of the children, which is put back only when the id was
        // found below; other branches stay as they were.
        QList<LocalFolder> children = folder.children;
        if (updateIn(children, id, update)) {
            folder = folder.withChildren(std::move(children));
            return true;
        }
    }
    return false;
}

// Leaves out the matching folder together with its whole subtree and rebuilds the remaining
// folders around the gap. An unknown id gives back an equal tree.
QList<LocalFolder> withoutFolder(const QList<LocalFolder> &folders, const QString &id)
{
    QList<LocalFolder> kept;
    for (const LocalFolder &folder : folders) {
        if (folder.id != id)
            kept.append(folder.withChildren(withoutFolder(folder.children, id)));
    }
    return kept;
}

/// The ids and names from the root down to the folder with `id`; false when absent.
bool pathTo(
    const QList<LocalFolder> &folders, const QString &id, QStringList &ids, QStringList &names)
{
    for (const LocalFolder &folder : folders) {
        // Each folder joins the path before its children are searched and leaves it when they
        // fail, so on success the lists hold just the ancestors and the folder itself.
        ids.append(folder.id);
        names.append(folder.name);
        if (folder.id == id || pathTo(folder.children, id, ids, names))
            return true;
        ids.removeLast();
        names.removeLast();
    }
    return false;
}

} // namespace

LocalFolder LocalFolder::withChildren(QList<LocalFolder> newChildren) const
{
    LocalFolder copy = *this;
    copy.children = std::move(newChildren);
    return copy;
}

LocalFolder LocalFolder::withFiles(QList<LocalFile> newFiles) const
{
    LocalFolder copy = *this;
    copy.files = std::move(newFiles);
    return copy;
}

int countFilesInFolder(const LocalFolder &folder)
{
    int count = int(folder.files.size());
    for (const LocalFolder &child : folder.children)
        count += countFilesInFolder(child);
    return count;
}

int LocalFileTree::totalFiles() const
{
    int count = int(_files.size());
    for (const LocalFolder &folder : _folders)
        count += countFilesInFolder(folder);
    return count;
}

std::optional<LocalFolder> LocalFileTree::find(const QString &id) const
{
    const LocalFolder *found = findIn(_folders, id);
    return found ? std::optional(*found) : std::nullopt;
}

QList<LocalFile> LocalFileTree::currentFiles() const
{
    if (!_current)
        return _files;
    const LocalFolder *folder = findIn(_folders, *_current);
    return folder ? folder->files : QList<LocalFile>();
}

QList<LocalFolder> LocalFileTree::currentSubfolders() const
{
    if (!_current)
        return _folders;
    const LocalFolder *folder = findIn(_folders, *_current);
    return folder ? folder->children : QList<LocalFolder>();
}

bool LocalFileTree::createFolder(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    // The counter only goes up, so an id is not reused after a removal: with local_folder_0 and
    // local_folder_1 made and the second removed, the next is local_folder_2.
    const LocalFolder folder { .id = u"local_folder_"_s + QString::number(_counter++),
        .name = trimmed,
        .parentId = _current };
    if (!_current) {
        _folders.append(folder);
        return true;
    }
    updateIn(_folders, *_current, [&folder](const LocalFolder &open) {
        QList<LocalFolder> children = open.children;
        children.append(folder);
        return open.withChildren(std::move(children));
    });
    return true;
}

int LocalFileTree::addFiles(const QList<LocalFile> &files)
{
    // The limit counts the whole tree, not the open folder. With 18 files held and 5 offered, room
    // is 2, the first 2 are taken and 3 is returned.
    const int room = std::max(0, freeRoom());
    const QList<LocalFile> taken = files.mid(0, room);
    if (!taken.isEmpty()) {
        if (!_current) {
            _files.append(taken);
        } else {
            updateIn(_folders, *_current,
                [&taken](const LocalFolder &open) { return open.withFiles(open.files + taken); });
        }
    }
    return int(files.size() - taken.size());
}

// The index counts within currentFiles(), so it belongs to the folder open now; one out of range
// changes nothing.
void LocalFileTree::removeFile(int index)
{
    if (!_current) {
        if (index >= 0 && index < _files.size())
            _files.removeAt(index);
        return;
    }
    updateIn(_folders, *_current, [index](const LocalFolder &open) {
        QList<LocalFile> files = open.files;
        if (index >= 0 && index < files.size())
            files.removeAt(index);
        return open.withFiles(std::move(files));
    });
}

void LocalFileTree::removeFolder(const QString &id)
{
    _folders = withoutFolder(_folders, id);
    // Only a folder on the open path moves the user. With path a, b, c, removing b gives at = 1,
    // leaving path a with a open; removing a leaves the root open.
    const qsizetype at = _pathIds.indexOf(id);
    if (at < 0)
        return;
    _pathIds = _pathIds.mid(0, at);
    _pathNames = _pathNames.mid(0, at);
    _current = _pathIds.isEmpty() ? std::nullopt : std::optional(_pathIds.last());
}

void LocalFileTree::open(const QString &id)
{
    QStringList ids;
    QStringList names;
    // The path is gathered in local lists, so an unknown id leaves the open folder and its path
    // untouched.
    if (!pathTo(_folders, id, ids, names))
        return;
    _pathIds = ids;
    _pathNames = names;
    _current = id;
}

void LocalFileTree::openRoot()
{
    _pathIds.clear();
    _pathNames.clear();
    _current.reset();
}

void LocalFileTree::openCrumb(int index)
{
    if (index < 0 || index >= _pathIds.size())
        return;
    _pathIds = _pathIds.mid(0, index + 1);
    _pathNames = _pathNames.mid(0, index + 1);
    _current = _pathIds.last();
}

LocalFileLook localFileLook(const QString &name)
{
    // The last dot counts: "plan.v2.PDF" gives "pdf". A name without a dot is taken whole, so a
    // file called just "zip" gets the archive icon.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = (dot < 0 ? name : name.mid(dot + 1)).toLower();
    const auto is = [&extension](std::initializer_list<const char16_t *> names) {
        for (const char16_t *candidate : names) {
            if (extension == QStringView(candidate))
                return true;
        }
        return false;
    };
    if (is({ u"pdf" }))
        return { u"picture_as_pdf"_s, 0xFFA63A2B };
    if (is({ u"doc", u"docx" }))
        return { u"description"_s, 0xFF2196F3 };
    if (is({ u"xls", u"xlsx" }))
        return { u"table_chart"_s, 0xFF3B6E4D };
    if (is({ u"jpg", u"jpeg", u"png", u"gif", u"webp" }))
        return { u"image"_s, 0xFF2196F3, true };
    if (is({ u"dwg", u"dxf" }))
        return { u"architecture"_s, 0xFF7B1FA2 };
    if (is({ u"zip", u"rar", u"7z" }))
        return { u"folder_zip"_s, 0xFFFFC107 };
    return { u"insert_drive_file"_s, std::nullopt };
}
