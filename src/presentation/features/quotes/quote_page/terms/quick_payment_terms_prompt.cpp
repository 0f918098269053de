/*
 * Makes sure a quote states its payment terms, asking the user in a dialog when it does not. The
 * dialog's result code becomes a choice, the choice becomes fields and a description, and these
 * are saved into the quote first and, if the user wants them kept, into the company's pricing
 * settings second. Everything runs as one coroutine on the page, so the page may close during a
 * wait and is checked again before it is used. An empty result tells the caller not to go on.
 */
#include "presentation/features/quotes/quote_page/terms/quick_payment_terms_prompt.h"

#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/terms/quick_payment_terms.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/card.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// The dialog's results beyond accepted and rejected.
constexpr int kChosePayInFull = 10;
constexpr int kChoseDeposit50 = 11;

// Builds one clickable choice. A click ends the dialog with the given result code, which
// askQuickTerms() turns back into a choice, so two tiles must not share a code.
ui::Card *quickTermsOption(
    ui::Dialog *dialog, const QString &title, const QString &detail, int result)
{
    auto *tile = new ui::Card(ui::Card::Variant::Filled);
    tile->setClickable(true);
    auto *row = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    auto *heading = new QLabel(title);
    heading->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(700)));
    texts->addWidget(heading);
    auto *line = new QLabel(detail);
    line->setWordWrap(true);
    line->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(line);
    texts->addWidget(line);
    row->addLayout(texts, 1);
    row->addWidget(new IconView(u"chevron_right"_s, 20, ui::theme().colors.onSurfaceVariant));
    tile->contentLayout()->addLayout(row);
    QObject::connect(tile, &ui::Card::clicked, dialog, [dialog, result] { dialog->done(result); });
    return tile;
}

// An empty choice means the user left without picking one of the tiles; remember then has no
// effect, since the caller stops before reading it.
struct QuickTermsAnswer {
    std::optional<QuickPaymentTerms> choice;
    bool remember = false;
};

// Shows the two tiles and waits for the answer. The checkbox exists only when mayRemember is true,
// and without it the answer's remember stays false.
QCoro::Task<QuickTermsAnswer> askQuickTerms(QWidget *page, bool mayRemember)
{
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::quickTermsTitle(l10n), page->window());
    dialog->setObjectName(u"quickPaymentTermsDialog"_s);
    auto *subtitle = new QLabel(texts::quickTermsSubtitle(l10n));
    subtitle->setWordWrap(true);
    subtitle->setFont(ui::theme().font(ui::theme().text.bodySmall));
    dialog->contentLayout()->addWidget(subtitle);
    ui::Card *deposit = quickTermsOption(dialog, texts::quickTermsDeposit50(l10n),
        texts::quickTermsDeposit50Detail(l10n), kChoseDeposit50);
    deposit->setObjectName(u"quick-terms-deposit50"_s);
    dialog->contentLayout()->addWidget(deposit);
    ui::Card *full = quickTermsOption(
        dialog, texts::payInFull(l10n), texts::quickTermsPayInFullDetail(l10n), kChosePayInFull);
    full->setObjectName(u"quick-terms-pay-in-full"_s);
    dialog->contentLayout()->addWidget(full);
    ui::Checkbox *remember = nullptr;
    if (mayRemember) {
        remember = new ui::Checkbox(texts::quickTermsRemember(l10n));
        remember->setObjectName(u"quickTermsRemember"_s);
        // Ticked from the start, so the choice also becomes the company default unless the user
        // clears the box.
        remember->setCheckState(Qt::Checked);
        dialog->contentLayout()->addWidget(remember);
    }
    // Ends the dialog as rejected, which sets no choice; ensureQuotePaymentTerms() then shows its
    // notice and returns nothing.
    dialog
        ->addAction(texts::quickTermsMoreOptions(l10n), ui::Dialog::ActionRole::Secondary,
            QDialog::Rejected)
        ->setObjectName(u"quick-terms-more"_s);
    auto answering
        = answerOf<QuickTermsAnswer>(dialog.data(), [remember](const QDialog &, int result) {
              // A result other than the two tile codes leaves the choice empty. The null check on
              // the checkbox covers the user who was not offered it.
              QuickTermsAnswer answer;
              if (result == kChosePayInFull)
                  answer.choice = QuickPaymentTerms::payInFull;
              else if (result == kChoseDeposit50)
                  answer.choice = QuickPaymentTerms::deposit50;
              answer.remember = remember && remember->checkState() == Qt::Checked;
              return answer;
          });
    co_return co_await std::move(answering);
}

