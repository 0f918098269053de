#include "presentation/features/imports/csv/csv_file_picker.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;

CsvFilePicker desktopCsvFilePicker()
{
    return [](QWidget *context) -> std::optional<PlatformFile> {
        const QString path = QFileDialog::getOpenFileName(
            context, QString(), QString(), u"(*.csv *.CSV *.txt *.TXT)"_s);
        if (path.isEmpty())
            return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("The chosen file cannot be read");
        const QByteArray bytes = file.readAll();
        return PlatformFile { QFileInfo(path).fileName(), path, bytes, bytes.size() };
    };
}
