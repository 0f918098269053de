/*
 * Measures a text message: it tries the GSM alphabet first, falls back to UTF-16 units when a
 * character does not fit, and derives the number of segments from the length.
 */
#include "presentation/features/settings/templates/sms/sms_segments.h"

namespace {

constexpr int kGsmSingle = 160;
constexpr int kGsmPart = 153;
constexpr int kUnicodeSingle = 70;
constexpr int kUnicodePart = 67;

// The GSM 03.38 default alphabet and its extension table, as Unicode.
constexpr QStringView kGsmBasic
    = u"@£$¥èéùìòÇ\nØø\rÅåΔ_ΦΓΛΩΠΨΣΘΞÆæßÉ !\"#¤%&'()*+,-./0123456789:;<=>?"
      u"¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà";
constexpr QStringView kGsmExtension = u"\f^{}\\[~]|€";

// The GSM length, or -1 when a character is outside the alphabet.
int gsmUnits(const QString &text)
{
    int units = 0;
    for (const QChar c : text) {
        if (kGsmBasic.contains(c))
            units += 1;
        else if (kGsmExtension.contains(c))
            units += 2;
        else
            return -1;
    }
    return units;
}

int smsSegmentsOf(int units, int single, int part)
{
    if (units == 0)
        return 0;
    if (units <= single)
        return 1;
    // Rounds up, so that a part just begun counts whole: 306 GSM units give (306 + 152) / 153 = 2,
    // and 307 give 3.
    return (units + part - 1) / part;
}

} // namespace

int SmsLength::singleLimit() const
{
    return alphabet == Alphabet::Gsm7 ? kGsmSingle : kUnicodeSingle;
}

SmsLength SmsLength::of(const QString &text)
{
    // Zero is a valid GSM length, so an empty text ends here with 0 units and 0 segments.
    if (const int gsm = gsmUnits(text); gsm >= 0)
        return { Alphabet::Gsm7, gsm, smsSegmentsOf(gsm, kGsmSingle, kGsmPart) };
    const auto units = static_cast<int>(text.size());
    return { Alphabet::Unicode, units, smsSegmentsOf(units, kUnicodeSingle, kUnicodePart) };
}
