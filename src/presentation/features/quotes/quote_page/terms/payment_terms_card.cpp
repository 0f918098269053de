/*
 * Builds the quote page's card for payment terms from the quote it is given. The constructor has
 * termsBody choose one of three bodies: the rows of the existing terms, a progress line while the
 * company's defaults are being applied, or an alert with buttons to add terms. The rows in turn
 * depend on the deposit, which is shown as paid, as awaited with the means to collect it, or only
 * as a figure. User actions go out through the callbacks passed in; the code here does not change
 * the quote.
 */
#include "presentation/features/quotes/quote_page/terms/payment_terms_card.h"
#include "presentation/common/payments/payment_labels.h"

#include "core/theme/fixed_colors.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/quotes/quote_deposit_payment_tile.h"
#include "presentation/common/quotes/quote_deposit_pending_card.h"
#include "presentation/common/quotes/quote_totals.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/quotes/quote_page/terms/payment_terms_texts.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

/// A label and its value, two fifths and three fifths of the width, both at the top.
QWidget *termsInfoRow(const QString &label, const QString &value, const QString &name)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    auto *caption = new QLabel(label);
    caption->setWordWrap(true);
    keepMutedText(caption);
    layout->addWidget(caption, 2, Qt::AlignTop);
    auto *shown = new QLabel(value);
    shown->setObjectName(name);
    shown->setWordWrap(true);
    shown->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(500)));
    layout->addWidget(shown, 3, Qt::AlignTop);
    return row;
}

/// The written instalments, one dotted line each, in a softly framed box.
class TermsBreakdownBox : public QWidget {
public:
    explicit TermsBreakdownBox(const QStringList &lines)
    {
        setObjectName(u"quoteTermsBreakdown"_s);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
            ui::theme().spacing.md, ui::theme().spacing.md);
        column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        for (const QString &line : lines) {
            auto *row = new QHBoxLayout;
            row->setSpacing(ui::theme().spacing.sm);
            // The dot takes its colour when the box is built, while the frame below reads the
            // theme each time it is painted.
            QColor dot = ui::theme().colors.primary;
            dot.setAlphaF(0.6);
            row->addWidget(new IconView(u"circle"_s, 6, dot), 0, Qt::AlignVCenter);
            auto *text = new QLabel(line);
            text->setObjectName(u"quoteTermsBreakdownLine"_s);
            text->setWordWrap(true);
            text->setFont(ui::theme().font(ui::theme().text.bodySmall.withWeight(500)));
            row->addWidget(text, 1);
            column->addLayout(row);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = ui::theme().colors.surfaceContainerHighest;
        fill.setAlphaF(0.3);
        QColor outline = ui::theme().colors.outline;
        outline.setAlphaF(0.5);
        painter.setPen(outline);
        painter.setBrush(fill);
        // The half pixel inset puts the middle of the one pixel outline inside the widget: a box
        // 100 wide is drawn from 0.5 to 99.5, so the line is not cut off at the edges.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

QWidget *applyingLine(const AppLocalizations &l10n)
{
    auto *line = new QWidget;
    line->setObjectName(u"quoteTermsApplying"_s);
    auto *row = new QHBoxLayout(line);
    // The stretch here and the one after the text share the spare width, which keeps the spinner
    // and its text in the middle.
    row->addStretch(1);
    auto *spinner = new ui::CircularProgress;
    spinner->setFixedSize(18, 18);
    row->addWidget(spinner);
    auto *text = new QLabel(texts::applyingDefaultPaymentTerms(l10n));
    keepMutedText(text);
    row->addWidget(text);
    row->addStretch(1);
    return line;
}

// Makes a button that runs `action` on a click. The callback is copied into the connection, so the
// caller's actions need not outlive the call, and an empty one gives a button that does nothing.
ui::Button *termsButton(const QString &text, ui::Button::Variant variant, const QString &icon,
    const QString &name, const std::function<void()> &action)
{
    auto *button = new ui::Button(text, variant);
    button->setObjectName(name);
    button->setIconName(icon);
    QObject::connect(button, &ui::Button::clicked, button, [action] {
        if (action)
            action();
    });
    return button;
}

// Shown when the quote has no terms and none are being applied. It offers to write terms for this
// quote or to take over the company's defaults, and to open those defaults when the caller
// supports it.
QWidget *missingTermsAlert(const AppLocalizations &l10n, const QuotePaymentTermsActions &actions)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    const QColor tint(fixedcolors::kRed500);
    // The icon takes its colour from the alert's tint, the same one the alert around it is made
    // with.
    column->addWidget(
        new IconView(u"warning_amber"_s, 32, GlassAlert::foreground(tint)), 0, Qt::AlignHCenter);
    auto *text = new QLabel(texts::paymentTermsRequired(l10n));
    text->setObjectName(u"quoteTermsMissing"_s);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    auto *buttons = new QWidget;
    auto *flow = new ui::FlowLayout(buttons);
    flow->addWidget(termsButton(texts::editPaymentTerms(l10n), ui::Button::Variant::Filled,
        u"add"_s, u"quoteTermsAdd"_s, actions.edit));
    flow->addWidget(termsButton(texts::applyCompanyDefaults(l10n), ui::Button::Variant::Outlined,
        u"business"_s, u"quoteTermsApplyDefaults"_s, actions.applyDefaults));
    column->addWidget(buttons, 0, Qt::AlignHCenter);
    // This button is left out when there is no callback, whereas the two above are always there.
    if (actions.openDefaults) {
        column->addWidget(termsButton(texts::configureInSettings(l10n), ui::Button::Variant::Text,
                              u"settings"_s, u"quoteTermsConfigure"_s, actions.openDefaults),
            0, Qt::AlignHCenter);
    }
    auto *alert = new GlassAlert(content, tint);
    alert->setObjectName(u"quoteTermsAlert"_s);
    return alert;
}

QWidget *depositPaidLine(const AppLocalizations &l10n, const Quote &quote)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // The lighter green is for dark themes, where the dark one would be hard to read on the
    // background.
    const QColor green(ui::theme().isDark() ? fixedcolors::kGreen300 : fixedcolors::kGreen700);
    row->addWidget(new IconView(u"check_circle"_s, 16, green));
    auto *paid = new QLabel(texts::depositPaid(l10n));
    paid->setObjectName(u"quoteTermsDepositPaid"_s);
    paid->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(600)));
    keepAccentText(paid, green);
    row->addWidget(paid);
    // The method may be missing or stored as an empty text; in both cases only the paid label is
    // shown, without empty brackets.
    if (quote.depositPaymentMethod && !quote.depositPaymentMethod->isEmpty()) {
        auto *method
            = new QLabel(u"("_s + paymentMethodLabel(*quote.depositPaymentMethod, l10n) + u")"_s);
        method->setObjectName(u"quoteTermsDepositMethod"_s);
        keepMutedText(method);
        row->addWidget(method);
    }
    row->addStretch(1);
    return line;
}

