#include "core/utils/file_download_helper.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace filedownload {
namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 name devices on Windows, whatever follows
// the first dot.
bool isDeviceName(const QString &name)
{
    static const QRegularExpression device(
        u"^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"_s, QRegularExpression::CaseInsensitiveOption);
    return device.match(name.section(u'.', 0, 0).trimmed()).hasMatch();
}

} // namespace
} // namespace filedownload

FileDownloadHelper::FileDownloadHelper(QString folder, SaveLocationChooser chooser)
    : _folder(std::move(folder))
    , _chooser(std::move(chooser))
{ }

QString FileDownloadHelper::plainFileName(const QString &fileName)
{
    // Folders in the name become part of it ("quote_2026/07.pdf" is "quote_2026_07.pdf"), so the
    // copy lands where it is written and keeps its prefix; "." and ".." lead nowhere.
    QStringList parts;
    for (const QString &part : fileName.split(QRegularExpression(u"[/\\\\]"_s))) {
        if (!part.isEmpty() && part != u"."_s && part != u".."_s)
            parts.append(part);
    }
    QString name = parts.join(u'_');
    // Control characters and those Windows keeps for itself.
    name.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || QStringView(u"<>:\"|?*").contains(c);
    });
    // Windows drops trailing dots and blanks, so "x.pdf. " would be another file than named.
    while (!name.isEmpty() && (name.back() == u'.' || name.back().isSpace()))
        name.chop(1);
    name = name.trimmed();
    if (name.isEmpty() || filedownload::isDeviceName(name))
        return u"file"_s;
    return name;
}

std::optional<QString> FileDownloadHelper::deliverBytes(
    const QByteArray &bytes, const QString &fileName)
{
    if (!QDir().mkpath(_folder))
        throw std::runtime_error("cannot create " + _folder.toStdString());
    QFile::setPermissions(_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString name = plainFileName(fileName);
    filedownload::writeFile(QDir(_folder).filePath(name), bytes);
    const std::optional<QString> target = _chooser(name);
    if (!target || target->isEmpty())
        return std::nullopt;
    filedownload::writeFile(*target, bytes);
    return target;
}

FileDownloadHelper::SaveLocationChooser FileDownloadHelper::saveAsDialog()
{
    return [](const QString &suggestedName) -> std::optional<QString> {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        const QString chosen = QFileDialog::getSaveFileName(
            nullptr, QString(), QDir(folder).filePath(suggestedName));
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    };
}
