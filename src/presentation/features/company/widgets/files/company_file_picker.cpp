#include "presentation/features/company/widgets/files/company_file_picker.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString dialogFilter(const CompanyFilePickFilter &filter)
{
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

std::optional<QByteArray> pickedFileContent(const PickedCompanyFile &file)
{
    if (file.bytes)
        return file.bytes;
    if (file.path.isEmpty())
        return std::nullopt;
    QFile disk(file.path);
    if (!disk.open(QIODevice::ReadOnly))
        return std::nullopt;
    return disk.readAll();
}
