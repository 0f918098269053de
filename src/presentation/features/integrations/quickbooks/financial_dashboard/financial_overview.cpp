/*
 * Builds the widget tree for one financial summary, section by section: profit and loss, balance
 * sheet, then aging. Each section is drawn only if its part of the JSON is an object, which also
 * protects the field lookups below, since nlohmann's value() throws on anything else. Amounts are
 * turned into text by the given money function while the widgets are built, so a change of
 * currency, visibility or data needs a new tree. The widgets start without a parent and gain one
 * when they are placed in a layout or grid.
 */
#include "presentation/features/integrations/quickbooks/financial_dashboard/financial_overview.h"

#include "core/constants/app_constants.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_io.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/widgets/cards/kpi_card.h"
#include "presentation/common/widgets/cards/kpi_card_grid.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/integrations/quickbooks/financial_dashboard/report_tree.h"

#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using Money = std::function<QString(double)>;

namespace {

// One card of a key figure grid: key is the field read from the JSON part, name the card's object
// name, and color a raw value that kpiCard converts with argb.
struct Figure {
    const char *key;
    const char *name;
    QString label;
    QString icon;
    QRgb color;
};

QLabel *overviewSectionTitle(const QString &text, const char *name)
{
    const ui::Theme &theme = ui::theme();
    auto *title = styledLabel(text, theme.text.titleMedium.withWeight(600));
    title->setObjectName(QString::fromLatin1(name));
    return title;
}

KpiCard *kpiCard(const Figure &figure, double amount, const Money &money)
{
    auto *card = new KpiCard({ .icon = figure.icon,
        .label = figure.label,
        .value = money(amount),
        .color = argb(figure.color),
        .layout = KpiCardLayout::column,
        .colorValue = true });
    card->setObjectName(QString::fromLatin1(figure.name));
    return card;
}

// The part must be a JSON object. A missing field reaches safeDouble as null and still gets its
// card, so the grid has one card per figure, in the order of the list.
KpiCardGrid *kpiGrid(const Json &part, const QList<Figure> &figures, const Money &money)
{
    QList<QWidget *> cards;
    for (const Figure &figure : figures)
        cards.append(
            kpiCard(figure, reporttree::safeDouble(part.value(figure.key, Json())), money));
    return new KpiCardGrid(cards);
}

// An aging: its label, its total in its colour, and a line per bucket under a divider.
QWidget *agingCard(
    const Json &aging, const QString &label, QRgb color, const char *name, const Money &money)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(QString::fromLatin1(name));
    auto *title = styledLabel(label, theme.text.titleSmall.withWeight(600));
    auto *total = styledLabel(money(reporttree::safeDouble(aging.value("total", Json()))),
        theme.text.titleLarge.withWeight(700));
    total->setObjectName(u"agingTotal"_s);
    keepAccentText(total, argb(color));
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(theme.spacing.sm);
    column->addWidget(title);
    column->addWidget(total);
    const Json buckets = aging.value("buckets", Json::array());
    // The fallback covers only a missing key: a field present as null or as another type comes
    // back as it is, hence the type test. Without buckets the card ends at its total, with no
    // divider.
    if (buckets.is_array() && !buckets.empty()) {
        column->addWidget(new ui::Divider);
        for (const Json &bucket : buckets) {
            // value() would throw on an entry that is not an object, so such an entry is passed
            // over and the other buckets are still listed.
            if (!bucket.is_object())
                continue;
            auto *name = new ElidedLabel(jsonio::textFormOrEmpty(bucket, "label"));
            name->setFont(theme.font(theme.text.bodyMedium));
            name->setObjectName(u"agingBucketLabel"_s);
            auto *amount
                = styledLabel(money(reporttree::safeDouble(bucket.value("amount", Json()))),
                    theme.text.bodyMedium);
            amount->setObjectName(u"agingBucketAmount"_s);
            auto *line = new QWidget;
            // The label takes the spare width and the amount keeps its own, so a long label is cut
            // short before the figure is.
            ui::row(line, theme.spacing.sm, { name, amount })->setStretchFactor(name, 1);
            column->addWidget(line);
        }
    }
    // Keeps the lines at the top when the card is stretched to the height of a neighbour with more
    // buckets.
    column->addStretch(1);
    return card;
}