/// How the awaited deposit is collected: the pending panel, or the pending payment's tile
/// under the company's rule and then the panel's amount.
QWidget *depositCollection(QWidget *owner, state::Scope &scope, const AppLocalizations &l10n,
    const Quote &quote, const QuoteMoneyFormat &money, const QuotePaymentTermsActions &actions)
{
    // There are two levels to check: the provider may have no value yet, and a value that is there
    // may still hold no settings. Either way the rule counts as not enforced.
    const auto settings = scope.read(pricingSettingsProvider).valueOrNull();
    const bool enforced = settings && *settings && (*settings)->enforceDepositBeforeOrder;
    // What is still due of it: a deposit paid in part asks for the rest.
    QuoteDepositPendingCard::Options panel { .quoteId = quote.id,
        .depositAmount = quote.depositDue.value_or(resolveDepositAmount(quote)),
        .currency = quote.currency,
        .quoteNumber = quote.number.value_or(QString()),
        .depositPaymentUrl = quote.depositPaymentUrl };
    // The shared panels read their texts when made: they are made inside the page.
    auto *block = new QWidget(owner);
    block->setObjectName(u"quoteTermsCollection"_s);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    // With no payment under way the panel stands alone, so it keeps its header and gets a
    // description and the email action. The text says whether the deposit holds up the order or is
    // only a hint, depending on the company's rule.
    if (!quote.pendingDepositPayment) {
        panel.description = enforced ? texts::depositAwaitingDescription(l10n)
                                     : texts::depositWorkflowFlexibleHint(l10n);
        panel.onSendEmail = actions.sendEmail;
        column->addWidget(new QuoteDepositPendingCard(scope, panel, block));
        return block;
    }
    // In this branch the panel gets no description, so the rule is told by a banner, and only when
    // it is enforced.
    if (enforced) {
        column->addWidget(new InfoBanner({ .message = texts::depositAwaitingDescription(l10n),
            .title = texts::depositAwaitingTitle(l10n),
            .type = InfoBannerType::warning }));
    }
    // The return above has dealt with the missing payment, so there is one to refer to from here
    // on.
    const QuoteDepositPayment &payment = *quote.pendingDepositPayment;
    column->addWidget(new QuoteDepositPaymentTile(payment, quote.id, money(payment.amount),
        { .showAmount = true, .paymentUrl = quote.depositPaymentUrl }, block));
    // The tile already has the payment link, so the panel below it drops the link and its header
    // and adds the amount. The two figures can differ: the tile shows the pending payment's
    // amount, the panel what is still due of the deposit.
    panel.showAmount = true;
    panel.showHeader = false;
    panel.showPaymentLink = false;
    column->addWidget(new QuoteDepositPendingCard(scope, panel, block));
    return block;
}

