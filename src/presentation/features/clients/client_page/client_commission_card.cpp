/*
 * Draws a client's commission as a section card with a state badge, plus a body of figures,
 * visibility and notes while the commission is enabled. Data passes through two steps:
 * clientCommissionFigures turns the optional client fields into finished texts, masking money when
 * told to, and the card puts each figure into a chip that knows nothing of the client. The widgets
 * are built once, in the constructors, and nothing here watches for changes, so a changed client
 * needs a new card. Fonts and spacing are read from the theme at that moment, while the chip
 * background reads its colour at each paint.
 */
#include "presentation/features/clients/client_page/client_commission_card.h"

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_cards_import.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Tests for Inclusive alone, so whatever else the type holds reads as deductive; a new commission
// type would need its own case here.
QString commissionTypeText(const AppLocalizations &l10n, CommissionType type)
{
    return type == CommissionType::Inclusive ? texts::commissionInclusiveShort(l10n)
                                             : texts::commissionDeductiveShort(l10n);
}

QString commissionRateText(const AppLocalizations &l10n, CommissionRateType rate)
{
    switch (rate) {
    case CommissionRateType::Percentage:
        return texts::commissionRatePercentageShort(l10n);
    case CommissionRateType::Fixed:
        return texts::commissionRateFixedShort(l10n);
    case CommissionRateType::Both:
        return texts::commissionRateBothShort(l10n);
    }
    // Reached only by a value outside the three named ones, which then shows as an empty text.
    return {};
}

QLabel *commissionLine(const QString &text, const QString &name = {})
{
    auto *label = new QLabel(text);
    // Notes are free text: as plain text, a typed "<b>" shows as those characters instead of being
    // read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

/// An icon beside a line of text.
QWidget *commissionIconLine(const QString &icon, QLabel *text)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // Top alignment keeps the icon beside the first line when long notes wrap; the stretch of 1
    // gives the text the remaining width.
    layout->addWidget(new IconView(icon, 16, ui::theme().colors.outline), 0, Qt::AlignTop);
    layout->addWidget(text, 1);
    return row;
}

} // namespace

QList<ClientCommissionFigure> clientCommissionFigures(const AppLocalizations &l10n,
    const Client &client, bool showMoney, const CurrencyFormatContext &money)
{
    QList<ClientCommissionFigure> figures;
    // The order of these tests is the order of the chips, and a client with none of the four
    // fields gives an empty list.
    if (client.commissionType)
        figures.append({ u"category"_s, texts::commissionType(l10n),
            commissionTypeText(l10n, *client.commissionType) });
    if (client.commissionRateType)
        figures.append({ u"tune"_s, texts::commissionRateType(l10n),
            commissionRateText(l10n, *client.commissionRateType) });
    // Absent, zero and negative percentages all fail this test, so the dereference below has a
    // value. With 12 the chip reads "12.0%"; with money hidden it still appears, but as "***", so
    // the reader learns that a percentage exists and not how large it is.
    if (client.commissionPercentage.value_or(0) > 0)
        figures.append({ u"percent"_s, texts::commissionPercentage(l10n),
            showMoney ? QString::number(*client.commissionPercentage, 'f', 1) + u"%"_s
                      : u"***"_s });
    if (client.commissionFixedAmount.value_or(0) > 0)
        figures.append({ u"attach_money"_s, texts::commissionFixedAmount(l10n),
            showMoney ? money.format(*client.commissionFixedAmount) : u"***"_s });
    return figures;
}

// Stacks a small muted label over a bold value beside the icon. Wrapping, which commissionLine
// turns on, is turned off again for both texts so that each stays on one line and the chip is as
// wide as its text asks.
ClientCommissionInfoChip::ClientCommissionInfoChip(
    const ClientCommissionFigure &figure, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    layout->setSpacing(ui::theme().spacing.sm);
    layout->addWidget(new IconView(figure.icon, 14, ui::theme().colors.outline), 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    QLabel *label = commissionLine(figure.label);
    label->setWordWrap(false);
    label->setFont(ui::theme().font(ui::theme().text.labelSmall));
    keepMutedText(label);
    lines->addWidget(label);
    QLabel *value = commissionLine(figure.value, u"commissionValue"_s);
    value->setWordWrap(false);
    QFont bold = ui::theme().font(ui::theme().text.bodyMedium);
    bold.setWeight(QFont::DemiBold);
    value->setFont(bold);
    // A function and not a colour is handed on; clientCommissionFigures leaves it null, so
    // commission values keep the normal text colour.
    if (figure.valueColor)
        keepTextColor(value, figure.valueColor);
    lines->addWidget(value);
    layout->addLayout(lines);
}

// Fills the rounded background; Qt paints child widgets after their parent, so the icon and texts
// land on top of it.
void ClientCommissionInfoChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::theme().colors.surfaceContainerLow);
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}

ClientCommissionCard::ClientCommissionCard(
    const Client &client, bool showMoney, const CurrencyFormatContext &money, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"clientCommissionCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const bool enabled = client.commissionEnabled;
    auto *badge = new StatusBadge({ .label = enabled ? texts::enabled(l10n) : texts::disabled(l10n),
        .variant = enabled ? BadgeVariant::success : BadgeVariant::neutral });
    badge->setObjectName(u"clientCommissionState"_s);
    // Stays null for a disabled commission: the card then has its title and badge but no body,
    // even if the client still holds a rate or notes.
    QWidget *body = nullptr;
    if (enabled) {
        body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->setContentsMargins({});
        column->setSpacing(ui::theme().spacing.sm);
        auto *chips = new QWidget;
        auto *flow = new ui::FlowLayout(chips, 8);
        for (const ClientCommissionFigure &figure :
            clientCommissionFigures(l10n, client, showMoney, money))
            flow->addWidget(new ClientCommissionInfoChip(figure));
        column->addWidget(chips);
        if (client.commissionVisibleToCustomer) {
            QLabel *visible = commissionLine(texts::commissionVisibleToCustomer(l10n));
            keepMutedText(visible);
            column->addWidget(commissionIconLine(u"visibility"_s, visible));
        }
        // Notes must be both present and non-empty, otherwise an icon would stand beside a blank
        // line.
        if (client.commissionNotes && !client.commissionNotes->isEmpty()) {
            QLabel *notes = commissionLine(*client.commissionNotes, u"clientCommissionNotes"_s);
            QFont italic = notes->font();
            italic.setItalic(true);
            notes->setFont(italic);
            column->addWidget(commissionIconLine(u"notes"_s, notes));
        }
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new SectionCard({ .child = body,
        .title = texts::commissionAmount(l10n),
        .icon = u"percent"_s,
        .trailing = badge }));
}
