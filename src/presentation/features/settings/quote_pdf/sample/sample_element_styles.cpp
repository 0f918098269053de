/*
 * Turns the stored element styles into values ready to draw with. Each getter looks its key up
 * afresh and takes the element's own value where one is set, else the caller's base or the
 * document's setting; text() gathers them into one look, whose font() makes the QFont. The
 * settings are held by reference and must outlive the reader.
 */
#include "presentation/features/settings/quote_pdf/sample/sample_element_styles.h"

#include "presentation/features/settings/quote_pdf/sample/pdf_font_family.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

using namespace Qt::StringLiterals;

QColor samplePageColor(const QString &text)
{
    // Both lengths count because the hash is still in place here: "#1A2B3C" has seven characters
    // and is read as ff1A2B3C, opaque.
    QString digits = text.size() == 6 || text.size() == 7 ? u"ff"_s : QString();
    const qsizetype hash = text.indexOf(u'#');
    digits += hash < 0 ? text : QString(text).remove(hash, 1);
    bool read = false;
    const quint64 value = digits.toULongLong(&read, 16);
    if (!read || digits.isEmpty())
        return argb(fixedcolors::kGrey500);
    return QColor::fromRgba(quint32(value & 0xffffffffu));
}

QFont SampleTextLook::font() const
{
    QFont font(family);
    // QFont takes only pixel sizes above zero: 4.5 rounds to 5, and 0 is raised to 1.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    return font;
}

SampleElementStyles::SampleElementStyles(const QuotePdfSettings &settings)
    : _settings(settings)
{ }

const PdfElementStyle *SampleElementStyles::style(const QString &key) const
{
    return _settings.elementStyles.value(key);
}

std::optional<QString> SampleElementStyles::textOverride(const QString &key) const
{
    const PdfElementStyle *own = style(key);
    return own ? own->textOverride : std::nullopt;
}

bool SampleElementStyles::isVisible(const QString &key) const
{
    const PdfElementStyle *own = style(key);
    // An element without a style of its own is visible.
    return !own || own->visible;
}

QString SampleElementStyles::documentFamily() const
{
    return onScreenFontFamily(_settings.fontFamily);
}

QString SampleElementStyles::family(const QString &key) const
{
    const PdfElementStyle *own = style(key);
    return onScreenFontFamily(own && own->fontFamily ? *own->fontFamily : _settings.fontFamily);
}

qreal SampleElementStyles::fontSize(const QString &key, qreal base) const
{
    const PdfElementStyle *own = style(key);
    // The base comes in points and is halved here, so callers pass it unhalved: 9 gives 4.5.
    return (own && own->fontSize ? *own->fontSize : base) / 2;
}

QColor SampleElementStyles::color(const QString &key, const QColor &base) const
{
    const PdfElementStyle *own = style(key);
    return own && own->fontColor ? samplePageColor(*own->fontColor) : base;
}

int SampleElementStyles::weight(const QString &key, int fallback) const
{
    const PdfElementStyle *own = style(key);
    // isBold has three states: unset keeps the fallback, while a set false makes even a bold text
    // regular.
    if (!own || !own->isBold)
        return fallback;
    return *own->isBold ? QFont::Bold : QFont::Normal;
}

bool SampleElementStyles::italic(const QString &key, bool fallback) const
{
    const PdfElementStyle *own = style(key);
    return own && own->isItalic ? *own->isItalic : fallback;
}

SampleTextLook SampleElementStyles::text(const QString &key, const QColor &baseColor,
    qreal baseSize, int baseWeight, bool baseItalic) const
{
    return { family(key), fontSize(key, baseSize), color(key, baseColor), weight(key, baseWeight),
        italic(key, baseItalic) };
}
