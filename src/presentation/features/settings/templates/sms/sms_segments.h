#pragma once

#include <QString>

/// How a text message is split for sending. A text wholly in the GSM 7-bit alphabet fits 160
/// characters in one message and 153 in each part of a longer one, a character of the
/// alphabet's extension table (such as "€" or "{") taking two; any other text is sent as
/// UTF-16, 70 units in one message and 67 in each part, a character outside the basic plane
/// (such as an emoji) taking two.
struct SmsLength {
    enum class Alphabet { Gsm7, Unicode };

    Alphabet alphabet = Alphabet::Gsm7;
    /// The text's length in the units its alphabet is counted in.
    int units = 0;
    int segments = 0;

    /// What one message holds in the text's alphabet: 160 or 70.
    [[nodiscard]] int singleLimit() const;
    [[nodiscard]] bool isSplit() const { return segments > 1; }

    static SmsLength of(const QString &text);
};
