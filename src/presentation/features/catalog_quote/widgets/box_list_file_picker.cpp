#include "presentation/features/catalog_quote/widgets/box_list_file_picker.h"

#include <QFile>
#include <QFileDialog>

#include <stdexcept>

using namespace Qt::StringLiterals;

BoxListFilePicker desktopBoxListPicker()
{
    return [](QWidget *context) -> std::optional<QByteArray> {
        const QString path = QFileDialog::getOpenFileName(context, QString(), QString(),
            u"Box lists (*.csv *.tsv *.txt *.kit *.CSV *.TSV *.TXT *.KIT)"_s);
        if (path.isEmpty())
            return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("The chosen file cannot be read");
        return file.readAll();
    };
}
