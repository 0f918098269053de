/*
 * Shows the order's name and total with a question, runs the chosen request while the dialog stays
 * open, and closes itself once the request succeeds. The wording, the icon and the presence of the
 * disable button come from the given mode. Both requests go through run(), which locks the
 * buttons, awaits the work, and then either records the outcome and accepts or unlocks and shows
 * the error. The caller reads outcome() after the dialog has closed.
 */
#include "presentation/features/orders/order_page/order_quickbooks_dialog.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/order_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QHBoxLayout *priceRow(const QString &label, const QString &value, const char *name)
{
    QHBoxLayout *row = ui::row(nullptr, ui::theme().spacing.sm);
    row->addWidget(styledLabel(label, ui::theme().text.bodyMedium), 1);
    QLabel *shown = styledLabel(value, ui::theme().text.titleSmall);
    shown->setObjectName(QString::fromLatin1(name));
    // QLabel guesses the format by default, so a name holding something like <b> would be taken
    // for markup. Plain text shows it as written.
    shown->setTextFormat(Qt::PlainText);
    row->addWidget(shown);
    return row;
}

} // namespace

OrderQuickBooksDialog::OrderQuickBooksDialog(
    const Order &order, QuickBooksDialogMode mode, QString totalText, Work work, QWidget *parent)
    : ui::Dialog(mode.title, parent)
    , _work(std::move(work))
{
    setObjectName(u"orderQuickBooksDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    setIconName(mode.icon,
        mode.retry ? QColor::fromRgba(fixedcolors::kOrange500) : ui::theme().colors.primary);
    // This label tells of the export that failed before the dialog opened. A failure of a request
    // started here goes to _error instead, so both can be visible together.
    if (!mode.previousError.isEmpty()) {
        QLabel *previous = styledLabel(mode.previousError, ui::theme().text.bodySmall);
        previous->setObjectName(u"orderQuickBooksPreviousError"_s);
        previous->setTextFormat(Qt::PlainText);
        previous->setWordWrap(true);
        keepAccentText(previous, QColor::fromRgba(fixedcolors::kOrange500));
        contentLayout()->addWidget(previous);
    }
    QLabel *question = styledLabel(mode.question, ui::theme().text.bodyMedium);
    question->setWordWrap(true);
    contentLayout()->addWidget(question);
    contentLayout()->addLayout(
        priceRow(texts::order(l10n), orderDisplayName(order, l10n), "orderQuickBooksName"));
    contentLayout()->addLayout(priceRow(u"Total"_s, totalText, "orderQuickBooksTotal"));
    // Without this offer _disable stays null, which setBusy() has to allow for.
    if (mode.offersDisable) {
        _disable = new ui::Button(
            texts::quickbooksDontExportOrder(l10n), ui::Button::Variant::Text, this);
        _disable->setObjectName(u"qb-export-disable"_s);
        connect(_disable, &ui::Button::clicked, this,
            [this] { run(Outcome::Disabled, _work.disable); });
        contentLayout()->addWidget(_disable, 0, Qt::AlignLeft);
    }
    _error = styledLabel({}, ui::theme().text.bodySmall);
    _error->setObjectName(u"orderQuickBooksError"_s);
    _error->setTextFormat(Qt::PlainText);
    _error->setWordWrap(true);
    keepTextColor(_error, [] { return ui::theme().colors.error; });
    // Hidden until a request fails, so the empty label takes no room in the layout.
    _error->hide();
    contentLayout()->addWidget(_error);
    // Cancel closes with Rejected and leaves the outcome at None. The confirm button below is
    // given no result, because its click starts the work and run() accepts later.
    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _confirm = addAction(mode.confirm, ActionRole::Primary);
    _confirm->setObjectName(u"orderQuickBooksConfirm"_s);
    _confirm->setIconName(mode.icon);
    connect(_confirm, &ui::Button::clicked, this,
        [this] { run(Outcome::Exported, _work.exportOrder); });
}

void OrderQuickBooksDialog::run(Outcome outcome, const std::function<QCoro::Task<void>()> &work)
{
    setBusy(true);
    _error->hide();
    // The dialog can be destroyed while the request is awaited. The guard then reads null, and
    // both callbacks return without touching it.
    QPointer<OrderQuickBooksDialog> guard(this);
    runForOwner(
        this,
        [guard, outcome, work]() -> QCoro::Task<void> {
            co_await work();
            if (!guard)
                co_return;
            // Set before accept(), so that whoever is told of the closing already finds the
            // outcome.
            guard->_outcome = outcome;
            guard->accept();
        },
        [guard](std::exception_ptr failure) {
            if (!guard)
                return;
            // The dialog stays for another try, the failure written in it.
            guard->setBusy(false);
            guard->_error->setText(friendlyErrorMessage(failure));
            guard->_error->show();
        });
}

// Locks or frees the buttons and the dismissal together, so that a second request cannot be
// started from them during the first. A successful run does not unlock, since the dialog closes.
void OrderQuickBooksDialog::setBusy(bool busy)
{
    _cancel->setEnabled(!busy);
    _confirm->setEnabled(!busy);
    if (_disable)
        _disable->setEnabled(!busy);
    setDismissible(!busy);
}
