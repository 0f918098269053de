#include "presentation/common/widgets/fields/save_button_bar.h"

#include "presentation/common/widgets/status/app_loader.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"

#include "ui/button.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

SaveButtonBar::SaveButtonBar(std::function<void()> onPressed, bool isSaving, const QString &label,
    const QString &icon, QWidget *parent)
    : QWidget(parent)
    , _button(new ui::Button(
          label.isEmpty() ? texts::save(pageTexts(parent)) : label, ui::Button::Variant::Filled))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(8);
    _button->setObjectName(u"saveButton"_s);
    _button->setEnabled(!isSaving && onPressed);
    if (isSaving) {
        auto *loader = new AppLoader(18);
        loader->setObjectName(u"saveButtonLoader"_s);
        auto *inner = new QHBoxLayout(_button);
        inner->setContentsMargins(16, 0, 0, 0);
        inner->addWidget(loader, 0, Qt::AlignLeft | Qt::AlignVCenter);
        inner->addStretch();
        // A blank icon keeps the room the loader sits in.
        _button->setIconName(u" "_s);
    } else {
        _button->setIconName(icon);
    }
    if (onPressed)
        connect(_button, &QAbstractButton::clicked, this,
            [onPressed = std::move(onPressed)] { onPressed(); });
    row->addWidget(_button, 1);
}
