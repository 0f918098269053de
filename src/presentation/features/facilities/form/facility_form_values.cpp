/*
 * Turns what the facility form and its cards hold as text into usable values: a code suggested
 * from a name, a colour from hex digits, and request fields with blanks dropped. The functions
 * share no state, and input they cannot use gives an empty code, grey or none.
 */
#include "presentation/features/facilities/form/facility_form_values.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kMaxCodeLength = 20;
constexpr QRgb kUnreadableColor = 0xFF9E9E9E;

std::optional<QString> trimmedTextOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

} // namespace

QString codeFromName(const QString &name)
{
    QString code;
    for (const QChar c : name.toUpper()) {
        // Accented letters and signs are dropped, not replaced: "São Paulo 2" gives "SOPAULO2".
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            code += c;
        if (code.size() == kMaxCodeLength)
            break;
    }
    return code;
}

QColor parseColor(const QString &text)
{
    QString hex = text.startsWith(u'#') ? text.mid(1) : text;
    // Six digits carry no alpha, so without FF in front "1E88E5" would read as fully transparent.
    if (hex.size() == 6)
        hex.prepend(u"FF"_s);
    bool read = false;
    const uint argb = hex.size() <= 8 && !hex.isEmpty() ? hex.toUInt(&read, 16) : 0;
    return QColor::fromRgba(read ? argb : kUnreadableColor);
}

FacilityRequestFields facilityRequestFrom(const FacilityFormValues &values)
{
    // The name alone is sent even when blank, as an empty string.
    return {
        .name = values.name.trimmed(),
        .code = trimmedTextOrNone(values.code),
        .address = trimmedTextOrNone(values.address),
        .addressLine2 = trimmedTextOrNone(values.addressLine2),
        .city = trimmedTextOrNone(values.city),
        .state = trimmedTextOrNone(values.state),
        .postalCode = trimmedTextOrNone(values.postalCode),
        .country = trimmedTextOrNone(values.country),
        .latitude = values.latitude,
        .longitude = values.longitude,
        .isMain = values.isMain,
        .isActive = values.isActive,
    };
}