// The aging cards one above the other when narrow, side by side with equal widths when wide.
class AgingCards : public QWidget {
public:
    explicit AgingCards(const QList<QWidget *> &cards)
        : _layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
    {
        setObjectName(u"agingCards"_s);
        _layout->setContentsMargins(0, 0, 0, 0);
        _layout->setSpacing(ui::theme().spacing.md);
        // Equal stretch factors share the width evenly in the side by side layout. A single card
        // simply fills the row.
        for (QWidget *card : cards)
            _layout->addWidget(card, 1);
    }

protected:
    // Turns the existing layout instead of rebuilding the cards. The width is the widget's own,
    // not the window's, and a width of exactly AppBreakpoints::mobile already counts as wide.
    void resizeEvent(QResizeEvent *event) override
    {
        _layout->setDirection(event->size().width() < AppBreakpoints::mobile
                ? QBoxLayout::TopToBottom
                : QBoxLayout::LeftToRight);
        QWidget::resizeEvent(event);
    }

private:
    QBoxLayout *_layout;
};

} // namespace

// The summary must itself be a JSON object, because value() throws otherwise; an empty one is
// accepted and gives a widget with no sections.
QWidget *financialOverview(const Json &summary, const AppLocalizations &l10n, const Money &money)
{
    const ui::Theme &theme = ui::theme();
    QList<QWidget *> parts;
    const Json profit = summary.value("profit_and_loss", Json());
    if (profit.is_object()) {
        // Sets the colour of the net income card alone: -250 is drawn red, while 0 and above are
        // drawn green. Revenue and expenses keep fixed colours whatever their sign.
        const bool earned = reporttree::safeDouble(profit.value("net_income", Json())) >= 0;
        parts.append(overviewSectionTitle(texts::profitAndLoss(l10n), "overviewProfitAndLoss"));
        parts.append(kpiGrid(profit,
            { { "total_income", "kpiRevenue", texts::revenue(l10n), u"trending_up"_s,
                  fixedcolors::kGreen500 },
                { "total_expenses", "kpiExpenses", texts::expenses(l10n), u"trending_down"_s,
                    fixedcolors::kRed500 },
                { "net_income", "kpiNetIncome", texts::netIncome(l10n), u"account_balance_wallet"_s,
                    earned ? fixedcolors::kGreen500 : fixedcolors::kRed500 } },
            money));
    }
    const Json balance = summary.value("balance_sheet", Json());
    if (balance.is_object()) {
        parts.append(overviewSectionTitle(texts::balanceSheet(l10n), "overviewBalanceSheet"));
        parts.append(kpiGrid(balance,
            { { "total_assets", "kpiAssets", texts::assets(l10n), u"business"_s,
                  fixedcolors::kBlue500 },
                { "total_liabilities", "kpiLiabilities", texts::liabilities(l10n), u"credit_card"_s,
                    fixedcolors::kOrange500 },
                { "total_equity", "kpiEquity", texts::equity(l10n), u"pie_chart"_s,
                    fixedcolors::kPurple500 } },
            money));
    }
    const Json receivable = summary.value("ar_aging", Json());
    const Json payable = summary.value("ap_aging", Json());
    // Both agings are read before the title is added, so one aging is enough for the section and a
    // summary with neither gets no lone heading.
    if (receivable.is_object() || payable.is_object()) {
        QList<QWidget *> cards;
        if (receivable.is_object())
            cards.append(agingCard(receivable, texts::accountsReceivable(l10n),
                fixedcolors::kGreen500, "agingReceivable", money));
        if (payable.is_object())
            cards.append(agingCard(payable, texts::accountsPayable(l10n), fixedcolors::kOrange500,
                "agingPayable", money));
        parts.append(overviewSectionTitle(texts::agingSummary(l10n), "overviewAging"));
        parts.append(new AgingCards(cards));
    }
    auto *overview = new QWidget;
    overview->setObjectName(u"financialOverview"_s);
    // The closing stretch takes the spare height, so the sections keep together at the top.
    ui::column(overview, theme.spacing.md, parts)->addStretch(1);
    return overview;
}
