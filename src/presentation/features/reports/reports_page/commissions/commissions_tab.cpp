/*
 * Shows the commissions of a period as four figures, a breakdown by status and one by recipient,
 * to members with the right to view them. A change of the signed-in company goes through
 * renderAccess, which switches between the denied notice and the report area and starts or cancels
 * the report's subscription. News of the report, the user's settings or the financial visibility
 * goes to render, which reads the report and has the area show its content, built afresh from the
 * summary. _allowed links the two paths: render does nothing until renderAccess has set it.
 */
#include "presentation/features/reports/reports_page/commissions/commissions_tab.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/kpi_card.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/reports/reports_page/shared/report_kpi_row.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"
#include "presentation/features/reports/reports_page/shared/report_section_title.h"
#include "presentation/features/reports/reports_page/state/reports_providers.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/page_scroll.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace commissionstab {
namespace {

constexpr int kDotSize = 10;
constexpr int kStatusBarWidth = 60;
constexpr int kStatusBarHeight = 4;
constexpr int kShareBarHeight = 6;
constexpr int kAvatarSize = 40;
constexpr int kAvatarIconSize = 20;

// A filled circle of a colour, with an icon on it when one is given.
class Disc : public QWidget {
public:
    // Without an icon the layout stays empty and the ink is not used, which is how the small
    // status dots are made.
    Disc(int size, std::function<QColor()> fill, const QString &icon = {},
        std::function<QColor()> ink = {})
        : _fill(std::move(fill))
    {
        setFixedSize(size, size);
        auto *box = new QHBoxLayout(this);
        box->setContentsMargins({});
        if (!icon.isEmpty())
            box->addWidget(
                IconView::themed(icon, kAvatarIconSize, std::move(ink)), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The fill is asked for on each paint, so a function that reads the theme gives the colour
        // of the theme in force.
        painter.setBrush(_fill());
        painter.drawEllipse(rect());
    }

private:
    std::function<QColor()> _fill;
};

// Makes the bar for both the status and the recipient lines. The share is a fraction where 1 is
// full; the bar has no parent until the caller puts it in a layout.
ui::LinearProgress *shareBar(double share, const QColor &color, int height)
{
    auto *bar = new ui::LinearProgress;
    bar->setBarHeight(height);
    bar->setColor(color);
    bar->setValue(share);
    return bar;
}

// Draws one status: dot, label, count and a short bar. The total is the number of commissions in
// the whole summary, so the bar compares counts and not money.
QWidget *statusLine(const CommissionStatusLine &line, qint64 total)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    row->setObjectName(u"commissionStatus"_s);
    QHBoxLayout *cells = ui::row(row, theme.spacing.md);
    const QColor color = line.color;
    cells->addWidget(new Disc(kDotSize, [color] { return color; }));
    QLabel *label = styledLabel(line.label, theme.text.bodyMedium);
    label->setObjectName(u"commissionStatusLabel"_s);
    cells->addWidget(label, 1);
    QLabel *count = styledLabel(QString::number(line.count), theme.text.bodyMedium.withWeight(600));
    count->setObjectName(u"commissionStatusCount"_s);
    cells->addWidget(count);
    // With 3 of 12 commissions in this status the bar stands at 0.25; a total of 0 gives an empty
    // bar instead of a division by zero.
    ui::LinearProgress *bar
        = shareBar(total < 1 ? 0.0 : double(line.count) / double(total), color, kStatusBarHeight);
    bar->setObjectName(u"commissionStatusShare"_s);
    // A fixed width lines the bars up under each other, so their lengths can be compared from row
    // to row.
    bar->setFixedWidth(kStatusBarWidth);
    cells->addWidget(bar);
    return row;
}

// Draws one recipient: avatar, name with count and kind, a bar of the part paid, and the total
// with the paid percentage on the right.
QWidget *recipientLine(const RecipientCommissionSummary &recipient, const AppLocalizations &l10n,
    const ReportMoney &money)
{
    const ui::Theme &theme = ui::theme();
    // Any type other than "client" is drawn as a team member, with that badge, tag and colour
    // pair.
    const bool client = recipient.recipientType == u"client"_s;
    // The two lambdas have different types, so one is wrapped in std::function to give the
    // conditional a common type. They read the theme when called rather than capturing a colour
    // now.
    const auto fill = client
        ? std::function<QColor()>([] { return ui::theme().colors.tertiaryContainer; })
        : std::function<QColor()>([] { return ui::theme().colors.primaryContainer; });
    const auto ink = client
        ? std::function<QColor()>([] { return ui::theme().colors.onTertiaryContainer; })
        : std::function<QColor()>([] { return ui::theme().colors.onPrimaryContainer; });
    auto *line = new QWidget;
    line->setObjectName(u"commissionRecipient"_s);
    QHBoxLayout *row = ui::row(line, theme.spacing.md);
    // The avatar and the tag further down share the same fill and ink, which ties the two together
    // by colour.
    row->addWidget(new Disc(kAvatarSize, fill, client ? u"person_outline"_s : u"badge"_s, ink));

    auto *middle = new QWidget;
    QVBoxLayout *column = ui::column(middle, theme.spacing.xs);
    QLabel *name = styledLabel(recipient.recipientName.value_or(texts::unknown(l10n)),
        theme.text.bodyMedium.withWeight(600));
    name->setObjectName(u"commissionRecipientName"_s);
    column->addWidget(name);
    // Made without a parent widget, as this row is added to the column as a nested layout below.
    QHBoxLayout *facts = ui::row(nullptr, theme.spacing.sm);
    QLabel *count = styledLabel(
        QString::number(recipient.count) + u' ' + texts::permGroupCommissions(l10n).toLower(),
        theme.text.bodySmall);
    count->setObjectName(u"commissionRecipientCount"_s);
    facts->addWidget(count);
    auto *tag = new PillLabel(fill, ink);
    tag->setObjectName(u"commissionRecipientType"_s);
    tag->setText(client ? texts::client(l10n) : texts::teamMember(l10n));
    tag->setFont(theme.font(theme.text.labelSmall));
    facts->addWidget(tag);
    facts->addStretch(1);
    column->addLayout(facts);
    // Worked out once for both the bar and the percentage text, so the two can't disagree.
    const double share = commissionPaidShare(recipient);
    ui::LinearProgress *bar = shareBar(share, argb(fixedcolors::kForest), kShareBarHeight);
    bar->setObjectName(u"commissionRecipientShare"_s);
    column->addWidget(bar);
    row->addWidget(middle, 1);

    auto *right = new QWidget;
    QVBoxLayout *figures = ui::column(right, theme.spacing.xxs);
    QLabel *total = styledLabel(
        money.format(recipient.totalCommission), theme.text.bodyMedium.withWeight(700));
    total->setObjectName(u"commissionRecipientTotal"_s);
    total->setAlignment(Qt::AlignRight);
    // The total and the paid text get their colours through these helpers, while the name keeps
    // the label's default.
    keepAccentText(total, theme.colors.primary);
    // The fraction is rounded to the nearest whole percent: 250 paid of 1000 reads 25%, and 0.996
    // reads 100% although a little is still open.
    QLabel *paid = styledLabel(QString::number(std::lround(share * 100)) + u"% "_s
            + texts::paymentStatusPaid(l10n).toLower(),
        theme.text.bodySmall);
    paid->setObjectName(u"commissionRecipientPaid"_s);
    paid->setAlignment(Qt::AlignRight);
    keepMutedText(paid);
    figures->addWidget(total);
    figures->addWidget(paid);
    row->addWidget(right);
    return line;
}

// Puts ready-made lines into one card with dividers between them. The card's layout takes the
// lines over, so a line must not be placed anywhere else.
QWidget *linesCard(const QString &name, const QList<QWidget *> &lines)
{
    auto *card = new ui::Card;
    card->setObjectName(name);
    for (qsizetype at = 0; at < lines.size(); ++at) {
        if (at > 0)
            card->contentLayout()->addWidget(new ui::Divider);
        card->contentLayout()->addWidget(lines[at]);
    }
    return card;
}

// Builds the whole scrollable page for one summary. It keeps no reference to the summary
// afterwards, since the widgets hold finished texts and numbers, so a change means building a new
// page.
QWidget *content(
    const CommissionSummary &summary, const AppLocalizations &l10n, const ReportMoney &money)
{
    const ui::Theme &theme = ui::theme();
    auto *page = new QWidget;
    QVBoxLayout *column = ui::column(page, theme.spacing.lg, {}, theme.spacing.page);
    // Amounts go through the money formatter, while the number of commissions further down is
    // written as a plain number.
    column->addWidget(reportKpiRow({ u"commissionsTotal"_s,
                                       { .icon = u"payments"_s,
                                           .label = texts::total(l10n),
                                           .value = money.format(summary.totalCommission),
                                           .color = argb(fixedcolors::kBlue500) } },
        { u"commissionsPaid"_s,
            { .icon = u"check_circle_outline"_s,
                .label = texts::paymentStatusPaid(l10n),
                .value = money.format(summary.totalPaid),
                .color = argb(fixedcolors::kForest) } }));
    column->addWidget(reportKpiRow({ u"commissionsPending"_s,
                                       { .icon = u"pending"_s,
                                           .label = texts::pending(l10n),
                                           .value = money.format(summary.totalPending),
                                           .color = argb(fixedcolors::kUmber) } },
        { u"commissionsCount"_s,
            { .icon = u"receipt_long"_s,
                .label = texts::total(l10n),
                .value = QString::number(summary.count),
                .color = argb(fixedcolors::kOchre) } }));

    column->addWidget(reportSectionTitle(texts::statusBreakdown(l10n)));
    QList<QWidget *> statuses;
    // The bars are measured against the summary's overall count and not the sum of the listed
    // lines.
    for (const CommissionStatusLine &line : commissionStatusLines(summary, l10n))
        statuses.append(statusLine(line, summary.count));
    column->addWidget(linesCard(u"commissionStatuses"_s, statuses));

    // Without recipients the title is left out along with the card, so no heading stands over an
    // empty space.
    if (!summary.byRecipient.isEmpty()) {
        column->addWidget(reportSectionTitle(texts::byRecipient(l10n)));
        QList<QWidget *> recipients;
        for (const RecipientCommissionSummary &recipient : summary.byRecipient)
            recipients.append(recipientLine(recipient, l10n, money));
        column->addWidget(linesCard(u"commissionRecipients"_s, recipients));
    }
    // Takes up the leftover height, so that a short report stays at the top of the view.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"commissionsScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the width of the viewport instead of keeping its own size.
    scroll->setWidgetResizable(true);
    ui::setScrolledPage(scroll, page);
    return scroll;
}

} // namespace
} // namespace commissionstab

