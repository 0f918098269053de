#include "core/utils/pdf_fonts.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QtEndian>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

enum Slot { regular, bold, italic, boldItalic };

bool hasFontSignature(quint32 tag)
{
    return tag == 0x00010000u || tag == 0x4F54544Fu /* OTTO */ || tag == 0x74727565u /* true */
        || tag == 0x74746366u /* ttcf */;
}

// The face as registered, with its own weight and style, so a bold face is never synthesised.
QFont registeredFont(const QByteArray &bytes)
{
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        throw std::runtime_error("the font data could not be registered");
    const QRawFont raw(bytes, 12);
    QFont font(families.first());
    font.setWeight(raw.isValid() ? static_cast<QFont::Weight>(raw.weight()) : QFont::Normal);
    font.setStyle(raw.isValid() ? raw.style() : QFont::StyleNormal);
    return font;
}

} // namespace

PdfTheme PdfTheme::builtIn()
{
    QFont base(u"Helvetica"_s);
    QFont bold = base;
    bold.setBold(true);
    QFont italic = base;
    italic.setItalic(true);
    QFont boldItalic = bold;
    boldItalic.setItalic(true);
    return { base, bold, italic, boldItalic };
}

PdfFonts::PdfFonts(AssetLoader loader)
    : _loader(std::move(loader))
{ }

PdfFonts &PdfFonts::shared()
{
    static PdfFonts fonts;
    return fonts;
}

QByteArray PdfFonts::bundledAsset(const QString &path)
{
    QFile file(u":/"_s + path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("asset not found");
    return file.readAll();
}

PdfTheme PdfFonts::loadTheme()
{
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots.at(i))
            _slots.at(i) = loadTtf(QString::fromLatin1(kAssets.at(i)));
    }
    if (!_slots[regular])
        return PdfTheme::builtIn();
    const QFont &base = *_slots[regular];
    const QFont &boldFace = _slots[bold].value_or(base);
    const QFont &italicFace = _slots[italic].value_or(base);
    const QFont boldItalicFace = _slots[boldItalic] ? *_slots[boldItalic]
        : _slots[italic]                            ? *_slots[italic]
        : _slots[bold]                              ? *_slots[bold]
                                                    : base;
    return { base, boldFace, italicFace, boldItalicFace };
}

std::optional<QFont> PdfFonts::loadTtf(const QString &path)
{
    try {
        const QByteArray bytes = _loader(path);
        if (bytes.size() < 12)
            return std::nullopt;
        const quint32 tag = qFromBigEndian<quint32>(bytes.constData());
        if (hasFontSignature(tag))
            return registeredFont(bytes);
        qDebug().noquote() << u"PdfFonts: %1 is not a font (%2 bytes, tag 0x%3) \u2014 using the "
                              u"built-in font"_s.arg(path)
                                  .arg(bytes.size())
                                  .arg(tag, 0, 16);
        return std::nullopt;
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"PdfFonts: failed to load "_s + path + u": "_s
                + QString::fromUtf8(failure.what());
        return std::nullopt;
    }
}
