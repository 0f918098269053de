/*
 * Holds one save button and switches it between its icon and a loader. `_loader` doubles as the
 * state: it is null exactly while no saving is shown.
 */
#include "presentation/common/widgets/fields/save_button_bar.h"

#include "presentation/common/widgets/status/app_loader.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

SaveButtonBar::SaveButtonBar(std::function<void()> onPressed, bool isSaving, const QString &label,
    const QString &icon, QWidget *parent)
    : QWidget(parent)
    , _button(new ui::Button(
          label.isEmpty() ? texts::save(pageTexts(parent)) : label, ui::Button::Variant::Filled))
    , _icon(icon)
    , _pressable(bool(onPressed))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg);
    row->setSpacing(ui::theme().spacing.sm);
    _button->setObjectName(u"saveButton"_s);
    _button->setIconName(icon);
    // Comes after `setIconName`, which would otherwise overwrite the blank icon that saving puts
    // in.
    setSaving(isSaving);
    if (onPressed)
        connect(_button, &QAbstractButton::clicked, this,
            [onPressed = std::move(onPressed)] { onPressed(); });
    row->addWidget(_button, 1);
}

void SaveButtonBar::setSaving(bool saving)
{
    // Without a handler the button stays disabled even when nothing is being saved.
    _button->setEnabled(!saving && _pressable);
    // A repeated call with the same state stops here, so no second loader or layout is made.
    if (saving == (_loader != nullptr))
        return;
    if (!saving) {
        // Deleting the layout leaves its widgets alive, so the loader is deleted separately. The
        // layout has to go too, because a widget holds only one and the next saving installs a new
        // one.
        delete _button->layout();
        delete _loader;
        _loader = nullptr;
        _button->setIconName(_icon);
        return;
    }
    _loader = new AppLoader(18);
    _loader->setObjectName(u"saveButtonLoader"_s);
    auto *inner = new QHBoxLayout(_button);
    inner->setContentsMargins(ui::theme().spacing.lg, 0, 0, 0);
    inner->addWidget(_loader, 0, Qt::AlignLeft | Qt::AlignVCenter);
    inner->addStretch();
    // A blank icon keeps the room the loader sits in.
    _button->setIconName(u" "_s);
}
