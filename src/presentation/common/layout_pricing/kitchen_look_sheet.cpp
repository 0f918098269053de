/*
 * Shows a form for a catalog line and a door colour, and hands both back as one choice. The two
 * values live in _lineId and _hex, and choice() reads them when Apply is clicked. A click on a
 * line goes through chooseLine(), which rebuilds the list; a colour comes from a swatch through
 * setHex() or from the text field through typed(), and both end in refresh(). ask() wraps the form
 * in a bottom sheet and waits for it to close, so a caller gets either the applied choice or none.
 */
#include "presentation/common/layout_pricing/kitchen_look_sheet.h"

#include "core/theme/hex_color.h"
#include "features/layout/drawing/hex_color.h"
#include "features/layout/drawing/plan_geometry.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/kitchen_card.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "presentation/common/layout_pricing/line_swatch.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/flow_layout.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLineSwatch = 24;
constexpr int kDoorSwatch = 36;
constexpr int kTypedSwatch = 20;
constexpr qreal kMaxShare = 0.85;

// An empty text passes because it means no colour of its own, so Apply stays usable with a cleared
// field.
bool validColour(const QString &typed)
{
    return typed.isEmpty() || layout::isHexColorText(typed);
}

QLabel *lookHeading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(ui::theme().text.titleSmall));
    return label;
}

// The swatch of a colour; no colour draws the empty swatch.
ColorSwatchTile *colourTile(const std::optional<QColor> &colour, int size, QWidget *parent)
{
    // The constructor needs a real colour, so a missing one is drawn in a neutral surface colour
    // of the theme.
    auto *tile = new ColorSwatchTile(colour.value_or(ui::theme().colors.surfaceContainerHighest),
        false, size, ColorSwatchTile::Shape::circle);
    tile->setParent(parent);
    return tile;
}

} // namespace

