/*
 * Asks for one length in a modal dialog and returns it in inches. The field opens with the
 * starting length in the shop's notation, and Enter and the Save button both run save(), which
 * reads the text back with the shop's units. Only save() sets the stored length, so cancelling
 * leaves it empty.
 */
#include "presentation/features/layout/editor/inches_dialog.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

InchesDialog::InchesDialog(const QString &title, double startIn, QWidget *parent)
    : ui::Dialog(title, parent)
    , _field(new ui::TextField)
{
    setObjectName(u"layoutInchesDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    _field->setObjectName(u"layoutInchesField"_s);
    _field->setText(layout::formatInches(startIn, false, units));
    contentLayout()->addWidget(_field);
    connect(_field, &ui::TextField::returnPressed, this, &InchesDialog::save);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"layoutInchesCancel"_s);
    // Unlike Cancel, Save is given no dialog result here: save() must read the field before it
    // closes the dialog.
    ui::Button *saveButton = addAction(texts::save(l10n), ActionRole::Primary);
    saveButton->setObjectName(u"layoutInchesSave"_s);
    connect(saveButton, &ui::Button::clicked, this, &InchesDialog::save);
    _field->lineEdit()->setFocus();
}

void InchesDialog::save()
{
    // The dialog is accepted even if parsing gave nothing, so callers must look at lengthIn() and
    // not at the result of exec().
    _lengthIn = layout::parseInches(_field->text().trimmed(), layout::ShopUnits::current());
    accept();
}

std::optional<double> InchesDialog::ask(QWidget *parent, const QString &title, double startIn)
{
    InchesDialog dialog(title, startIn, parent);
    dialog.exec();
    return dialog.lengthIn();
}
