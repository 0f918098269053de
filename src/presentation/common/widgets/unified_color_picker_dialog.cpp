/*
 * Builds a dialog in which a colour wheel, company swatches and preset swatches all write one
 * hexadecimal text, `_currentHex`. A pick from any of them goes through updateHex, which stores
 * the text, hands the colour to the wheel and has showSelection mark the tiles again. swatchWrap
 * fills each tile list in the order of its hex list, and showSelection pairs the two by index. The
 * caller's function runs when the dialog is accepted, so a cancel drops the pick.
 */
#include "presentation/common/widgets/unified_color_picker_dialog.h"

#include "l10n/texts/common_actions.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/widgets/color_from_hex.h"
#include "presentation/common/widgets/color_swatch_tile.h"
#include "presentation/common/widgets/color_wheel.h"
#include "presentation/common/widgets/flow_layout.h"

#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPickerSwatchSize = 36;

QLabel *pickerSectionLabel(const QString &text)
{
    const ui::Theme &theme = ui::theme();
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme.font(theme.text.titleSmall));
    return label;
}

} // namespace

// The base takes its title before `options` is moved from. `_currentHex` is then read from
// `_options`, so `_options` has to stay declared before it in the class.
UnifiedColorPickerDialog::UnifiedColorPickerDialog(
    const AppLocalizations &l10n, Options options, QWidget *parent)
    : ui::Dialog(options.title.isEmpty() ? texts::selectColorTitle(l10n) : options.title, parent)
    , _options(std::move(options))
    , _currentHex(_options.colorHex)
    , _wheel(new ColorWheel)
{
    setObjectName(u"unifiedColorPicker"_s);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(_wheel, 0, Qt::AlignHCenter);
    connect(_wheel, &ColorWheel::colorPicked, this,
        [this](const QColor &color) { updateHex(wheelColorHex(color)); });

    column->addWidget(pickerSectionLabel(texts::companyColors(l10n)));
    if (_options.companyColors.isEmpty()) {
        const ui::Theme &theme = ui::theme();
        auto *hint = new QLabel(texts::saveAsCompanyColor(l10n));
        hint->setObjectName(u"companyColorsHint"_s);
        hint->setFont(theme.font(theme.text.bodySmall));
        QPalette palette = hint->palette();
        palette.setColor(QPalette::WindowText, theme.colors.onSurfaceVariant);
        hint->setPalette(palette);
        column->addWidget(hint);
    } else {
        QStringList hexes;
        QStringList labels;
        for (const CompanyColor &color : _options.companyColors) {
            hexes.append(color.hex);
            labels.append(color.label);
        }
        column->addWidget(swatchWrap(hexes, labels, _companyTiles));
    }

    column->addWidget(pickerSectionLabel(texts::presetColors(l10n)));
    column->addWidget(
        swatchWrap(presetColors() + _options.extraPresets, QStringList(), _presetTiles));
    column->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    contentLayout()->addWidget(scroll, 1);

    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    addAction(texts::confirm(l10n), ActionRole::Primary, QDialog::Accepted);
    connect(this, &QDialog::accepted, this, [this] {
        if (_options.onColorSelected)
            _options.onColorSelected(_currentHex);
    });
    // Done last, because showSelection marks tiles that must already be in the two lists.
    _wheel->setColor(colorFromHex(_currentHex));
    showSelection();
}

// `parent` must not be null, as its window is asked for at once. open() returns without waiting
// for an answer, so the returned pointer is valid just until the dialog closes.
UnifiedColorPickerDialog *UnifiedColorPickerDialog::show(
    QWidget *parent, const AppLocalizations &l10n, Options options)
{
    auto *dialog = new UnifiedColorPickerDialog(l10n, std::move(options), parent->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

const QStringList &UnifiedColorPickerDialog::presetColors()
{
    static const QStringList presets { u"#586F7D"_s, u"#4A7C59"_s, u"#212121"_s, u"#F5F5F5"_s,
        u"#E0E0E0"_s, u"#BDBDBD"_s, u"#1976D2"_s, u"#D32F2F"_s, u"#388E3C"_s, u"#F57C00"_s,
        u"#7B1FA2"_s, u"#00796B"_s, u"#303F9F"_s, u"#C2185B"_s, u"#455A64"_s, u"#795548"_s };
    return presets;
}

// Leading zeros need the padding: red 0, green 10, blue 255 gives "aff", then "000aff", and at
// last "#000AFF".
QString UnifiedColorPickerDialog::wheelColorHex(const QColor &color)
{
    return u'#' + QString::number(color.rgba() & 0xFFFFFFu, 16).rightJustified(6, u'0').toUpper();
}

// Centres the surface. An overlay of 1000 by 800 gives 420 by 520 at (290, 140); one of 320 by 480
// gives 300 by 448 at (10, 16).
QRect UnifiedColorPickerDialog::surfaceGeometry(const QSize &overlay) const
{
    const int width = std::clamp(int(overlay.width() * 0.85), 300, 420);
    const int height = std::min(520, overlay.height() - 32);
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

void UnifiedColorPickerDialog::updateHex(const QString &hex)
{
    _currentHex = hex.startsWith(u'#') ? hex : u'#' + hex;
    _wheel->setColor(colorFromHex(_currentHex));
    showSelection();
}

// The preset list is put together exactly as in the constructor; another order or length would
// mark the wrong tile. Both sides are upper-cased, so "#1976d2" marks "#1976D2", and a colour
// found in both groups is marked in both.
void UnifiedColorPickerDialog::showSelection()
{
    const QString current = _currentHex.toUpper();
    const QStringList presets = presetColors() + _options.extraPresets;
    for (qsizetype i = 0; i < _presetTiles.size(); ++i)
        _presetTiles[i]->setSelected(presets[i].toUpper() == current);
    for (qsizetype i = 0; i < _companyTiles.size(); ++i)
        _companyTiles[i]->setSelected(_options.companyColors[i].hex.toUpper() == current);
}

QWidget *UnifiedColorPickerDialog::swatchWrap(
    const QStringList &hexes, const QStringList &tooltips, QList<ColorSwatchTile *> &tiles)
{
    auto *wrap = new QWidget;
    auto *flow = new FlowLayout(wrap, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (qsizetype i = 0; i < hexes.size(); ++i) {
        auto *tile = new ColorSwatchTile(colorFromHex(hexes[i]), false, kPickerSwatchSize);
        // Presets come with an empty tooltip list, so their tiles get none.
        if (i < tooltips.size())
            tile->setToolTip(tooltips[i]);
        // The text is copied into the handler, since `hexes` may be a temporary that is gone
        // before the click.
        connect(tile, &QAbstractButton::clicked, this, [this, hex = hexes[i]] { updateHex(hex); });
        flow->addWidget(tile);
        tiles.append(tile);
    }
    return wrap;
}
