/*
 * Holds the parts of a form page: rows that switch direction, titled sections and the state behind
 * the save bar. A save runs from begin through the page's own write to either refused or saved,
 * and begin turns down another save until one of those is called. Changes reported through
 * markChanged make mayLeave ask the user, until saved clears them.
 */
#include "presentation/common/widgets/page/form_page.h"

#include "core/navigation/router_of.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_list_and_editor.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/save_button_bar.h"

#include "router/router.h"
#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QBoxLayout>
#include <QVBoxLayout>

PairRow::PairRow(QWidget *first, QWidget *second, QWidget *parent)
    : PairRow(QList<QWidget *> { first, second }, parent)
{ }

PairRow::PairRow(const QList<QWidget *> &fields, QWidget *parent)
    : QWidget(parent)
    , _layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    _layout->setContentsMargins({});
    _layout->setSpacing(ui::theme().spacing.md);
    // Equal stretch factors give the fields equal shares of the row when they stand side by side.
    for (QWidget *field : fields)
        _layout->addWidget(field, 1);
}

void PairRow::setSideBySide(bool sideBySide)
{
    _layout->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

bool PairRow::sideBySide() const
{
    return _layout->direction() == QBoxLayout::LeftToRight;
}

QWidget *formSection(const QString &title, const QList<QWidget *> &rows)
{
    auto *holder = new QWidget;
    ui::column(holder, ui::theme().spacing.md, rows);
    return new SectionCard({ .child = holder, .title = title });
}

// The flow is a child of the page and is deleted with it; the bar is held by reference and must
// exist whenever the flow's methods use it.
FormSaveFlow::FormSaveFlow(QWidget &page, SaveButtonBar &bar, std::function<bool()> validate)
    : QObject(&page)
    , _page(page)
    , _bar(bar)
    , _validate(std::move(validate))
{ }

bool FormSaveFlow::begin()
{
    // The running save is checked first, so a second press does not validate the form again.
    if (_saving || !_validate())
        return false;
    setSaving(true);
    return true;
}

void FormSaveFlow::refused()
{
    setSaving(false);
}

void FormSaveFlow::saved(const QVariant &result, const QString &fallback)
{
    setSaving(false);
    // Cleared before leaving, so a mayLeave call made on the way out finds no changes to ask
    // about.
    _changed = false;
    leaveFormPage(&_page, result, fallback);
}

// The flag changes only here, together with the bar, so what the bar was last told matches what
// begin checks.
void FormSaveFlow::setSaving(bool saving)
{
    _saving = saving;
    _bar.setSaving(saving);
}

bool FormSaveFlow::mayLeave(const QString &title, const QString &message) const
{
    return !_changed || askLeaveWithChanges(&_page, title, message);
}

void leaveFormPage(QWidget *page, const QVariant &result, const QString &fallback)
{
    router::Router *router = routerOf(page);
    // Without a router the page stays where it is.
    if (!router)
        return;
    // The result travels only with a pop; the fallback route is opened without it.
    if (router->canPop())
        router->pop(result);
    else
        router->go(fallback);
}

bool askLeaveWithChanges(QWidget *page, const QString &title, const QString &message)
{
    const AppLocalizations l10n = pageTexts(page);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::discardChanges(l10n);
    options.cancelLabel = texts::keepEditing(l10n);
    options.type = ConfirmationDialogType::warning;
    return ConfirmationDialog::show(page, title, message, options) == true;
}
