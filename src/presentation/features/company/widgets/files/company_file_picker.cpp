/*
 * Picks one file through a replaceable function, then answers for its size and content from the
 * bytes when the picker supplied them and from the path otherwise, as happens with the system
 * picker, which fills in name and path alone.
 */
#include "presentation/features/company/widgets/files/company_file_picker.h"

#include <QFileDialog>
#include <QFileInfo>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

QString dialogFilter(const CompanyFilePickFilter &filter)
{
    // The image choice wins and `extensions` then goes unread; without it, `pdf` and `docx` give
    // `Files (*.pdf *.docx)`.
    if (filter.images)
        return u"Images (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.heic)"_s;
    QStringList patterns;
    for (const QString &extension : filter.extensions)
        patterns.append(u"*."_s + extension);
    return u"Files ("_s + patterns.join(u' ') + u')';
}

} // namespace

CompanyFilePicker systemCompanyFilePicker()
{
    return [](QWidget *context, CompanyFilePickFilter filter) -> std::optional<PickedCompanyFile> {
        const QString path
            = QFileDialog::getOpenFileName(context, QString(), QString(), dialogFilter(filter));
        if (path.isEmpty())
            return std::nullopt;
        return PickedCompanyFile { .name = QFileInfo(path).fileName(), .bytes = {}, .path = path };
    };
}

qint64 pickedFileSize(const PickedCompanyFile &file)
{
    return file.bytes ? file.bytes->size() : QFileInfo(file.path).size();
}

// Takes `file` by value because the coroutine can suspend during the read and outlive the caller's
// object.
QCoro::Task<std::optional<QByteArray>> pickedFileContent(
    PickedCompanyFile file, FileReadProgress onProgress)
{
    if (file.bytes)
        co_return file.bytes;
    if (file.path.isEmpty())
        co_return std::nullopt;
    co_return co_await readFileInBackground(file.path, std::move(onProgress));
}
