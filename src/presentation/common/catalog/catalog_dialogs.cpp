/*
 * Runs the delete question and the catalog form as coroutines that open a dialog without blocking
 * and wait until it has closed. The dialogs delete themselves on closing, so the answer is kept in
 * a shared flag that both the handlers and the waiting coroutine hold. The flag starts as no and
 * turns to yes only on acceptance or after a successful save.
 */
#include "presentation/common/catalog/catalog_dialogs.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/catalog/number_field.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCatalogFormWidth = 440;
// What a dialog keeps around its content in the window: its margins and its padding.
constexpr int kDialogRoom = 112;
constexpr int kFieldGap = 12;

bool validateFields(QWidget *form)
{
    bool valid = true;
    // `validate()` stands left of `&&` so that it runs for every field even after one has failed;
    // the other way round, checking would stop at the first fault.
    for (NumberField *field : form->findChildren<NumberField *>())
        valid = field->validate() && valid;
    return valid;
}

} // namespace

QCoro::Task<bool> confirmDelete(QWidget *context, QString name)
{
    const AppLocalizations l10n = pageTexts(context);
    QPointer dialog = new ui::Dialog(texts::catDeleteConfirm(l10n, name), context);
    dialog->setObjectName(u"catalog-delete-confirm"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"catalog-delete-cancel"_s);
    dialog->addAction(texts::delete_(l10n), ui::Dialog::ActionRole::Destructive, QDialog::Accepted)
        ->setObjectName(u"catalog-delete-confirm-button"_s);
    auto accepted = std::make_shared<bool>(false);
    // Only acceptance sets the flag, so closing the dialog in another way answers no.
    QObject::connect(dialog, &QDialog::accepted, dialog, [accepted] { *accepted = true; });
    dialog->open();
    co_await DialogClosed(dialog);
    co_return *accepted;
}

QCoro::Task<bool> showCatalogForm(
    QWidget *context, CatalogFormFields fields, CatalogFormSave save, QString title)
{
    const AppLocalizations l10n = pageTexts(context);
    QPointer dialog = new ui::Dialog(title, context);
    dialog->setObjectName(u"catalog-form"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *form = new QWidget;
    form->setObjectName(u"catalog-form-fields"_s);
    // As wide as the dialog lets it be, up to the form's own width: never scrolled sideways.
    form->setMaximumWidth(kCatalogFormWidth);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins({});
    column->setSpacing(kFieldGap);
    // The redraw handed to the fields holds a plain pointer to the form, so it may be called only
    // while the form exists.
    for (QWidget *field : fields([form] { form->update(); }))
        column->addWidget(field);
    auto *scroll = new QScrollArea(dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The dialog's margins and padding take their room from the window's width.
    const int room = context->window()->width() - kDialogRoom;
    // A window 500 wide gives 388, one of 1200 gives the full 440, and one narrower than 112 gives
    // 0 instead of a negative width.
    scroll->setMinimumWidth(std::clamp(room, 0, kCatalogFormWidth));
    // The form was made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(form);
    dialog->contentLayout()->addWidget(scroll);
    ui::Button *cancel = dialog->addAction(
        texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected);
    cancel->setObjectName(u"catalog-form-cancel"_s);
    // Save gets no result code, unlike Cancel: its click handler accepts the dialog itself once
    // the save has succeeded.
    ui::Button *saveButton = dialog->addAction(texts::save(l10n), ui::Dialog::ActionRole::Primary);
    saveButton->setObjectName(u"catalog-form-save"_s);
    auto saved = std::make_shared<bool>(false);
    QObject::connect(saveButton, &ui::Button::clicked, dialog, [=] {
        if (!validateFields(form))
            return;
        // Both buttons go off before the save starts, so a second click cannot start another one.
        cancel->setEnabled(false);
        saveButton->setEnabled(false);
        runForOwner(dialog, [=]() -> QCoro::Task<> {
            const bool stored = co_await save();
            // The dialog can be gone by the time the save returns, and the buttons with it; the
            // `QPointer` is then null and nothing more is touched.
            if (!dialog)
                co_return;
            cancel->setEnabled(true);
            saveButton->setEnabled(true);
            // The flag is set before `accept()`, because closing is what lets the waiting
            // coroutine go on and read it. A failed save leaves the form open with its buttons on
            // again.
            if (stored) {
                *saved = true;
                dialog->accept();
            }
        });
    });
    dialog->open();
    co_await DialogClosed(dialog);
    co_return *saved;
}