// Writes the quick terms under the keys of the pricing settings. A value the choice does not have
// is sent as an explicit null instead of being left out: pay in full gives null for the percentage
// and the description.
nlohmann::ordered_json companyDefaultTerms(
    const QuickPaymentTermsFields &fields, const std::optional<QString> &description)
{
    nlohmann::ordered_json changes;
    changes["default_payment_type"] = fields.paymentTerms.toStdString();
    changes["default_deposit_required"] = fields.depositRequired;
    changes["default_deposit_percentage"] = fields.depositPercentage
        ? nlohmann::ordered_json(*fields.depositPercentage)
        : nlohmann::ordered_json();
    changes["default_installments_count"] = nullptr;
    changes["default_payment_description"] = description
        ? nlohmann::ordered_json(description->toStdString())
        : nlohmann::ordered_json();
    changes["default_payment_auto_apply"] = true;
    return changes;
}

} // namespace

// The quote is taken by value because it is read again after the waits. The scope is a reference
// and is used after them too, so it must outlive the coroutine.
QCoro::Task<std::optional<Quote>> ensureQuotePaymentTerms(
    QWidget *page, state::Scope &scope, Quote quote)
{
    if (quote.paymentTerms && !quote.paymentTerms->isEmpty())
        co_return quote;
    // The page can be destroyed while the dialog or a save is pending; the guarded pointer turns
    // null then, while the raw one would dangle.
    const QPointer<QWidget> alive(page);
    // Only a member who may change the pricing settings is offered to keep the choice.
    const bool mayRemember = signedInMay(scope, u"pricing.manage_settings"_s);
    const QuickTermsAnswer answer = co_await askQuickTerms(page, mayRemember);
    if (!alive)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(page);
    if (!answer.choice) {
        SnackBarHelper::showInfo(page, texts::paymentTermsRequired(l10n));
        co_return std::nullopt;
    }
    // For a total of 1000.00, the deposit choice gives "custom" terms with a required deposit of
    // 50 percent and 500.00.
    const QuickPaymentTermsFields fields = quickPaymentTermsFields(*answer.choice, quote.total);
    const std::optional<QString> description = quickPaymentTermsDescription(*answer.choice, l10n);
    QuoteChanges changes;
    changes.projectId = quote.projectId;
    changes.paymentTerms = fields.paymentTerms;
    changes.depositRequired = fields.depositRequired;
    changes.depositPercentage = fields.depositPercentage;
    changes.depositAmount = fields.depositAmount;
    changes.paymentTermsDescription = description;
    const auto quotes = scope.notifier(quotesProvider);
    std::optional<Quote> updated
        = co_await awaitAction(alive, quotes->updateQuote(quote.id, std::move(changes)));
    // The quote is saved before the company defaults, so a failed save ends here and leaves the
    // defaults untouched.
    if (!updated)
        co_return std::nullopt;
    if (answer.remember) {
        // A refused save keeps the old defaults, and says so; the quote goes on with its terms.
        nlohmann::ordered_json defaults = companyDefaultTerms(fields, description);
        const auto settings = scope.notifier(pricingSettingsProvider);
        co_await awaitAction(alive, settings->updateSettings(std::move(defaults)));
    }
    // Reached with the terms already saved: a page closed by now stops the caller from going on,
    // but does not undo the update.
    if (!alive)
        co_return std::nullopt;
    // The update's reply carries the quote alone; its project and client stay as they were.
    if (!updated->project)
        updated->project = quote.project;
    co_return updated;
}
