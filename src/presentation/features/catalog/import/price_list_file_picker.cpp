/*
 * Offers the two sets of file extensions and a picker that turns them into a dialog filter and
 * returns the chosen file's name and bytes.
 */
#include "presentation/features/catalog/import/price_list_file_picker.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

const QSet<QString> &csvExtensions()
{
    // Built once, on the first call, then shared by reference; copy it before adding to it.
    static const QSet<QString> extensions { u"csv"_s, u"txt"_s };
    return extensions;
}

const QSet<QString> &documentExtensions()
{
    static const QSet<QString> extensions { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s };
    return extensions;
}

PriceListFilePicker desktopPriceListPicker()
{
    return [](QWidget *context, const QSet<QString> &extensions) -> std::optional<DroppedFile> {
        QStringList patterns;
        for (const QString &extension : extensions)
            patterns << u"*."_s + extension << u"*."_s + extension.toUpper();
        // A QSet has no fixed order, so sorting keeps the filter stable: csv and txt give "(*.CSV
        // *.TXT *.csv *.txt)".
        patterns.sort();
        const QString path = QFileDialog::getOpenFileName(
            context, QString(), QString(), u"("_s + patterns.join(u' ') + u')');
        if (path.isEmpty())
            return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("The chosen file cannot be read");
        return DroppedFile { QFileInfo(path).fileName(), file.readAll() };
    };
}
