/*
 * Lets the user choose a list or kit file and returns its raw bytes, leaving the format to the
 * caller.
 */
#include "presentation/features/catalog_quote/widgets/box_list_file_picker.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"

#include <QFile>
#include <QFileDialog>

#include <stdexcept>

using namespace Qt::StringLiterals;

BoxListFilePicker desktopBoxListPicker()
{
    return [](QWidget *context) -> std::optional<QByteArray> {
        // Both cases of each ending are listed, since name filters can be case-sensitive on some
        // systems.
        const QString path = QFileDialog::getOpenFileName(context, QString(), QString(),
            texts::catalogQuoteBoxListFiles(pageTexts(context))
                + u" (*.csv *.tsv *.txt *.kit *.CSV *.TSV *.TXT *.KIT)"_s);
        if (path.isEmpty())
            return std::nullopt;
        // Opened without text mode, so the bytes arrive unchanged.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("The chosen file cannot be read");
        return file.readAll();
    };
}
