#pragma once

#include <QRgb>
#include <QStringList>

class QWidget;

namespace testsupport {

/// The contrast ratio of two colours (1 to 21), from their relative luminance.
[[nodiscard]] double contrastRatio(QRgb first, QRgb second);

/// Every visible text of `window` (labels and buttons, the enabled ones) that cannot be read,
/// measured on the window's rendered pixels: each colour the text is written in against the
/// colour painted most behind it must reach 4.5:1, or 3:1 for large text (24 px, or 18.66 px
/// bold, and more). Each entry names the widget, its text and the ratio found. The window's
/// animations are taken to their last frame first: a text is judged as it stands, not halfway
/// through a change of colour.
[[nodiscard]] QStringList unreadableTexts(QWidget *window);

/// The same for the visible, enabled icons of `window` (pictures of at most 48 px in labels,
/// icon views and icon buttons, less those marked with the property "decorative"): the icon's
/// boldest colour against the colour painted most behind it must reach 3:1, the least for a picture
/// that carries meaning.
[[nodiscard]] QStringList unreadableIcons(QWidget *window);

} // namespace testsupport