// _args must stay declared before _lineId and _hex: members are initialised in declaration order,
// and both copy from _args after the parameter has been moved into it.
KitchenLookSheet::KitchenLookSheet(LookSheetArgs args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _lineId(_args.lineId)
    , _hex(_args.hex)
    , _lineList(nullptr)
    , _typedSwatch(nullptr)
    , _hexField(new ui::TextField({}, this))
    , _apply(new ui::Button({}, ui::Button::Variant::Filled, this))
{
    setObjectName(u"kitchenLookSheet"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *title = new QLabel(_args.title.value_or(texts::kitChangeLook(l10n)), this);
    title->setObjectName(u"kitchenLookTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge));

    auto *lines = new QWidget;
    _lineList = new QVBoxLayout(lines);
    _lineList->setContentsMargins({});
    _lineList->setSpacing(0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"kitchenLookLines"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the parentless widget here, and with it of the layout
    // that rebuildLines() fills.
    scroll->setWidget(lines);

    auto *swatches = new QWidget(this);
    auto *flow = new ui::FlowLayout(swatches, theme.spacing.sm);
    flow->setContentsMargins({});
    flow->addWidget(swatch(std::nullopt, texts::kitUseLineColor(l10n)));
    const QStringList names = texts::kitPresetColors(l10n);
    // value(i) gives an empty name when there are fewer names than presets, where at(i) would be
    // out of range.
    for (qsizetype i = 0; i < layout::doorColorPresets().size(); ++i)
        flow->addWidget(swatch(layout::doorColorPresets().at(i), names.value(i)));

    _hexField->setObjectName(u"kitchen-look-hex"_s);
    _hexField->setLabel(texts::kitHex(l10n));
    // The hint is the fourth preset, so the preset list must hold at least four colours.
    _hexField->setHint(layout::doorColorPresets().at(3));
    // The text is set before textChanged is connected, so opening the sheet does not run typed()
    // and _hex stays as it was passed in.
    _hexField->setText(_hex.value_or(QString()));
    _typedSwatch = new QLabel(this);
    _typedSwatch->setObjectName(u"kitchenLookTypedSwatch"_s);
    auto *hexRow = new QHBoxLayout;
    hexRow->setSpacing(theme.spacing.sm);
    hexRow->addWidget(_typedSwatch, 0, Qt::AlignVCenter);
    hexRow->addWidget(_hexField, 1);

    _apply->setObjectName(u"kitchenLookApply"_s);
    _apply->setText(texts::kitApply(l10n));

    auto *column = new QVBoxLayout(this);
    column->setSpacing(theme.spacing.md);
    column->addWidget(title);
    column->addWidget(lookHeading(texts::layLine(l10n), this));
    // The line list alone has a stretch factor, so it takes the spare height and scrolls when
    // there is too little.
    column->addWidget(scroll, 1);
    column->addWidget(lookHeading(texts::kitDoorColor(l10n), this));
    column->addWidget(swatches);
    column->addLayout(hexRow);
    column->addWidget(_apply, 0, Qt::AlignRight);

    connect(_hexField, &ui::TextField::textChanged, this, &KitchenLookSheet::typed);
    connect(_apply, &QAbstractButton::clicked, this, [this] { emit applied(choice()); });
    rebuildLines();
    // This has to follow the building of the field, the typed swatch and the preset tiles, since
    // refresh() uses all of them.
    refresh();
}

// The context is used only before the wait, so it need not outlive the sheet. The result is none
// unless Apply was clicked.
QCoro::Task<std::optional<LookChoice>> KitchenLookSheet::ask(QWidget *context, LookSheetArgs args)
{
    auto *content = new KitchenLookSheet(std::move(args));
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0, false);
    sheet->setHeightFraction(std::nullopt);
    // The lambda and this coroutine share the result, so it can be written from the signal and
    // still be read after the sheet has closed.
    auto chosen = std::make_shared<std::optional<LookChoice>>();
    QPointer guard(sheet);
    connect(content, &KitchenLookSheet::applied, sheet, [chosen, guard](const LookChoice &choice) {
        *chosen = choice;
        if (guard)
            guard->accept();
    });
    // The content is capped at a share of the window's height: 1000 pixels give at most 850.
    content->setMaximumHeight(int(context->window()->height() * kMaxShare));
    sheet->open();
    co_await DialogClosed(sheet);
    co_return *chosen;
}

void KitchenLookSheet::rebuildLines()
{
    deleteLayoutItems(_lineList);
    const AppLocalizations l10n = pageTexts(this);
    QList<CatalogLine> offered;
    for (const CatalogLine &line : std::as_const(_args.lines)) {
        // An inactive line is offered only while it is the chosen one. Once another line is
        // picked, the next rebuild leaves it out, and it cannot be picked again in this sheet.
        if (line.isActive || line.id == _lineId)
            offered.append(line);
    }
    // With no line to offer, the hint stands alone: the return also skips the inherit entry.
    if (offered.isEmpty()) {
        auto *hint = new QLabel(texts::layNoLines(l10n));
        hint->setObjectName(u"kitchenLookNoLines"_s);
        hint->setWordWrap(true);
        keepMutedText(hint);
        _lineList->addWidget(hint);
        return;
    }
    if (_args.inheritLabel) {
        auto *inherit = new ui::ListTile(*_args.inheritLabel);
        inherit->setObjectName(u"kitchenLookInherit"_s);
        // No line id means the inherit entry is the chosen one; the comparison below is then false
        // for every line, so a single entry at most carries the check.
        inherit->setSelected(!_lineId);
        if (!_lineId)
            inherit->setTrailingIcon(u"check"_s);
        connect(inherit, &QAbstractButton::clicked, this, [this] { chooseLine(std::nullopt); });
        _lineList->addWidget(inherit);
    }
    for (const CatalogLine &line : std::as_const(offered)) {
        const bool chosen = line.id == _lineId;
        auto *entry = new ui::ListTile(line.name);
        entry->setObjectName(u"kitchenLookLine-"_s + line.id);
        if (line.manufacturer && !line.manufacturer->name.isEmpty())
            entry->setSubtitle(line.manufacturer->name);
        entry->setSelected(chosen);
        if (chosen)
            entry->setTrailingIcon(u"check"_s);
        auto *tile = colourTile(layout::doorColorFromHex(line.swatchHex), kLineSwatch, entry);
        tile->setSelected(chosen);
        tile->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The id is copied for the handler, because line refers to an element of the local list,
        // which is gone when this method returns.
        const QString id = line.id;
        connect(entry, &QAbstractButton::clicked, this, [this, id] { chooseLine(id); });
        auto *row = new QWidget;
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(ui::theme().spacing.sm, 0, 0, 0);
        rowLayout->addWidget(tile, 0, Qt::AlignVCenter);
        rowLayout->addWidget(entry, 1);
        tile->setParent(row);
        _lineList->addWidget(row);
    }
    _lineList->addStretch();
}

// Besides making the tile, this records it with its colour in _swatches, which is how refresh()
// finds the tiles to mark.
ColorSwatchTile *KitchenLookSheet::swatch(const std::optional<QString> &hex, const QString &name)
{
    auto *tile = colourTile(parseHexColor(hex), kDoorSwatch, this);
    // The leading # is dropped from the object name: #AABBCC gives kitchenLookSwatchAABBCC, and no
    // colour gives kitchenLookSwatchLine.
    tile->setObjectName(u"kitchenLookSwatch"_s + (hex ? hex->mid(1) : u"Line"_s));
    if (!hex)
        markNoColour(tile, kDoorSwatch);
    tile->setToolTip(name);
    tile->setAccessibleName(name);
    // Checkable, so that assistive technology announces which colour is chosen.
    tile->setCheckable(true);
    // The colour is captured by value, since the parameter may refer to a temporary that ends with
    // the call.
    connect(tile, &QAbstractButton::clicked, this, [this, hex] { setHex(hex); });
    _swatches.append({ hex, tile });
    return tile;
}

void KitchenLookSheet::setHex(const std::optional<QString> &hex)
{
    _hex = hex;
    // Without the blocker, setText() would emit textChanged and run typed(), which would work _hex
    // out again from the text. The blocker means refresh() has to be called by hand.
    const QSignalBlocker quiet(_hexField);
    _hexField->setText(hex.value_or(QString()));
    refresh();
}

void KitchenLookSheet::typed(const QString &text)
{
    // The earlier colour goes in with the text, so _hex must not be cleared before this call.
    _hex = layout::hexAfterTyping(text, _hex);
    refresh();
}

void KitchenLookSheet::chooseLine(const std::optional<QString> &lineId)
{
    // The rebuild moves the check mark and drops an inactive line that is no longer chosen. The
    // colour controls do not depend on the line, so refresh() is not needed.
    _lineId = lineId;
    rebuildLines();
}

// Validity and the typed swatch follow the text in the field, while the preset tiles follow _hex.
// Every change of colour must therefore update _hex first and then come here.
void KitchenLookSheet::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString colour = layout::typedHexColor(_hexField->text());
    const bool valid = validColour(colour);
    _hexField->setErrorText(valid ? QString() : texts::kitBadHex(l10n));
    _apply->setEnabled(valid);
    const std::optional<QColor> shown
        = valid && !colour.isEmpty() ? parseHexColor(colour) : std::nullopt;
    _typedSwatch->setPixmap(roundSwatch(shown, kTypedSwatch));
    for (const auto &[hex, tile] : std::as_const(_swatches)) {
        // Two empty optionals are equal, so the no-colour tile is marked when _hex is none. Other
        // colours compare as exact text, letter case included. Setting the checked state also
        // restores a chosen tile that a second click has just unchecked.
        tile->setSelected(hex == _hex);
        tile->setChecked(hex == _hex);
    }
}
