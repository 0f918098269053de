/*
 * Holds the extensions the import accepts and the desktop chooser that reads the picked files into
 * memory, leaving out those that cannot be opened.
 */
#include "presentation/features/calendar_import/calendar_import_file_picker.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// Built once and shared by reference. The entries are lower case, so an extension must be lowered
// before it is looked up.
const QSet<QString> &calendarImportExtensions()
{
    static const QSet<QString> extensions { u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"pdf"_s };
    return extensions;
}

CalendarImportFilePicker desktopCalendarImportPicker()
{
    return [](QWidget *context) {
        // Cancelling gives no paths, and so an empty list.
        const QStringList paths = QFileDialog::getOpenFileNames(context, QString(), QString(),
            u"Calendars (*.jpg *.jpeg *.png *.webp *.pdf *.JPG *.JPEG *.PNG *.WEBP *.PDF)"_s);
        QList<DroppedFile> files;
        for (const QString &path : paths) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                files.append({ QFileInfo(path).fileName(), file.readAll() });
        }
        return files;
    };
}