QList<CommissionStatusLine> commissionStatusLines(
    const CommissionSummary &summary, const AppLocalizations &l10n)
{
    // Pending and paid use the same colours as their figures at the top of the page, so a status
    // can be recognised across both places; change them together.
    QList<CommissionStatusLine> lines {
        { texts::pending(l10n), summary.countPending, argb(fixedcolors::kUmber) },
        { texts::approved(l10n), summary.countApproved, argb(fixedcolors::kBlue500) },
        { texts::paymentStatusPaid(l10n), summary.countPaid, argb(fixedcolors::kForest) },
    };
    // The rare statuses are appended after the fixed three, so the first three lines keep their
    // places whatever the counts are.
    if (summary.countPartial > 0)
        lines.append({ texts::partial(l10n), summary.countPartial, argb(fixedcolors::kAmber500) });
    if (summary.countCancelled > 0)
        lines.append({ texts::cancelled(l10n), summary.countCancelled, argb(fixedcolors::kBrick) });
    return lines;
}

double commissionPaidShare(const RecipientCommissionSummary &recipient)
{
    // With 300 paid of 1200 the share is 0.25. A total of zero or less gives 0, which avoids
    // dividing by zero. The result is not capped, so a recipient paid more than the total gets a
    // share above 1.
    return recipient.totalCommission > 0 ? recipient.totalPaid / recipient.totalCommission : 0.0;
}

