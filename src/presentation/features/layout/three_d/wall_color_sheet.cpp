/*
 * Lets the user pick a wall paint and keeps one choice, `_hex`, in step between the swatch tiles
 * and the hex field. A tile click goes through pick and typing goes through typed; both set `_hex`
 * and end in refresh, which derives the error text, the state of Apply and the selected tile.
 * Nothing leaves the sheet until Apply emits `applied` with the current `_hex`.
 */
#include "presentation/features/layout/three_d/wall_color_sheet.h"

#include "core/theme/hex_color.h"
#include "features/layout/drawing/hex_color.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/kitchen_3d_viewer.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"

#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWallSwatchSize = 44;
constexpr int kResetIconSize = 22;

// Empty text is accepted because pick clears the field for the default; refusing it would block
// Apply for that choice.
bool acceptedHex(const QString &normalised)
{
    return normalised.isEmpty() || layout::isHexColorText(normalised);
}

} // namespace

WallColorSheet::WallColorSheet(std::optional<QString> current, QWidget *parent)
    : QWidget(parent)
    , _hex(std::move(current))
    , _field(new ui::TextField({}, this))
    , _apply(new ui::Button({}, ui::Button::Variant::Filled, this))
{
    setObjectName(u"wallColorSheet"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *title = new QLabel(texts::lay3dWallColor(l10n), this);
    title->setFont(theme.font(theme.text.titleLarge));
    auto *hint = new QLabel(texts::lay3dWallColorHint(l10n), this);
    hint->setWordWrap(true);
    hint->setFont(theme.font(theme.text.bodyMedium));

    auto *swatches = new QWidget(this);
    auto *flow = new ui::FlowLayout(swatches, theme.spacing.sm);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->addWidget(swatch(std::nullopt, texts::lay3dWallDefault(l10n)));
    for (const QString &preset : layout::wallPaintPresets())
        flow->addWidget(swatch(preset, preset));

    _field->setObjectName(u"wall-color-hex"_s);
    _field->setLabel(texts::lay3dWallHex(l10n));
    // The second preset serves as the example text, so the preset list needs at least two entries.
    _field->setHint(layout::wallPaintPresets().at(1));
    _field->setText(_hex.value_or(QString()));
    _apply->setObjectName(u"wallColorApply"_s);
    _apply->setText(texts::lay3dWallApply(l10n));

    auto *column = new QVBoxLayout(this);
    column->setSpacing(theme.spacing.md);
    column->addWidget(title);
    column->addWidget(hint);
    column->addWidget(swatches);
    column->addWidget(_field);
    column->addWidget(_apply, 0, Qt::AlignRight);

    // Connected after the field got its first text, so that filling it does not run typed; the
    // refresh below sets the first state instead.
    connect(_field, &ui::TextField::textChanged, this, &WallColorSheet::typed);
    connect(_apply, &QAbstractButton::clicked, this, [this] { emit applied(_hex); });
    refresh();
}

ColorSwatchTile *WallColorSheet::swatch(const std::optional<QString> &hex, const QString &label)
{
    const ui::Theme &theme = ui::theme();
    const QColor fill
        = hex ? parseHexColor(hex).value_or(QColor()) : theme.colors.surfaceContainerHighest;
    auto *tile = new ColorSwatchTile(fill, false, kWallSwatchSize, ColorSwatchTile::Shape::circle);
    // mid(1) drops the leading "#": "#A1B2C3" names the tile "wallColorSwatchA1B2C3", and no
    // colour names it "wallColorSwatchDefault".
    tile->setObjectName(u"wallColorSwatch"_s + (hex ? hex->mid(1) : u"Default"_s));
    tile->setToolTip(label);
    tile->setAccessibleName(label);
    if (!hex) {
        auto *reset = new QLabel(tile);
        reset->setAttribute(Qt::WA_TransparentForMouseEvents);
        reset->setPixmap(ui::icon(u"format_color_reset"_s, theme.colors.outline, kResetIconSize)
                             .pixmap(kResetIconSize, kResetIconSize));
        // On a 44-pixel tile the centre (21, 21) less half the icon (11, 11) puts the icon at (10,
        // 10).
        reset->setGeometry(
            QRect(QPoint(), QSize(kResetIconSize, kResetIconSize))
                .translated(tile->rect().center() - QPoint(kResetIconSize, kResetIconSize) / 2));
    }
    connect(tile, &QAbstractButton::clicked, this, [this, hex] { pick(hex); });
    _swatches.append({ hex, tile });
    return tile;
}

void WallColorSheet::pick(const std::optional<QString> &hex)
{
    // Set before the field, so that a typed call caused by setText starts from the new choice and
    // not the old one.
    _hex = hex;
    _field->setText(hex.value_or(QString()));
    refresh();
}

void WallColorSheet::typed(const QString &text)
{
    _hex = layout::hexAfterTyping(text, _hex);
    refresh();
}

void WallColorSheet::refresh()
{
    // Judged from the text and not from `_hex`, so an unfinished colour disables Apply whatever
    // `_hex` holds.
    const bool valid = acceptedHex(layout::typedHexColor(_field->text()));
    _field->setErrorText(valid ? QString() : texts::lay3dWallBadHex(pageTexts(this)));
    _apply->setEnabled(valid);
    // Two empty optionals compare equal, which selects the default tile when no colour is chosen;
    // a colour that matches no preset leaves every tile unselected.
    for (const auto &[hex, tile] : std::as_const(_swatches))
        tile->setSelected(hex == _hex);
}
