/*
 * Asks for a category name and an optional icon and keeps the answer for the caller to read once
 * the dialog has closed. The Add button and Return in the name field both run add(), which accepts
 * only a name that is not blank and whose slug is not taken. The icon comes from a picker opened
 * on top of this dialog.
 */
#include "presentation/features/settings/workflow_designer/checklist/add_checklist_category_dialog.h"

#include "core/constants/icon_catalog.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"
#include "presentation/features/settings/shared/icon_picker_dialog.h"
#include "presentation/features/settings/workflow_designer/checklist/checklist_design.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

AddChecklistCategoryDialog::AddChecklistCategoryDialog(
    const QStringList &takenKeys, QWidget *parent)
    : ui::Dialog(texts::addCategory(pageTexts(parent)), parent)
    , _taken(takenKeys)
    , _name(new ui::TextField)
    , _iconButton(new ui::Button(QString(), ui::Button::Variant::Outlined))
{
    setObjectName(u"addChecklistCategoryDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _name->setObjectName(u"checklistCategoryName"_s);
    _name->setLabel(texts::categoryName(l10n));
    _iconButton->setObjectName(u"checklistCategoryIcon"_s);
    _iconButton->setText(texts::categoryIcon(l10n));
    connect(_iconButton, &QAbstractButton::clicked, this, &AddChecklistCategoryDialog::pickIcon);
    contentLayout()->addWidget(_name);
    contentLayout()->addWidget(_iconButton);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    auto *add = addAction(texts::add(l10n), ActionRole::Primary);
    add->setObjectName(u"checklistCategoryAdd"_s);
    connect(add, &QAbstractButton::clicked, this, &AddChecklistCategoryDialog::add);
    connect(_name, &ui::TextField::returnPressed, this, &AddChecklistCategoryDialog::add);
    showIcon();
    _name->lineEdit()->setFocus();
}

void AddChecklistCategoryDialog::pickIcon()
{
    auto *picker = new IconPickerDialog(_icon, window());
    // The picker does not block, so its result is handled here; deleteLater() only queues the
    // deletion, and the answer can still be read. No answer keeps the present icon, while an empty
    // one clears it.
    connect(picker, &QDialog::finished, this, [this, picker] {
        picker->deleteLater();
        if (const std::optional<QString> &answer = picker->answer())
            _icon = answer->isEmpty() ? std::nullopt : answer;
        showIcon();
    });
    picker->open();
}

void AddChecklistCategoryDialog::showIcon()
{
    _iconButton->setIconName(_icon ? getIconFromName(_icon) : u"add"_s);
}

void AddChecklistCategoryDialog::add()
{
    const QString name = _name->text().trimmed();
    if (name.isEmpty())
        return;
    // Slugs are compared, not the typed names: with "site_visit" taken, "Site Visit" is refused.
    if (_taken.contains(checklistCategorySlug(name))) {
        _name->setErrorText(texts::categoryAlreadyExists(pageTexts(this)));
        return;
    }
    // Set only on success, so a cancelled dialog leaves name() empty.
    _chosenName = name;
    accept();
}
