/*
 * Shows the same four amounts in two forms, a row of cards and one card with a list, and lets the
 * width choose between them. The constructor builds both from one list of lines, and resizeEvent()
 * then only switches their visibility. Amounts are written once, at construction, so new figures
 * or another money display need a new widget.
 */
#include "presentation/features/reports/reports_page/shared/report_payment_status.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/reports/reports_page/shared/report_colors.h"
#include "presentation/features/reports/reports_page/shared/report_section_title.h"

#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPaymentStatusIcon = 20;
constexpr int kStatusSwatch = 12;

// The colour is a function so that a theme colour is looked up when used, not frozen when the line
// is made. The name ends up in object names and also marks the total.
struct StatusLine {
    QString name;
    QString label;
    double amount;
    std::function<QColor()> colour;
    QString icon;
};

QList<StatusLine> statusLines(const AppLocalizations &l10n, const RevenueReport &revenue)
{
    // Wraps a constant colour in a function, so the fixed colours fit the same field as the
    // total's theme colour.
    const auto fixed = [](QRgb rgb) { return [rgb] { return QColor::fromRgba(rgb); }; };
    // The order is relied on: the constructor lists the first three as parts and takes the fourth
    // as the total.
    return {
        { u"paid"_s, texts::paymentStatusPaid(l10n), revenue.paid, fixed(kReportGreen),
            u"check_circle_outline"_s },
        { u"partial"_s, texts::partial(l10n), revenue.partial, fixed(kReportBlue), u"timelapse"_s },
        { u"unpaid"_s, texts::unpaid(l10n), revenue.unpaid, fixed(kReportAmber),
            u"warning_amber_rounded"_s },
        { u"total"_s, u"Total"_s, revenue.totalRevenue, [] { return ui::theme().colors.primary; },
            u"account_balance_wallet_outlined"_s },
    };
}

// A square of a colour, solid or at the tile's opacity behind an icon.
class Swatch final : public QWidget {
public:
    Swatch(std::function<QColor()> colour, int side, qreal opacity)
        : _colour(std::move(colour))
        , _opacity(opacity)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The colour is asked for at every paint, so a repaint is enough to show a changed theme.
        painter.setBrush(ui::withAlpha(_colour(), _opacity));
        painter.drawRoundedRect(rect(), ui::theme().spacing.xs, ui::theme().spacing.xs);
    }

private:
    std::function<QColor()> _colour;
    qreal _opacity;
};

QWidget *statusCard(const StatusLine &line, const ReportMoney &money)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"paymentStatus_"_s + line.name);
    // The side is the icon plus one small spacing on each side: with a spacing of 8, 20 + 2 * 8 =
    // 36.
    auto *tile
        = new Swatch(line.colour, kPaymentStatusIcon + 2 * theme.spacing.sm, kReportTileOpacity);
    ui::column(tile, 0,
        { IconView::themed(line.icon, kPaymentStatusIcon,
            [colour = line.colour] { return readableAccent(colour()); }) })
        ->setAlignment(Qt::AlignCenter);
    auto *label = reportLabel(line.label, theme.text.bodySmall);
    keepMutedText(label);
    auto *amount
        = reportLabel(money.format(line.amount), theme.text.titleMedium.withWeight(kReportBold));
    amount->setObjectName(u"paymentStatusAmount"_s);
    // The total alone takes the theme's primary colour; the other three carry their meaning in the
    // icon and tile.
    if (line.name == u"total")
        keepTextColor(amount, [] { return ui::theme().colors.primary; });
    auto *column = new QVBoxLayout;
    column->setSpacing(theme.spacing.xs);
    column->addWidget(tile);
    column->addWidget(label);
    column->addWidget(amount);
    card->contentLayout()->addLayout(column);
    return card;
}

QWidget *statusListLine(const StatusLine &line, const ReportMoney &money, bool total)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    row->setObjectName(u"paymentStatusLine_"_s + line.name);
    QList<QWidget *> parts;
    // The total has no colour square, since it is the sum line and not one of the statuses.
    if (!total)
        parts.append(new Swatch(line.colour, kStatusSwatch, 1));
    auto *label = reportLabel(
        line.label, total ? theme.text.bodyMedium.withWeight(kReportBold) : theme.text.bodyMedium);
    auto *amount = reportLabel(money.format(line.amount),
        theme.text.bodyMedium.withWeight(total ? kReportBold : kReportSemiBold));
    amount->setObjectName(u"paymentStatusAmount"_s);
    if (total)
        keepTextColor(amount, [] { return ui::theme().colors.primary; });
    parts.append({ label, amount });
    // The label takes the spare width, so the amounts line up at the right edge from line to line.
    ui::row(row, theme.spacing.sm, parts)->setStretchFactor(label, 1);
    return row;
}

} // namespace

ReportPaymentStatus::ReportPaymentStatus(
    const RevenueReport &revenue, const ReportMoney &money, QWidget *parent)
    : QWidget(parent)
    , _row(new QWidget)
    , _card(new ui::Card(ui::Card::Variant::Outlined))
{
    setObjectName(u"reportPaymentStatus"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    const QList<StatusLine> lines = statusLines(l10n, revenue);

    _row->setObjectName(u"paymentStatusCards"_s);
    QHBoxLayout *cards = ui::row(_row, theme.spacing.md);
    for (const StatusLine &line : lines) {
        QWidget *card = statusCard(line, money);
        cards->addWidget(card, 1);
    }

    _card->setObjectName(u"paymentStatusCard"_s);
    // The member is a plain QWidget pointer; the cast holds because the initializer list has just
    // made it a ui::Card.
    auto *list = static_cast<ui::Card *>(_card)->contentLayout();
    list->setSpacing(theme.spacing.sm);
    for (int i = 0; i < 3; ++i)
        list->addWidget(statusListLine(lines[i], money, false));
    list->addWidget(new ui::Divider);
    list->addWidget(statusListLine(lines[3], money, true));

    ui::column(this, 0, { _row, _card });
    // Until the first resize the row is the chosen form, so exactly one of the two is showing from
    // the start.
    _card->hide();
}

bool ReportPaymentStatus::showsRow() const
{
    // Asks for the explicit hidden flag, because isVisible() would also be false while the whole
    // widget is not yet on screen.
    return !_row->isHidden();
}

void ReportPaymentStatus::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At 600 the row shows, at 599 the card. The two calls below take opposite values, so both
    // forms never show together.
    const bool wide = event->size().width() >= kRowWidth;
    _row->setVisible(wide);
    _card->setVisible(!wide);
}