// The filters are copied because they are the key of the report provider: watching, reading and
// invalidating must all use the same ones to reach the same report.
CommissionsTab::CommissionsTab(
    state::Scope &scope, const ReportFilters &filters, QString currency, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _filters(filters)
    , _currency(std::move(currency))
    , _area(new HolderArea(u"commissions"_s))
{
    setObjectName(u"commissionsTab"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // The notice and the report area are both created here and stay for the tab's life;
    // renderAccess only changes which one is visible.
    _denied = new EmptyState({ .icon = u"lock_outline"_s,
        .title = texts::accessDeniedTitle(l10n),
        .message = texts::accessDeniedMessage(l10n) });
    _denied->setObjectName(u"commissionsDenied"_s);
    // Sets what the area shows when render's emptiness test finds a count of 0.
    _area->setEmpty({ .icon = u"payments"_s,
        .title = texts::noCommissionsData(l10n),
        .message = texts::noCommissionsDescription(l10n) });
    ui::column(this, 0, { _denied, _area });

    // These two sources affect how amounts are displayed, so a change just draws the report again
    // under the same filters.
    const auto again = [this](const auto &) { render(); };
    _watches.push_back(state::watch(scope, userSettingsProvider, this, again));
    _watches.push_back(state::watch(scope, financialVisibilityProvider, this, again));
    // A change of company can change the member's rights, so this one goes to renderAccess and not
    // straight to render.
    _watches.push_back(state::watch(
        scope, signedInCompanyProvider, this, [this](const auto &) { renderAccess(); }));
}

// Decides from the member's right which of the two widgets is visible and whether the report is
// watched at all. It can run repeatedly, and its result always matches the right as it is now.
void CommissionsTab::renderAccess()
{
    _allowed = signedInMay(_scope, u"commissions.view"_s);
    _denied->setVisible(!_allowed);
    _area->setVisible(_allowed);
    if (!_allowed) {
        // Nothing is asked of the backend for a member who may not see the figures.
        _summary.cancel();
        return;
    }
    // A subscription that is already running is kept, so a company change that leaves the right in
    // place does not subscribe a second time. After a cancel it is not active, and regaining the
    // right starts it again.
    if (!_summary.active())
        _summary = state::watch(
            _scope, commissionReportProvider(_filters), this, [this](const auto &) { render(); });
}

void CommissionsTab::reload()
{
    // Marks the report for these filters as out of date; the subscription in _summary then brings
    // the new state to render.
    _scope.invalidate(commissionReportProvider(_filters));
}

void CommissionsTab::render()
{
    using namespace commissionstab;
    // The settings and visibility watches run for members without the right too, so this check
    // keeps them from reading the report.
    if (!_allowed)
        return;
    const auto summary = _scope.read(commissionReportProvider(_filters));
    const AppLocalizations l10n = pageTexts(this);
    // Made anew on each pass, so that changed settings take effect in the amounts.
    const ReportMoney money = reportMoney(_scope, 0, _currency);
    // The area gets the report's state, the action for trying again, the test for an empty report
    // and the builder for a filled one. A report counts as empty by its number of commissions, not
    // by its amounts.
    _area->show<CommissionSummary>(
        summary, [this] { reload(); },
        [](const CommissionSummary &value) { return value.count == 0; },
        [&](const CommissionSummary &value) { return content(value, l10n, money); });
}
