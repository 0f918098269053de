#pragma once

#include <QtGlobal>

/// A part of a text: `length` characters from `start`.
struct TextRun {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const TextRun &) const = default;
};
