#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

/// A file gathered on the project form, held whole until the project is saved.
struct LocalFile {
    QByteArray bytes;
    QString name;

    bool operator==(const LocalFile &) const = default;
};

/// A folder gathered on the project form; created on the backend after the save.
struct LocalFolder {
    QString id;
    QString name;
    std::optional<QString> parentId;
    QList<LocalFile> files;
    QList<LocalFolder> children;

    [[nodiscard]] LocalFolder withChildren(QList<LocalFolder> children) const;
    [[nodiscard]] LocalFolder withFiles(QList<LocalFile> files) const;
    bool operator==(const LocalFolder &) const = default;
};

inline constexpr int kMaxLocalFiles = 20;

/// The form's files and folders, the open folder and the path from the root to it.
class LocalFileTree {
public:
    [[nodiscard]] const QList<LocalFile> &rootFiles() const { return _files; }
    [[nodiscard]] const QList<LocalFolder> &folders() const { return _folders; }
    [[nodiscard]] const std::optional<QString> &currentFolderId() const { return _current; }
    [[nodiscard]] const QStringList &pathIds() const { return _pathIds; }
    [[nodiscard]] const QStringList &pathNames() const { return _pathNames; }
    [[nodiscard]] bool isEmpty() const { return _files.isEmpty() && _folders.isEmpty(); }

    [[nodiscard]] int totalFiles() const;
    [[nodiscard]] int freeRoom() const { return kMaxLocalFiles - totalFiles(); }
    [[nodiscard]] QList<LocalFile> currentFiles() const;
    [[nodiscard]] QList<LocalFolder> currentSubfolders() const;
    [[nodiscard]] std::optional<LocalFolder> find(const QString &id) const;

    /// Adds a folder named `name` (trimmed) to the open folder; false for a blank name.
    bool createFolder(const QString &name);
    /// Adds files to the open folder up to the room left; answers how many were left out.
    int addFiles(const QList<LocalFile> &files);
    void removeFile(int index);
    /// Removes the folder with all it holds; an open folder inside it gives way to the nearest
    /// folder on the path that still exists.
    void removeFolder(const QString &id);

    /// Opens a folder; the path becomes the one from the root to it.
    void open(const QString &id);
    void openRoot();
    /// Goes back to the crumb at `index` of the path.
    void openCrumb(int index);

private:
    QList<LocalFile> _files;
    QList<LocalFolder> _folders;
    std::optional<QString> _current;
    QStringList _pathIds;
    QStringList _pathNames;
    int _counter = 0;
};

int countFilesInFolder(const LocalFolder &folder);

/// How a file's type is shown: an icon, a colour (none: the theme's muted text) and whether it
/// gets a picture thumbnail.
struct LocalFileLook {
    QString icon;
    std::optional<std::uint32_t> color;
    bool image = false;
};
LocalFileLook localFileLook(const QString &name);
