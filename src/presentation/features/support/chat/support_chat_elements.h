#pragma once

#include "l10n/app_localizations.h"

#include <QColor>
#include <QString>

#include <functional>

class QLabel;
class QWidget;
struct SupportChatSession;

namespace ui {
class SurfaceFrame;
struct TextStyle;
} // namespace ui

/// The small elements the support chat's views are made of.
namespace supportchatelements {

/// A plain-text label in the theme's font of `style`, in `color`, wrapping.
QLabel *label(const QString &text, const ui::TextStyle &style, const QColor &color);
/// A label holding the icon `name` of `size` pixels in `color`.
QLabel *iconLabel(const QString &name, const QColor &color, int size);
/// A rounded panel in the surface colour with a 1-unit border in `border`.
ui::SurfaceFrame *card(const QColor &border, QWidget *parent = nullptr);
/// A circle of `radius` in the primary colour at 15 % holding the icon `name` in the primary.
QWidget *avatar(const QString &name, int radius);

} // namespace supportchatelements
