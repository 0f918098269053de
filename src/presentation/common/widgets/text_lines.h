#pragma once

#include <QStringList>

class QFont;

/// The lines of a text wrapped to `width`, at most `maxLines`: a word longer than a line
/// is broken inside it, and the last line is cut with an ellipsis when text remains or it is
/// still too wide.
[[nodiscard]] QStringList wrappedTextLines(
    const QString &text, const QFont &font, qreal width, int maxLines);
