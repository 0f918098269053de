/*
 * Shows a colour wheel, the company's saved colours and the presets, all of which feed one current
 * hex value through updateHex. The caller hears of that value only when the dialog is confirmed.
 * The saved colours take another path: adding, editing or removing one builds a changed copy of
 * the list and sends it at once through saveBrandColors, whatever becomes of the dialog. The list
 * on screen changes only when setCompanyColors brings in new data. The dialog can close while a
 * write is on its way, so code after a wait checks a QPointer before touching it.
 */
#include "presentation/common/company/unified_color_picker_dialog.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/hex_color.h"
#include "core/theme/radius_scale_theme.h"
#include "core/theme/theme_presets.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/company/color_in_use_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/colors/color_form_dialog.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/colors/color_wheel.h"
#include "presentation/common/widgets/sign_in/auth_notices.h"
#include "ui/flow_layout.h"

#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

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

// The base class is initialized first, so the title is read from `options` before `_options` moves
// it away. From then on only `_options` may be read.
UnifiedColorPickerDialog::UnifiedColorPickerDialog(
    const AppLocalizations &l10n, Options options, QWidget *parent)
    : ui::Dialog(options.title.isEmpty() ? texts::selectColorTitle(l10n) : options.title, parent)
    , _l10n(l10n)
    , _options(std::move(options))
    , _currentHex(_options.colorHex)
    , _wheel(new ColorWheel)
{
    setObjectName(u"unifiedColorPicker"_s);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(_wheel, 0, Qt::AlignHCenter);
    connect(_wheel, &ColorWheel::colorPicked, this,
        [this](const QColor &color) { updateHex(wheelColorHex(color)); });

    auto *companyHeader = new QHBoxLayout;
    companyHeader->addWidget(pickerSectionLabel(texts::companyColors(l10n)), 1);
    // Without a company there is nowhere to save colours, so neither button exists;
    // showCompanyColors checks both pointers for that reason.
    if (_options.companyId) {
        _addButton = new ui::IconButton(u"add"_s);
        _addButton->setObjectName(u"addCompanyColor"_s);
        _addButton->setToolTip(texts::saveAsCompanyColor(l10n));
        connect(_addButton, &QAbstractButton::clicked, this, [this] { showAddColorDialog(); });
        companyHeader->addWidget(_addButton);
        _manageButton = new ui::IconButton(u"edit"_s);
        _manageButton->setObjectName(u"manageCompanyColors"_s);
        _manageButton->setToolTip(texts::manageCompanyColors(l10n));
        connect(_manageButton, &QAbstractButton::clicked, this, [this] {
            _managing = !_managing;
            showCompanyColors();
        });
        companyHeader->addWidget(_manageButton);
    }
    column->addLayout(companyHeader);
    // This holder stays for the dialog's whole life while showCompanyColors empties and refills
    // it, so the section keeps its place between the header and the saving bar.
    auto *companyBody = new QWidget;
    _companyBody = new QVBoxLayout(companyBody);
    _companyBody->setContentsMargins(0, 0, 0, 0);
    column->addWidget(companyBody);
    _savingBar = new ui::LinearProgress;
    _savingBar->setFixedHeight(2);
    _savingBar->hide();
    column->addWidget(_savingBar);

    column->addWidget(pickerSectionLabel(texts::presetColors(l10n)));
    // The order here, presets first and then the extra ones, is what showSelection relies on to
    // match a tile with its hex.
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
    // Cancelling skips the callback, so colours tried out in the dialog do not reach the caller.
    connect(this, &QDialog::accepted, this, [this] {
        if (_options.onColorSelected)
            _options.onColorSelected(_currentHex);
    });
    _wheel->setColor(colorFromHex(_currentHex));
    // Comes last because it ends in showSelection, which needs the preset tiles and the current
    // colour in place.
    showCompanyColors();
}

// Returns at once without waiting for an answer. The dialog deletes itself on closing, so the
// returned pointer must not be kept beyond that, and `parent` must not be null.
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
    // Converted on the first call and kept, so the returned reference stays valid and the order of
    // the presets never changes.
    static const QStringList presets = [] {
        QStringList list;
        for (const QRgb rgb : fixedcolors::kPickerPresets)
            list << colorToHex(argb(rgb));
        return list;
    }();
    return presets;
}

QString UnifiedColorPickerDialog::wheelColorHex(const QColor &color)
{
    // The mask drops the alpha, and the padding restores leading zeros that the number loses: red
    // 0, green 10, blue 255 gives "aff", then "000aff", and finally "#000AFF".
    return u'#' + QString::number(color.rgba() & 0xFFFFFFu, 16).rightJustified(6, u'0').toUpper();
}

