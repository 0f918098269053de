/*
 * Turns a theme into the text of a Qt style sheet. `styleSheet` gathers the theme's colours and
 * sizes in a table of names, writing each colour with `cssColor`, and `filled` puts them into the
 * template. Template and table are tied together by name alone: a placeholder without an entry
 * stays in the text as it is, and an entry without a placeholder has no effect. Nothing is kept
 * between calls, so a changed theme shows only once the sheet is made and set again.
 */
#include "ui/style_sheet.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

// Fills ${name} placeholders, so the template below reads like the style sheet it makes.
QString filled(QString text, const QHash<QString, QString> &values)
{
    // A hash has no fixed order, and none is needed: the values hold no placeholders themselves,
    // and the closing brace is part of the search, so `${primary}` does not match the start of
    // `${primaryHover}`. Each pass replaces every occurrence of its name.
    for (auto it = values.begin(); it != values.end(); ++it)
        text.replace(u"${"_s + it.key() + u'}', it.value());
    return text;
}

// Only `${name}` is replaced, so the braces of the rules need no escaping. A focused field's
// border grows from 1 to 2 pixels while its padding shrinks from 6 and 10 to 5 and 9; the sums
// stay 7 and 11, so the text does not shift. Keep those numbers in step. `ui--DataTable` is how a
// Qt style sheet writes the class `ui::DataTable`. The `tone` selector reads a property of the
// label, and Qt does not apply the rule again by itself when that property changes later.
const char *const kTemplate = R"(
QToolTip { background: ${tooltipBg}; color: ${tooltipFg}; border: none;
    border-radius: ${tooltipRadius}px; padding: 4px 8px; font-size: 12px; }
QMenu { background: ${menuBg}; color: ${onSurface}; border: 1px solid ${menuBorder};
    border-radius: ${menuRadius}px; padding: ${menuPadding}px 0px; }
QMenu::item { padding: 10px 16px; background: transparent; }
QMenu::item:selected { background: ${hover}; }
QMenu::item:disabled { color: ${disabledText}; }
QMenu::separator { height: 1px; background: ${outlineVariant}; margin: 8px 0px; }
QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox {
    background: ${fieldBg}; color: ${onSurface}; border: 1px solid ${outline};
    border-radius: ${fieldRadius}px; padding: 6px 10px;
    selection-background-color: ${primary}; selection-color: ${onPrimary}; }
QLineEdit:hover, QPlainTextEdit:hover, QTextEdit:hover, QAbstractSpinBox:hover,
QComboBox:hover { border-color: ${onSurface}; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus,
QComboBox:focus { border: 2px solid ${primary}; padding: 5px 9px; }
QLineEdit:disabled, QPlainTextEdit:disabled, QTextEdit:disabled, QAbstractSpinBox:disabled,
QComboBox:disabled { color: ${disabledText}; border-color: ${disabledBorder}; }
QComboBox::drop-down { border: none; width: 24px; }
QComboBox QAbstractItemView { background: ${menuBg}; color: ${onSurface};
    border: 1px solid ${menuBorder}; selection-background-color: ${secondaryContainer};
    selection-color: ${onSecondaryContainer}; outline: 0px; }
QPushButton { background: ${primary}; color: ${onPrimary}; border: none;
    border-radius: ${buttonRadius}px; padding: 8px 24px; min-height: 24px; }
QPushButton:hover { background: ${primaryHover}; }
QPushButton:focus { border: 2px solid ${secondary}; }
QPushButton:disabled { background: ${disabledContainer}; color: ${disabledText}; }
QToolButton { background: transparent; color: ${onSurfaceVariant}; border: none;
    border-radius: 4px; padding: 4px; }
QToolButton:hover { background: ${hover}; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 0px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0px; }
QScrollBar::handle { background: ${scrollHandle}; border-radius: 4px; min-height: 24px;
    min-width: 24px; margin: 2px; }
QScrollBar::handle:hover { background: ${outline}; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QHeaderView { background: transparent; }
QHeaderView::section { background: ${headingBg}; color: ${onSurfaceVariant}; border: none;
    border-bottom: 1px solid ${outlineVariant}; padding: 0px 16px; font-weight: 600;
    min-height: ${headingHeight}px; }
QHeaderView::section:hover { background: ${headingHover}; }
QTableView, QTreeView, QListView { background: ${surface}; color: ${onSurface};
    border: none; gridline-color: ${outlineVariant}; outline: 0px;
    selection-background-color: ${secondaryContainer}; selection-color: ${onSecondaryContainer};
    alternate-background-color: ${surfaceContainerLow}; }
ui--DataTable::item { padding: 0px 16px; border-bottom: 1px solid ${outlineVariant}; }
ui--DataTable::item:hover { background: ${hover}; }
QCalendarWidget QWidget#qt_calendar_navigationbar { background: ${surface}; }
QCalendarWidget QToolButton { color: ${onSurface}; font-weight: 600; }
QCalendarWidget QAbstractItemView:enabled { background: ${surface}; color: ${onSurface};
    selection-background-color: ${primary}; selection-color: ${onPrimary}; }
QCalendarWidget QAbstractItemView:disabled { color: ${disabledText}; }
QCheckBox, QRadioButton, QLabel { color: ${onSurface}; background: transparent; }
QLabel[tone="muted"] { color: ${onSurfaceVariant}; }
QProgressBar { background: ${secondaryContainer}; border: none; border-radius: 2px;
    max-height: 4px; text-align: center; color: transparent; }
QProgressBar::chunk { background: ${primary}; border-radius: 2px; }
QAbstractScrollArea { background: transparent; }
)";

} // namespace

