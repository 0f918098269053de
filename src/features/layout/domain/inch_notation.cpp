/*
 * Converts between typed lengths and inches as a double. Reading turns the various marks, glyphs
 * and separators into one plain form, splits off the feet and adds up the remaining pieces;
 * writing rounds to eighths and picks a glyph. Metric shops are handed over to ShopUnits, except
 * for typed text that carries a foot or inch mark.
 */
#include "features/layout/domain/inch_notation.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Indexed by the number of eighths; the empty first entry makes a whole inch print without a
// fraction.
const QString kGlyphs[] = { QString(), u"⅛"_s, u"¼"_s, u"⅜"_s, u"½"_s, u"⅝"_s, u"¾"_s, u"⅞"_s };

std::optional<double> decimal(const QString &text)
{
    static const QRegularExpression pattern(u"^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"_s);
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return text.toDouble();
}

std::optional<double> piece(const QString &text)
{
    const QStringList parts = text.split(u'/');
    if (parts.size() == 1)
        return decimal(text);
    if (parts.size() != 2)
        return std::nullopt;
    const auto numerator = decimal(parts[0]);
    const auto denominator = decimal(parts[1]);
    if (!numerator || !denominator)
        return std::nullopt;
    // A zero denominator gives infinity or NaN here, which the final check in parseInches turns
    // into no value.
    return *numerator / *denominator;
}

} // namespace

std::optional<double> parseInches(const QString &input, const ShopUnits &units)
{
    static const QRegularExpression marks(u"['\"′″’”]"_s);
    if (units.metric && !input.contains(marks))
        return ShopUnits::parseMetric(input);
    QString text = input.trimmed();
    text.replace(u"″"_s, u"\""_s)
        .replace(u"′"_s, u"'"_s)
        .replace(u"”"_s, u"\""_s)
        .replace(u"’"_s, u"'"_s);
    // The leading blank separates the fraction from the whole number, so 2½ becomes "2 1/2" and
    // adds up to 2.5.
    const std::pair<const char16_t *, const char16_t *> fractions[]
        = { { u"½", u" 1/2" }, { u"¼", u" 1/4" }, { u"¾", u" 3/4" }, { u"⅛", u" 1/8" },
              { u"⅜", u" 3/8" }, { u"⅝", u" 5/8" }, { u"⅞", u" 7/8" } };
    for (const auto &[glyph, fraction] : fractions)
        text.replace(QString::fromUtf16(glyph), QString::fromUtf16(fraction));
    text.replace(u',', u'.');
    if (text.isEmpty())
        return std::nullopt;
    double feet = 0;
    const qsizetype footMark = text.indexOf(u'\'');
    if (footMark >= 0) {
        const auto value = decimal(text.left(footMark).trimmed());
        if (!value)
            return std::nullopt;
        feet = *value;
        text = text.mid(footMark + 1);
        if (text.contains(u'\''))
            return std::nullopt;
    }
    // A hyphen here only separates, as in 3-1/2. Traced through, 5'-3½" gives 5 feet and the
    // pieces 3 and 1/2, so 60 + 3.5 = 63.5.
    text.remove(u'"').replace(u'-', u' ');
    static const QRegularExpression blanks(u"\\s+"_s);
    double inches = 0;
    for (const QString &part : text.trimmed().split(blanks, Qt::SkipEmptyParts)) {
        const auto value = piece(part);
        if (!value)
            return std::nullopt;
        inches += *value;
    }
    const double length = feet * 12 + inches;
    if (!std::isfinite(length) || !(length > 0))
        return std::nullopt;
    return length;
}

QString formatInches(double inches, bool feet, const ShopUnits &units)
{
    if (units.metric)
        return units.metricLength(inches, feet);
    // The sign is taken off first, since a negative remainder would index before the start of the
    // glyph table.
    if (inches < 0)
        return u"-"_s + formatInches(-inches, feet, units);
    // 15.4 becomes 123 eighths, that is 15 whole and 3 over: 15⅜″, or 1′ 3⅜″ in feet.
    const auto eighths = static_cast<long long>(std::round(inches * 8));
    const QString glyph = kGlyphs[eighths % 8];
    const long long whole = eighths / 8;
    if (!feet || whole < 12)
        return QString::number(whole) + glyph + u"″"_s;
    const long long remainder = whole % 12;
    // The zero inches stay when a fraction follows, so 24.25 reads 2′ 0¼″ while 24 reads 2′.
    if (remainder != 0 || !glyph.isEmpty())
        return QString::number(whole / 12) + u"′ "_s + QString::number(remainder) + glyph + u"″"_s;
    return QString::number(whole / 12) + u"′"_s;
}

} // namespace layout
