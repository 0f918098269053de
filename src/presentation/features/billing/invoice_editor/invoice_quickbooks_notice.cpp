/*
 * Shows, above an invoice form, how a project's records compare with QuickBooks. The constructor
 * subscribes to the project's reconciliation, and each result that arrives goes to `showCheck`,
 * which throws the old card away and builds a new one. Three free functions decide from the check
 * alone whether there is anything to show, whether all is set and in which colour.
 */
#include "presentation/features/billing/invoice_editor/invoice_quickbooks_notice.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/quickbooks/quickbooks_check_badge.h"
#include "presentation/common/quickbooks/quickbooks_only_rules.h"
#include "presentation/common/quickbooks/state/project_reconciliation_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "state/widgets.h"

#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace invoicequickbooksnotice {
namespace {

constexpr int kIconSize = 18;

void clear(QVBoxLayout *layout)
{
    // `takeAt` gives null once the layout is empty, which ends the loop. The layout item does not
    // own its widget, so both are disposed of. `deleteLater` waits for the event loop, so the
    // widget is hidden first; otherwise the old card could still be seen beside the new one.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QLabel *plain(const QString &text)
{
    auto *label = new QLabel;
    // A label left to itself guesses the format, and a number or name that looks like markup would
    // be rendered instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    return label;
}

} // namespace
} // namespace invoicequickbooksnotice

bool invoiceQuickBooksNoticeShown(const QbReconciliation &check)
{
    // Records that are all in sync count too, so the notice also appears to say that all is well.
    return check.connected
        && (check.counts.inSync + check.counts.warning + check.counts.error > 0
            || !check.quickbooksOnly.isEmpty());
}

bool invoiceQuickBooksAllSet(const QbReconciliation &check)
{
    // A check without rows has none out of step, so the other two conditions then decide.
    const bool outOfStep = std::any_of(check.rows.begin(), check.rows.end(),
        [](const QbReconciliationRow &row) { return !row.matches(); });
    return !outOfStep && check.quickbooksOnly.isEmpty() && !check.quickbooksUnreachable;
}

QColor invoiceQuickBooksStatusColor(const QbReconciliation &check)
{
    if (invoiceQuickBooksAllSet(check))
        return QColor(fixedcolors::kForest);
    // Entries found only in QuickBooks, or QuickBooks being unreachable, do not make it red by
    // themselves: with 2 warnings and no error the result is `kUmber`, with 1 error `kBrick`.
    return QColor(check.counts.error < 1 ? fixedcolors::kUmber : fixedcolors::kBrick);
}

InvoiceQuickBooksNotice::InvoiceQuickBooksNotice(
    state::Scope &scope, QString projectId, std::function<QString(double)> money, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _money(std::move(money))
{
    setObjectName(u"invoiceQuickBooksNotice"_s);
    _content = ui::column(this, 0, {});
    hide();
    // The layout must exist by now, since the callback fills it. A check still loading without a
    // value changes nothing, so a card already shown stays; a failure that is no longer loading
    // hides it.
    _watch = state::watch(scope, projectQuickBooksReconciliationProvider(_projectId), this,
        [this](const auto &check) {
            if (check.hasValue() && !check.hasError())
                showCheck(check.value());
            else if (!check.isLoading())
                setVisible(false);
        });
}

void InvoiceQuickBooksNotice::showCheck(const QbReconciliation &check)
{
    // Emptied even when nothing will be shown, so that a hidden notice keeps no lines of an
    // earlier check.
    invoicequickbooksnotice::clear(_content);
    const bool shown = invoiceQuickBooksNoticeShown(check);
    setVisible(shown);
    if (!shown)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const bool allSet = invoiceQuickBooksAllSet(check);
    const QColor tone = invoiceQuickBooksStatusColor(check);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    _content->addWidget(card);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.md);
    // When QuickBooks could not be read, icon and title are both muted instead of taking the
    // status colour.
    row->addWidget(
        new IconView(allSet ? u"check_circle"_s : u"error_outline"_s,
            invoicequickbooksnotice::kIconSize,
            check.quickbooksUnreachable ? theme.colors.onSurfaceVariant : readableAccent(tone)),
        0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(theme.spacing.xs);
    QLabel *title = invoicequickbooksnotice::plain(check.quickbooksUnreachable
            ? texts::qbRecUnreachable(l10n)
            : (allSet ? texts::qbRecAllSet(l10n) : texts::qbRecBeforeInvoicing(l10n)));
    title->setObjectName(u"invoiceQuickBooksTitle"_s);
    title->setFont(theme.font(theme.text.bodyMedium.withWeight(600)));
    if (check.quickbooksUnreachable)
        keepMutedText(title);
    else
        keepAccentText(title, tone);
    lines->addWidget(title);
    if (allSet) {
        QLabel *match = invoicequickbooksnotice::plain(texts::qbRecAllMatch(l10n));
        keepMutedText(match);
        lines->addWidget(match);
    }
    for (const QbReconciliationRow &each : check.rows) {
        if (each.matches())
            continue;
        auto *line = new QHBoxLayout;
        // A row numbered 1042 starts "• 1042 · " before its badge; one without a number has just
        // the bullet.
        line->addWidget(invoicequickbooksnotice::plain(
            u"• "_s + (each.localNumber.isEmpty() ? QString() : each.localNumber + u" · "_s)));
        line->addWidget(new QbCheckBadge(_scope, each, _projectId, _money));
        line->addStretch(1);
        lines->addLayout(line);
    }
    // The line grows part by part: bullet and kind, the document number if there is one, the fixed
    // title, then the amount. An amount the formatter gives as "***" is left out together with its
    // separator.
    for (const QbOnlyRow &only : check.quickbooksOnly) {
        QString text = u"• "_s + qbOnlyEntityLabel(l10n, only);
        if (only.docNumber && !only.docNumber->isEmpty())
            text += u' ' + *only.docNumber;
        text += u" · "_s + texts::qbOnlyTitle(l10n);
        const QString amount = _money(only.amount);
        if (amount != u"***"_s)
            text += u" · "_s + amount;
        QLabel *label = invoicequickbooksnotice::plain(text);
        label->setObjectName(u"invoiceQuickBooksOnly"_s);
        keepAccentText(label, QColor(fixedcolors::kUmber));
        lines->addWidget(label);
    }
    row->addLayout(lines, 1);
    card->contentLayout()->addLayout(row);
}
