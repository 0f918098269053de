#pragma once

#include <QJsonArray>

#include <functional>

class QColor;
class QJsonObject;
class QRect;
class QWidget;

/// What the probes that show widgets on the test's X server share.
namespace probescreen {

/// The one colour of the window the probes show their popups over.
QColor windowColour();
/// Returns once the window system shows `widget`'s window.
void waitExposed(QWidget &widget);
/// Paints what is pending and returns once the server has drawn it.
void settle();
/// `rect` as [x, y, width, height].
QJsonArray jsonRect(const QRect &rect);
/// Prints `line` as one line of JSON, at once.
void say(const QJsonObject &line);
/// Runs `each` for every line read from the standard input, and quits once the input ends.
void onEachInputLine(std::function<void()> each);

} // namespace probescreen
