#pragma once

#include <QString>

class QLabel;
class QWidget;

/// What the calendar settings cards are made of.
namespace calendarcards {

/// A card's explanation: small muted text that wraps, shown as written.
[[nodiscard]] QLabel *explanation(const QString &text);
/// A row of a title over a subtitle, with `end` (a switch, a choice, a button) at its end.
[[nodiscard]] QWidget *rowWithEnd(const QString &title, const QString &subtitle, QWidget *end);

} // namespace calendarcards
