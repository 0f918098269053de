/*
 * Names a picked logo for storage and tells a picture's type from its leading bytes rather than
 * from its name.
 */
#include "presentation/features/settings/quote_pdf/customizer/pdf_logo_upload.h"

using namespace Qt::StringLiterals;

QString pdfLogoFileName(const std::optional<QString> &companyId, const QString &pickedName)
{
    const qsizetype dot = pickedName.lastIndexOf(u'.');
    // "Logo.Final.PNG" gives "png": only what follows the last dot counts.
    const QString extension = (dot < 0 ? pickedName : pickedName.mid(dot + 1)).toLower();
    return companyId.value_or(u"unknown"_s) + u"-pdf-logo."_s + extension;
}

QByteArray pictureContentType(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "image/png";
    // RIFF also opens other formats, such as WAV, so the tag in bytes 8 to 11 decides.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return "image/webp";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "image/gif";
    return "image/jpeg";
}
