/*
 * Supplies a picker that asks for a PDF through the file dialog and reads it whole into memory.
 */
#include "presentation/features/settings/company/forms/company_form_pdf_picker.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

FormPdfPicker makeFormPdfPicker()
{
    return [](QWidget *parent) -> std::optional<PickedFormPdf> {
        const QString path
            = QFileDialog::getOpenFileName(parent, QString(), QString(), u"PDF (*.pdf)"_s);
        if (path.isEmpty())
            return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = file.readAll();
        // An empty file counts as no choice, just like a cancelled dialog.
        if (bytes.isEmpty())
            return std::nullopt;
        // Keeps the name without its folder: "/docs/terms.pdf" becomes "terms.pdf".
        return PickedFormPdf { bytes, QFileInfo(path).fileName() };
    };
}