// Builds the rows from top to bottom: kind, deposit, number of instalments, breakdown. It reads
// `paymentTerms` without a check, so it may be called only for a quote that has terms; termsBody
// tests that first.
QWidget *termsRows(QWidget *owner, state::Scope &scope, const AppLocalizations &l10n,
    const Quote &quote, const QuoteMoneyFormat &money, const QuotePaymentTermsActions &actions)
{
    auto *rows = new QWidget(owner);
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    column->addWidget(termsInfoRow(texts::paymentTerms(l10n),
        paymentTermsLabel(*quote.paymentTerms, l10n), u"quoteTermsKind"_s));
    if (quote.depositRequired) {
        column->addWidget(termsInfoRow(texts::depositRequired(l10n),
            quoteDepositText(quote, money, l10n), u"quoteTermsDeposit"_s));
        // Paid is tested first, so a paid deposit never shows the collection panels. When neither
        // test holds, the deposit row stands alone.
        if (isDepositPaid(quote))
            column->addWidget(depositPaidLine(l10n, quote));
        else if (isAwaitingDepositPayment(quote))
            column->addWidget(depositCollection(rows, scope, l10n, quote, money, actions));
    }
    // A missing count and a count of zero both leave the row out; a count of 3 shows "3x".
    if (quote.installmentsCount.value_or(0) > 0) {
        column->addWidget(termsInfoRow(texts::numberOfInstallments(l10n),
            QString::number(*quote.installmentsCount) + u"x"_s, u"quoteTermsInstallments"_s));
    }
    // The breakdown comes out of the free description text. A missing description is read as an
    // empty one, and with no lines found the box is left out, so no empty frame is painted.
    const QStringList lines
        = instalmentBreakdownLines(quote.paymentTermsDescription.value_or(QString()));
    if (!lines.isEmpty())
        column->addWidget(new TermsBreakdownBox(lines));
    return rows;
}

QWidget *termsBody(QWidget *owner, state::Scope &scope, const Quote &quote,
    const QuoteMoneyFormat &money, bool applying, const QuotePaymentTermsActions &actions)
{
    const AppLocalizations l10n = pageTexts(owner);
    // Existing terms come before the progress line, so a quote that already has terms keeps its
    // rows even while `applying` is set. The alert needs both to be absent, which keeps it from
    // showing while defaults are on their way.
    if (quoteHasPaymentTerms(quote))
        return termsRows(owner, scope, l10n, quote, money, actions);
    return applying ? applyingLine(l10n) : missingTermsAlert(l10n, actions);
}

// The pencil in the card's header. It is there whichever body is shown, and calls the same edit
// action as the alert's first button.
ui::IconButton *editTermsButton(const AppLocalizations &l10n, const std::function<void()> &edit)
{
    auto *button = new ui::IconButton(u"edit"_s);
    button->setObjectName(u"quoteTermsEdit"_s);
    button->setToolTip(texts::editPaymentTerms(l10n));
    QObject::connect(button, &ui::IconButton::clicked, button, [edit] {
        if (edit)
            edit();
    });
    return button;
}

} // namespace

// The body and the header button are made as arguments for the base class, before the card itself
// exists. That is why they take their texts from `parent`, and why the rows are first created
// under it and not under the card. `parent` must therefore already belong to the page when the
// card is made.
QuotePaymentTermsCard::QuotePaymentTermsCard(state::Scope &scope, const Quote &quote,
    const QuoteMoneyFormat &money, bool applying, const QuotePaymentTermsActions &actions,
    QWidget *parent)
    : SectionCard({ .child = termsBody(parent, scope, quote, money, applying, actions),
                      .title = texts::paymentTerms(pageTexts(parent)),
                      .icon = u"payments"_s,
                      .trailing = editTermsButton(pageTexts(parent), actions.edit) },
        parent)
{
    setObjectName(u"quotePaymentTermsCard"_s);
}
