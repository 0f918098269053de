#include "presentation/features/imports/csv/csv_file_picker.h"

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
        // Read from its path as it is imported, a part at a time, never whole.
        const QFileInfo info(path);
        if (!info.isReadable())
            throw std::runtime_error("The chosen file cannot be read");
        return PlatformFile { info.fileName(), path, std::nullopt, info.size() };
    };
}
