/*
 * Loads font files into numbered slots and assembles them into a PdfTheme of sans, serif and mono
 * faces. loadTheme fills the empty slots through loadTtf, groups each run of four with familyAt,
 * and appends the script fonts as fallbacks for missing characters. A font that cannot be loaded
 * leaves its slot empty instead of stopping the theme, and another loaded face takes its place.
 * Without a regular sans face, the whole theme comes from the built-in families.
 */
#include "core/utils/pdf_fonts.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QtEndian>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Offsets within a family's run of slots. Slot i is loaded from kAssets entry i, so the assets
// must follow this same order.
enum Slot { regular, bold, italic, boldItalic };

constexpr std::size_t kFacesPerFamily = 4;
// Slots 0 to 11 hold sans, serif and mono, four each; the script faces start at 12.
constexpr std::size_t kScriptFaces = 3 * kFacesPerFamily;

// Characters a face lacks are drawn from the script faces, in this order, before the system's.
void fallBackToScripts(PdfFaces &faces, const QStringList &scripts)
{
    for (QFont *font : { &faces.base, &faces.bold, &faces.italic, &faces.boldItalic }) {
        // setFamilies replaces the whole list, so the face's own family has to lead it.
        QStringList families { font->family() };
        families.append(scripts);
        font->setFamilies(families);
    }
}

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
    // loadTtf catches this exception and leaves the slot empty.
    if (id < 0 || families.isEmpty())
        throw std::runtime_error("the font data could not be registered");
    // A QFont made from a family name alone asks for the normal weight and upright style; the raw
    // font supplies the real ones from the same bytes.
    const QRawFont raw(bytes, 12);
    QFont font(families.first());
    font.setWeight(raw.isValid() ? static_cast<QFont::Weight>(raw.weight()) : QFont::Normal);
    font.setStyle(raw.isValid() ? raw.style() : QFont::StyleNormal);
    return font;
}

} // namespace

namespace {

PdfFaces builtInFaces(const QString &family)
{
    QFont base(family);
    QFont bold = base;
    bold.setBold(true);
    QFont italic = base;
    italic.setItalic(true);
    QFont boldItalic = bold;
    boldItalic.setItalic(true);
    return { base, bold, italic, boldItalic };
}

} // namespace

const PdfFaces &PdfTheme::faces(PdfFamily family) const
{
    // The theme is itself the set of sans faces, so it answers for the remaining family. The
    // reference lasts only as long as the theme.
    return family == PdfFamily::serif ? serif : family == PdfFamily::mono ? mono : *this;
}

PdfTheme PdfTheme::builtIn()
{
    PdfTheme theme;
    // The cast assigns just the inherited sans faces and leaves serif and mono alone.
    static_cast<PdfFaces &>(theme) = builtInFaces(u"Helvetica"_s);
    theme.serif = builtInFaces(u"Times"_s);
    theme.mono = builtInFaces(u"Courier"_s);
    return theme;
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

std::optional<PdfFaces> PdfFonts::familyAt(std::size_t first) const
{
    // The regular face is required, because the other three fall back to it.
    const auto &base = _slots.at(first + regular);
    if (!base)
        return std::nullopt;
    const auto &boldFace = _slots.at(first + bold);
    const auto &italicFace = _slots.at(first + italic);
    const auto &boldItalicFace = _slots.at(first + boldItalic);
    // A missing bold italic takes the italic face first, then the bold, then the regular.
    return PdfFaces { *base, boldFace.value_or(*base), italicFace.value_or(*base),
        boldItalicFace   ? *boldItalicFace
            : italicFace ? *italicFace
            : boldFace   ? *boldFace
                         : *base };
}

PdfTheme PdfFonts::loadTheme()
{
    // Filled slots are kept between calls, while a slot whose load failed is tried again on the
    // next call.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots.at(i))
            _slots.at(i) = loadTtf(QString::fromLatin1(kAssets.at(i)));
    }
    const std::optional<PdfFaces> sans = familyAt(0);
    // Applies even when serif or mono faces did load.
    if (!sans)
        return PdfTheme::builtIn();
    PdfTheme theme;
    static_cast<PdfFaces &>(theme) = *sans;
    theme.serif = familyAt(kFacesPerFamily).value_or(*sans);
    theme.mono = familyAt(2 * kFacesPerFamily).value_or(*sans);
    // The bold script faces share their family with the regular ones.
    QStringList scripts;
    // Script families keep the slot order, which decides which one is tried first for a missing
    // character.
    for (std::size_t i = kScriptFaces; i < _slots.size(); ++i) {
        if (_slots.at(i) && !scripts.contains(_slots.at(i)->family()))
            scripts.append(_slots.at(i)->family());
    }
    // Runs after the substitutions above, so faces borrowed from the sans get the script fallbacks
    // too.
    for (PdfFaces *faces : { static_cast<PdfFaces *>(&theme), &theme.serif, &theme.mono })
        fallBackToScripts(*faces, scripts);
    return theme;
}

std::optional<QFont> PdfFonts::loadTtf(const QString &path)
{
    try {
        const QByteArray bytes = _loader(path);
        // Guards the four-byte read of the tag below.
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
        // Covers failures of the loader as well as of the registration, so one bad asset costs
        // only its own slot.
        qDebug().noquote() << u"PdfFonts: failed to load "_s + path + u": "_s
                + QString::fromUtf8(failure.what());
        return std::nullopt;
    }
}
