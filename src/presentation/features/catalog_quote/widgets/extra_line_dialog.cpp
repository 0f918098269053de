/*
 * Collects one extra quote line through a modal form and hands it to a coroutine caller. The
 * static entry point creates the dialog, opens it and suspends until it closes. The same parsing
 * method decides whether the confirm button may accept and then supplies the result, so both
 * follow one rule.
 */
#include "presentation/features/catalog_quote/widgets/extra_line_dialog.h"

#include "core/utils/numbers/typed_amount.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/catalog_quote_screen.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

ExtraLineDialog::ExtraLineDialog(QWidget *parent)
    : ui::Dialog(texts::catalogQuoteAddExtra(pageTexts(parent)), parent)
    , _name(new ui::TextField(texts::catalogQuoteExtraName(pageTexts(parent)), this))
    , _price(new ui::TextField(texts::catalogQuoteExtraPrice(pageTexts(parent)), this))
{
    setObjectName(u"catalog-quote-extra-dialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _name->setObjectName(u"catalog-quote-extra-name"_s);
    _price->setObjectName(u"catalog-quote-extra-price"_s);
    _price->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    contentLayout()->addWidget(_name);
    contentLayout()->addWidget(_price);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"catalog-quote-extra-cancel"_s);
    ui::Button *ok = addAction(texts::catalogQuoteOk(l10n), ActionRole::Primary);
    ok->setObjectName(u"catalog-quote-extra-ok"_s);
    // A blank description or a price that is no number keeps the dialog open.
    connect(ok, &ui::Button::clicked, this, [this] {
        if (line())
            accept();
    });
    _name->setFocus();
}

// The test on the price asks whether a number was read, not whether it is non-zero, so a price
// read as 0 still gives a line. Typing "  Countertop " with a price read as 450 gives the name
// "Countertop", quantity 1, unit price 450, taxable.
std::optional<layout::DraftCustom> ExtraLineDialog::line() const
{
    const QString name = _name->text().trimmed();
    const std::optional<double> price = parseTypedAmount(_price->text());
    if (name.isEmpty() || !price)
        return std::nullopt;
    return layout::DraftCustom { .name = name, .qty = 1, .unitPrice = *price, .isTaxable = true };
}

QCoro::Task<std::optional<layout::DraftCustom>> ExtraLineDialog::ask(QWidget *context)
{
    auto *dialog = new ExtraLineDialog(context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog deletes itself on close, so its fields are read in the accepted handler and kept
    // in shared storage that outlives it. Dismissing never runs that handler and leaves the
    // optional empty.
    auto line = std::make_shared<std::optional<layout::DraftCustom>>();
    connect(dialog, &QDialog::accepted, dialog, [line, dialog] { *line = dialog->line(); });
    dialog->open();
    co_await DialogClosed(dialog);
    co_return *line;
}
