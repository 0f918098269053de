#include "presentation/common/files/file_picker_rules.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

bool pickerHit(const ProjectFile &file, const QString &query)
{
    return file.name.toLower().contains(query) || file.originalName.toLower().contains(query);
}

void collectMatches(const QList<ProjectFolder> &folders, const QString &parentPath,
    const QString &query, QList<PickerMatch> &matches)
{
    for (const ProjectFolder &folder : folders) {
        const QString path
            = parentPath.isEmpty() ? folder.name : parentPath + u" / "_s + folder.name;
        for (const ProjectFile &file : folder.files) {
            if (pickerHit(file, query))
                matches.append({ file, path });
        }
        collectMatches(folder.children, path, query, matches);
    }
}

} // namespace

QString pickerSizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + u" B"_s;
    static const QStringList kUnits { u"KB"_s, u"MB"_s, u"GB"_s };
    double value = double(bytes) / 1024;
    qsizetype unit = 0;
    while (value >= 1024 && unit < kUnits.size() - 1) {
        value /= 1024;
        ++unit;
    }
    return QString::number(value, 'f', 1) + u' ' + kUnits.at(unit);
}

QString pickerFileSize(const ProjectFile &file)
{
    return file.humanSize ? *file.humanSize : pickerSizeText(file.size.value_or(0));
}

QList<PickerMatch> pickerMatches(const ProjectFilesResponse &listing, const QString &query)
{
    const QString wanted = query.trimmed().toLower();
    QList<PickerMatch> matches;
    for (const ProjectFile &file : listing.files) {
        if (pickerHit(file, wanted))
            matches.append({ file, QString() });
    }
    collectMatches(listing.folders, QString(), wanted, matches);
    return matches;
}

std::optional<ProjectFolder> pickerFolder(const QList<ProjectFolder> &folders, const QString &id)
{
    for (const ProjectFolder &folder : folders) {
        if (folder.id == id)
            return folder;
        if (auto inner = pickerFolder(folder.children, id))
            return inner;
    }
    return std::nullopt;
}

qint64 pickedBytes(const QList<ProjectFile> &files)
{
    qint64 total = 0;
    for (const ProjectFile &file : files)
        total += file.size.value_or(0);
    return total;
}
