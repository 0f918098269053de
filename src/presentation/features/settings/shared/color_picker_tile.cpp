/*
 * Shows one colour as a clickable row and opens the colour dialog for it, filled with what the
 * container knows of the user's company. A click on the swatch, the edit button or the rest of the
 * row leads to `openDialog`. The chosen text comes back through a guarded callback, updates the
 * row by `setColorText` and then goes to the owner.
 */
#include "presentation/features/settings/shared/color_picker_tile.h"

#include "core/theme/hex_color.h"
#include "l10n/page_texts.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/company/company_colors_provider.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/company_manager.h"
#include "presentation/common/company/unified_color_picker_dialog.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"

#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ColorPickerTile::ColorPickerTile(state::Scope &scope, const QString &label,
    const QString &colorText, std::function<void(const QString &)> onChanged, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _label(label)
    , _onChanged(std::move(onChanged))
    , _swatch(new ColorSwatchTile(QColor(), false, 40))
    , _text(new QLabel)
{
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(_swatch);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    column->addWidget(new QLabel(label));
    QFont mono(u"monospace"_s);
    mono.setStyleHint(QFont::Monospace);
    _text->setFont(mono);
    column->addWidget(_text);
    row->addLayout(column, 1);
    auto *edit = new ui::IconButton(u"edit"_s);
    row->addWidget(edit);
    connect(_swatch, &QAbstractButton::clicked, this, &ColorPickerTile::openDialog);
    connect(edit, &ui::IconButton::clicked, this, &ColorPickerTile::openDialog);
    // Gives the row its real colour and text in place of the blank swatch made above. It needs the
    // layout to be in place, since it swaps the swatch inside it.
    setColorText(colorText);
}

// Does not call `_onChanged`, which hears only of choices made in the dialog, so an owner can set
// the colour from its own change handling without starting a loop.
void ColorPickerTile::setColorText(const QString &colorText)
{
    _colorText = colorText;
    // Only the label is in capitals: "#a1b2c3" reads "#A1B2C3", while `_colorText` keeps the given
    // spelling for the dialog.
    _text->setText(colorText.toUpper());
    auto *swatch = new ColorSwatchTile(colorFromHex(colorText), false, 40);
    layout()->replaceWidget(_swatch, swatch);
    // The earlier connection belongs to the old swatch and ends with it.
    connect(swatch, &QAbstractButton::clicked, this, &ColorPickerTile::openDialog);
    delete _swatch;
    _swatch = swatch;
}

void ColorPickerTile::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the tile before the release opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openDialog();
    QWidget::mouseReleaseEvent(event);
}

void ColorPickerTile::openDialog()
{
    // The tile passes itself as the context, so the callback capturing `this` is skipped once the
    // tile is destroyed.
    openSettingsColorDialog(
        _scope, this, _colorText,
        [this](const QString &hex) {
            setColorText(hex);
            if (_onChanged)
                _onChanged(hex);
        },
        _dialogTitle);
}

void openSettingsColorDialog(state::Scope &scope, QWidget *context, const QString &colorText,
    std::function<void(const QString &)> onChosen, const QString &title)
{
    const AppLocalizations l10n = pageTexts(context);
    UnifiedColorPickerDialog::Options options;
    options.colorHex = colorText;
    options.title = title.isEmpty() ? texts::selectColorTitle(l10n) : title;
    // The pointer turns null when the widget is destroyed, and a colour chosen after that is
    // dropped.
    options.onColorSelected = [owner = QPointer(context), onChosen](const QString &hex) {
        if (owner)
            onChosen(hex);
    };
    const AuthState &session = scope.read(authProvider);
    if (session.user && session.user->company) {
        options.companyId = session.user->company->id;
        // Takes the details as they stand now. Without them the dialog still opens, just without
        // portal settings.
        const std::optional<Company> company
            = scope.read(companyDetailsProvider(*options.companyId)).valueOrNull();
        if (company && company->portalSettings)
            options.portalSettings = *company->portalSettings;
    }
    options.companyColors = scope.read(companyColorsProvider);
    const auto company = scope.notifier(companyManagerProvider);
    options.storeChanges
        = [company](QString companyId, nlohmann::ordered_json changes) -> QCoro::Task<void> {
        // The call is made before the wait because `company` lives in the closure, not in the
        // coroutine's frame; the by-value parameters do live in the frame.
        auto storing = company->update(std::move(companyId), std::move(changes));
        co_await std::move(storing);
    };
    UnifiedColorPickerDialog::show(context, l10n, std::move(options));
}
