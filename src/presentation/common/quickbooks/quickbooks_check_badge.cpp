/*
 * Draws the line under a billing document's row from the look qbBadgeLook works out, and runs the
 * one action the line can carry, applying a payment's credit. What is shown is settled once in the
 * constructor, so a changed row needs a new badge. The action asks first, then exports the payment
 * and refreshes the project's reconciliation. The badge can be destroyed during any of those
 * waits, so its members are used afterwards only once a guarded pointer has been looked at.
 */
#include "presentation/common/quickbooks/quickbooks_check_badge.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/payment_writes_holder.h"
#include "presentation/common/quickbooks/quickbooks_check_rules.h"
#include "presentation/common/quickbooks/state/project_reconciliation_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBadgeIcon = 14;

} // namespace

// `money` is used only while building and not kept; `scope` is kept by reference and must outlive
// the badge.
QbCheckBadge::QbCheckBadge(state::Scope &scope, QbReconciliationRow row, QString projectId,
    std::function<QString(double)> money, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _row(std::move(row))
    , _projectId(std::move(projectId))
{
    setObjectName(u"qbCheckBadge"_s);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<QbBadgeLook> look = qbBadgeLook(l10n, _row, money);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, ui::theme().spacing.xs);
    // A matching row still gets a widget, squeezed to height 0 and with its width ignored, so the
    // row above needs no special case. `_apply` stays null.
    if (!look) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(0);
        return;
    }
    const QColor color = qbToneColor(look->tone);
    auto *icon = new QLabel;
    icon->setPixmap(
        ui::icon(look->iconName, readableAccent(color), kBadgeIcon).pixmap(kBadgeIcon, kBadgeIcon));
    layout->addWidget(icon);
    auto *text = new QLabel(look->text);
    text->setObjectName(u"qbCheckBadgeText"_s);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(ui::theme().font(ui::theme().text.labelSmall));
    keepAccentText(text, color);
    layout->addWidget(text, 1);
    if (look->offersCredit) {
        _apply = new ui::Button(texts::qbRecApplyCredit(l10n), ui::Button::Variant::Text);
        _apply->setObjectName(u"qbApplyCredit"_s);
        _apply->setIconName(u"account_balance_wallet"_s);
        connect(_apply, &ui::Button::clicked, this, &QbCheckBadge::applyCredit);
        layout->addWidget(_apply);
    }
}

// The flag is set before the button is looked at, so isApplying() is right for a badge without one
// too.
void QbCheckBadge::setApplying(bool applying)
{
    _applying = applying;
    if (!_apply)
        return;
    _apply->setEnabled(!applying);
    _apply->setIconName(applying ? u"hourglass_top"_s : u"account_balance_wallet"_s);
}

void QbCheckBadge::applyCredit()
{
    // Disabling the button stops clicks only; this public method can also be called directly.
    if (_applying)
        return;
    runForOwner(this, [this] { return runApplyCredit(); });
}

QCoro::Task<void> QbCheckBadge::runApplyCredit()
{
    QPointer<QbCheckBadge> self(this);
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options { .confirmLabel = texts::qbRecApplyCredit(l10n) };
    auto asking = ConfirmationDialog::ask(
        this, texts::qbRecApplyCredit(l10n), texts::qbRecApplyCreditConfirm(l10n), options);
    const std::optional<bool> confirmed = co_await std::move(asking);
    // An empty answer stops here just like a no. `_applying` is tested again because it is set
    // only after the answer: of two questions open at once, the second one confirmed ends here.
    if (!self || confirmed != true || _applying)
        co_return;
    setApplying(true);
    const auto writes = _scope.notifier(paymentWritesProvider);
    auto exporting = awaitAction(this, writes->exportToQuickBooks(_row.localId));
    const bool exported = co_await std::move(exporting);
    if (!self)
        co_return;
    // A failed export frees the button for another try and skips the refresh.
    if (!exported) {
        setApplying(false);
        co_return;
    }
    SnackBarHelper::showSuccess(this, texts::qbRecCreditApplied(l10n));
    // The check's own outcome, a failure included, becomes the reconciliation's state.
    const auto check = _scope.notifier(projectQuickBooksReconciliationProvider(_projectId));
    auto checking = check->refresh();
    co_await std::move(checking);
    // The button stays busy until the new check is through, not just until the export is done.
    if (self)
        setApplying(false);
}