QString styleSheet(const Theme &theme)
{
    const ColorScheme &c = theme.colors;
    const ComponentThemes &k = theme.components;
    // Sizes go in as bare numbers because the template adds `px`. Optional component colours fall
    // back to the scheme's. A field that is not filled gets a transparent background, whatever its
    // `fill` says. The heading height goes in less 2, so 56 becomes 54. `primaryHover` is mixed
    // here into one opaque colour, so nothing behind the button shows through: a channel of 0.4 in
    // `primary` and 1.0 in `onPrimary` gives 0.368 + 0.08 = 0.448. The two shares add up to 1,
    // which keeps each channel in range.
    const QHash<QString, QString> values {
        { u"tooltipBg"_s, cssColor(k.tooltip.background.value_or(c.inverseSurface)) },
        { u"tooltipFg"_s, cssColor(k.tooltip.foreground.value_or(c.onInverseSurface)) },
        { u"tooltipRadius"_s, QString::number(k.tooltip.radius) },
        { u"menuBg"_s, cssColor(k.menu.background.value_or(c.surfaceContainer)) },
        { u"menuBorder"_s, cssColor(k.menu.border.value_or(c.outlineVariant)) },
        { u"menuRadius"_s, QString::number(k.menu.radius) },
        { u"menuPadding"_s, QString::number(k.menu.verticalPadding) },
        { u"fieldBg"_s,
            cssColor(k.input.filled ? k.input.fill.value_or(c.surfaceContainerHighest)
                                    : QColor(Qt::transparent)) },
        { u"fieldRadius"_s, QString::number(k.input.radius) },
        { u"buttonRadius"_s, QString::number(k.buttons.filled.radius) },
        { u"headingBg"_s, cssColor(k.dataTable.headingBackground.value_or(c.surfaceContainer)) },
        { u"headingHover"_s, cssColor(c.surfaceContainerHigh) },
        { u"headingHeight"_s, QString::number(k.dataTable.headingHeight - 2) },
        { u"hover"_s, cssColor(withAlpha(c.onSurface, kHoverOpacity)) },
        { u"primaryHover"_s,
            cssColor(QColor::fromRgbF(c.primary.redF() * 0.92f + c.onPrimary.redF() * 0.08f,
                c.primary.greenF() * 0.92f + c.onPrimary.greenF() * 0.08f,
                c.primary.blueF() * 0.92f + c.onPrimary.blueF() * 0.08f)) },
        { u"disabledText"_s, cssColor(withAlpha(c.onSurface, kDisabledContentOpacity)) },
        { u"disabledBorder"_s, cssColor(withAlpha(c.onSurface, kDisabledContainerOpacity)) },
        { u"disabledContainer"_s, cssColor(withAlpha(c.onSurface, kDisabledContainerOpacity)) },
        { u"scrollHandle"_s, cssColor(withAlpha(c.onSurfaceVariant, 0.4)) },
        { u"primary"_s, cssColor(c.primary) },
        { u"onPrimary"_s, cssColor(c.onPrimary) },
        { u"secondary"_s, cssColor(c.secondary) },
        { u"secondaryContainer"_s, cssColor(c.secondaryContainer) },
        { u"onSecondaryContainer"_s, cssColor(c.onSecondaryContainer) },
        { u"surface"_s, cssColor(c.surface) },
        { u"surfaceContainerLow"_s, cssColor(c.surfaceContainerLow) },
        { u"onSurface"_s, cssColor(c.onSurface) },
        { u"onSurfaceVariant"_s, cssColor(c.onSurfaceVariant) },
        { u"outline"_s, cssColor(c.outline) },
        { u"outlineVariant"_s, cssColor(c.outlineVariant) },
    };
    // The template is converted to a fresh string on each call, so the replacements leave the
    // constant untouched.
    return filled(QString::fromUtf8(kTemplate), values);
}

QString cssColor(const QColor &color)
{
    // Each `arg` fills the lowest marker left, so the calls must keep the order red, green, blue,
    // alpha. The channels are whole numbers from 0 to 255, but alpha is a fraction with three
    // decimals: black with alpha 128 gives `rgba(0, 0, 0, 0.502)`. `QString::number` writes a
    // decimal point in every locale, as the style sheet syntax needs; a decimal comma would read
    // as another argument.
    return u"rgba(%1, %2, %3, %4)"_s.arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF(), 'f', 3));
}

} // namespace ui