QRect UnifiedColorPickerDialog::surfaceGeometry(const QSize &overlay) const
{
    // Takes 85% of the overlay's width, held between 300 and 420, and at most 520 of its height,
    // leaving 32 free. An overlay of 400 by 600 gives a surface of 340 by 520 at (30, 40).
    const int width = std::clamp(int(overlay.width() * 0.85), 300, 420);
    const int height = std::min(520, overlay.height() - 32);
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

void UnifiedColorPickerDialog::updateHex(const QString &hex)
{
    // Stored colours may come without the leading '#', so it is added here and the rest of the
    // dialog can count on it.
    _currentHex = hex.startsWith(u'#') ? hex : u'#' + hex;
    _wheel->setColor(colorFromHex(_currentHex));
    showSelection();
}

void UnifiedColorPickerDialog::showSelection()
{
    // Both sides are compared in upper case, so "#ff8800" and "#FF8800" select the same tile.
    // Several tiles light up when a colour is both a preset and a company colour.
    const QString current = _currentHex.toUpper();
    // Must be joined exactly as in the constructor, since tile i is matched with entry i.
    const QStringList presets = presetColors() + _options.extraPresets;
    for (qsizetype i = 0; i < _presetTiles.size(); ++i)
        _presetTiles[i]->setSelected(presets[i].toUpper() == current);
    // Runs over the tiles and not the colours, because there are no company tiles while the manage
    // list or the hint is shown. When there are some, they follow the order of the colours.
    for (qsizetype i = 0; i < _companyTiles.size(); ++i)
        _companyTiles[i]->setSelected(_options.companyColors[i].hex.toUpper() == current);
}

// Builds one tile per hex and appends each to `tiles` without clearing it, so a caller that
// rebuilds must clear the list first. The returned widget owns the tiles; `tiles` holds plain
// pointers that dangle once it is deleted. Tooltips may be fewer than the colours, and the presets
// pass none.
QWidget *UnifiedColorPickerDialog::swatchWrap(
    const QStringList &hexes, const QStringList &tooltips, QList<ColorSwatchTile *> &tiles)
{
    auto *wrap = new QWidget;
    auto *flow = new ui::FlowLayout(wrap, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (qsizetype i = 0; i < hexes.size(); ++i) {
        auto *tile = new ColorSwatchTile(colorFromHex(hexes[i]), false, kPickerSwatchSize);
        if (i < tooltips.size())
            tile->setToolTip(tooltips[i]);
        connect(tile, &QAbstractButton::clicked, this, [this, hex = hexes[i]] { updateHex(hex); });
        flow->addWidget(tile);
        tiles.append(tile);
    }
    return wrap;
}

// The way in for fresh company data. The colours and the portal settings are replaced together,
// since removing a colour checks the one against the other. The user's current choice stays as it
// was.
void UnifiedColorPickerDialog::setCompanyColors(
    const QList<CompanyColor> &colors, const OpaqueJson &portalSettings)
{
    _options.companyColors = colors;
    _options.portalSettings = portalSettings;
    showCompanyColors();
}

void UnifiedColorPickerDialog::showCompanyColors()
{
    // Taking an item from a layout leaves its widget alive and still a child of the holder, so the
    // widget and the item are deleted separately.
    while (QLayoutItem *old = _companyBody->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    // The tiles were deleted just above; their pointers must go before showSelection walks the
    // list.
    _companyTiles.clear();
    const QList<CompanyColor> &colors = _options.companyColors;
    if (_addButton != nullptr)
        _addButton->setEnabled(colors.size() < kMaxCompanyColors);
    if (_manageButton != nullptr) {
        _manageButton->setVisible(!colors.isEmpty());
        _manageButton->setIconName(_managing ? u"check"_s : u"edit"_s);
    }
    // One of three views: a hint when there are no colours, rows with edit and remove buttons
    // while managing, or else tiles to pick from. Having no colours wins over managing.
    if (colors.isEmpty()) {
        const ui::Theme &theme = ui::theme();
        auto *hint = new QLabel(texts::saveAsCompanyColor(_l10n));
        hint->setObjectName(u"companyColorsHint"_s);
        hint->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(hint);
        _companyBody->addWidget(hint);
    } else if (_managing) {
        _companyBody->addWidget(manageList());
    } else {
        QStringList hexes;
        QStringList labels;
        for (const CompanyColor &color : colors) {
            hexes.append(color.hex);
            labels.append(color.label);
        }
        _companyBody->addWidget(swatchWrap(hexes, labels, _companyTiles));
    }
    // Company tiles have just been created, so the mark for the current colour has to be set on
    // them again.
    showSelection();
}

QWidget *UnifiedColorPickerDialog::manageList()
{
    const ui::Theme &theme = ui::theme();
    const qreal radius = scaledRadius(CornerRadii::circular(8)).topLeft.width();
    auto *list = new QWidget;
    list->setObjectName(u"manageCompanyColorsList"_s);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    // The buttons remember their row's index, not its colour. That works because setCompanyColors
    // rebuilds the whole list whenever the colours are replaced, so the indexes on screen match
    // `_options.companyColors`.
    for (int i = 0; i < _options.companyColors.size(); ++i) {
        const CompanyColor &color = _options.companyColors[i];
        auto *row = new QHBoxLayout;
        auto *box = new QFrame;
        box->setObjectName(u"companyColorBox"_s);
        box->setFixedSize(28, 28);
        box->setStyleSheet(
            u"#companyColorBox { background: %1; border: 1px solid %2;"
            " border-radius: %3px; }"_s.arg(colorFromHex(color.hex).name(QColor::HexArgb),
                ui::withAlpha(theme.colors.outline, 0.3).name(QColor::HexArgb),
                QString::number(radius)));
        row->addWidget(box);
        auto *text = new QLabel;
        // The label is free text, so it must not be read as markup; plain text also keeps the line
        // break before the hex.
        text->setTextFormat(Qt::PlainText);
        text->setText(color.label + u'\n' + color.hex.toUpper());
        row->addWidget(text, 1);
        auto *edit = new ui::IconButton(u"edit"_s);
        edit->setObjectName(u"editCompanyColor"_s);
        edit->setToolTip(texts::editCompanyColor(_l10n));
        connect(edit, &QAbstractButton::clicked, this, [this, i] { showEditColorDialog(i); });
        row->addWidget(edit);
        auto *remove = new ui::IconButton(u"close"_s);
        remove->setObjectName(u"removeCompanyColor"_s);
        remove->setToolTip(texts::removeCompanyColor(_l10n));
        remove->setContentColor(theme.colors.error);
        connect(remove, &QAbstractButton::clicked, this, [this, i] { confirmRemoveColor(i); });
        row->addWidget(remove);
        column->addLayout(row);
    }
    return list;
}

// Opens a form that starts from the current colour with an empty label. Returns null when the
// limit is reached, otherwise the open form, which deletes itself on closing.
ColorFormDialog *UnifiedColorPickerDialog::showAddColorDialog()
{
    // The add button is disabled at the limit as well; this check also covers calls that do not
    // come from the button.
    if (_options.companyColors.size() >= kMaxCompanyColors) {
        showErrorNotice(this, texts::maxCompanyColorsReached(_l10n));
        return nullptr;
    }
    auto *form = new ColorFormDialog(
        _l10n, texts::saveAsCompanyColor(_l10n), { _currentHex, QString() }, window());
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &QDialog::finished, this, [this, form] {
        if (const auto color = form->result()) {
            // The list is read when the form closes, not when it opened, so colours that arrived
            // in between are kept.
            QList<CompanyColor> colors = _options.companyColors;
            colors.append(*color);
            saveBrandColors(colors, texts::colorSaved(_l10n));
        }
    });
    form->open();
    return form;
}

ColorFormDialog *UnifiedColorPickerDialog::showEditColorDialog(int index)
{
    if (index < 0 || index >= _options.companyColors.size())
        return nullptr;
    auto *form = new ColorFormDialog(
        _l10n, texts::editCompanyColor(_l10n), _options.companyColors[index], window());
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &QDialog::finished, this, [this, form, index] {
        const auto color = form->result();
        // The form stays open for as long as the user likes and the list may have become shorter
        // meanwhile, so the index is checked a second time.
        if (!color || index >= _options.companyColors.size())
            return;
        // Changes a copy: if the save fails, the dialog still holds the colours as they were.
        QList<CompanyColor> colors = _options.companyColors;
        colors[index] = *color;
        saveBrandColors(colors, texts::colorUpdated(_l10n));
    });
    form->open();
    return form;
}

// A colour the portal does not use is removed at once. One in use first brings up a warning, whose
// answer is to remove it anyway, to pick a replacement from the other colours, or to do nothing.
void UnifiedColorPickerDialog::confirmRemoveColor(int index)
{
    if (!_options.companyId || index < 0 || index >= _options.companyColors.size())
        return;
    if (!isPortalColor(_options.portalSettings, _options.companyColors[index].hex)) {
        removeWithReplacement(index, std::nullopt);
        return;
    }
    auto *warning = new ColorInUseDialog(_l10n, window());
    warning->setAttribute(Qt::WA_DeleteOnClose);
    connect(warning, &QDialog::finished, this, [this, index](int result) {
        const std::optional<ColorRemoveAction> answer = ColorInUseDialog::answerOf(result);
        if (answer == ColorRemoveAction::RemoveAnyway) {
            removeWithReplacement(index, std::nullopt);
            return;
        }
        if (answer != ColorRemoveAction::Replace)
            return;
        QList<CompanyColor> others = _options.companyColors;
        others.removeAt(index);
        // With no other colour to offer, choosing to replace ends as a plain removal.
        if (others.isEmpty()) {
            removeWithReplacement(index, std::nullopt);
            return;
        }
        auto *picker = new ui::Dialog(texts::replaceColor(_l10n), window());
        picker->setObjectName(u"replacementPicker"_s);
        picker->setAttribute(Qt::WA_DeleteOnClose);
        for (const CompanyColor &other : others) {
            auto *choice = new ui::Button(
                other.label + u"  "_s + other.hex.toUpper(), ui::Button::Variant::Text);
            choice->setIconName(u"circle"_s);
            choice->setContentColor(colorFromHex(other.hex));
            // `index` still counts in the full list, not in `others`. With colours A, B, C and
            // index 1, the picker offers A and C, and choosing C removes entry 1 and puts C in its
            // place in the portal.
            connect(choice, &QAbstractButton::clicked, this, [this, picker, index, other] {
                picker->accept();
                removeWithReplacement(index, other);
            });
            picker->contentLayout()->addWidget(choice);
        }
        picker->addAction(texts::cancel(_l10n), ActionRole::Secondary, QDialog::Rejected);
        picker->open();
    });
    warning->open();
}

// Takes the colour out of a copy of the list; `index` must be valid here. Without a replacement
// only the list is saved. With one, the portal settings are written first and the list after them.
void UnifiedColorPickerDialog::removeWithReplacement(
    int index, std::optional<CompanyColor> replacement)
{
    QList<CompanyColor> colors = _options.companyColors;
    const CompanyColor removed = colors.takeAt(index);
    if (!replacement) {
        saveBrandColors(colors, texts::colorRemoved(_l10n));
        return;
    }
    // The lambda is not a coroutine itself. It hands its captures by value to storeRemoval, whose
    // own frame keeps them through the waits.
    runForOwner(this, [this, colors, removed, replacement]() -> QCoro::Task<void> {
        return storeRemoval(colors, removed.hex, replacement->hex, texts::colorRemoved(_l10n));
    });
}

QCoro::Task<void> UnifiedColorPickerDialog::storeRemoval(QList<CompanyColor> colors,
    QString removedHex, std::optional<QString> replacementHex, QString successText)
{
    // Taken before the first wait, because closing the dialog deletes it and `this` would then
    // dangle.
    QPointer self(this);
    const auto changes = portalColorReplacement(
        _options.portalSettings, removedHex, replacementHex.value_or(QString()));
    // Null changes mean there is nothing to write to the portal, and the removal goes straight on
    // to the list.
    if (!changes.is_null() && _options.storeChanges && _options.companyId) {
        // The removal goes on even when the portal keeps the old colour.
        try {
            co_await _options.storeChanges(*_options.companyId, changes);
        } catch (...) {
            logIgnoredFailure(
                u"colour picker: replacing a portal colour"_s, std::current_exception());
        }
    }
    // saveBrandColors reads the dialog's members, so it can run only while the dialog still
    // exists.
    if (self)
        saveBrandColors(std::move(colors), std::move(successText));
}

// Sends the complete list, not a difference, so `colors` must hold every colour that is to stay.
// Does nothing without a company or a store function.
void UnifiedColorPickerDialog::saveBrandColors(QList<CompanyColor> colors, QString successText)
{
    if (!_options.companyId || !_options.storeChanges)
        return;
    _saving = true;
    _savingBar->show();
    QPointer self(this);
    // Shared by the success and the failure path. It ends the saving display and tells whether the
    // dialog is still there; on false the caller must not use `self`.
    const auto finish = [self] {
        if (!self)
            return false;
        self->_saving = false;
        self->_savingBar->hide();
        return true;
    };
    // The store function, the company's id and the colours are copied into the task, so sending
    // them needs nothing from the dialog.
    runForOwner(
        this,
        [self, finish, store = _options.storeChanges, companyId = *_options.companyId,
            colors = std::move(colors), successText]() -> QCoro::Task<void> {
            auto pending = store(companyId, brandColorsUpdate(colors));
            co_await std::move(pending);
            if (!finish())
                co_return;
            // The dialog does not take over the new list itself; it tells its owner of the change
            // and waits for setCompanyColors.
            if (self->_options.onCompanyChanged)
                self->_options.onCompanyChanged();
            showSuccessNotice(self, successText);
        },
        [self, finish](std::exception_ptr failure) {
            // A failure is shown only while the dialog exists, and the colours on screen are still
            // the ones from before the save.
            if (finish())
                SnackBarHelper::showApiError(self, failure);
        });
}
