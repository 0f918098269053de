/*
 * Builds the rows that the client picker shows for clients and for business accounts. Both tiles
 * share one plan: a round picture on the left, then a text column that takes the spare width, with
 * optional parts left out entirely rather than added empty. The tiles only display; they connect
 * no signals, and ClientSelectorField supplies them through its item builder. Each is returned
 * without a parent, so the caller takes ownership.
 */
#include "presentation/common/clients/client_picker_rows.h"

#include "data/labels/client_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "ui/flow_layout.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *miniChip(const QString &icon, const QString &text, const QColor &color)
{
    // A copy of the theme's style, so the smaller size stays within the chip.
    ui::TextStyle style = ui::theme().text.labelSmall.withWeight(600);
    style.size = 10;
    return rowTag(icon, text, color, style, 0.1, 4);
}

QColor dealerChipColor()
{
    // A theme may leave the tertiary colour unset, which shows as an invalid QColor; the secondary
    // colour then stands in.
    const ui::Theme &theme = ui::theme();
    return theme.colors.tertiary.isValid() ? theme.colors.tertiary : theme.colors.secondary;
}

// The account and dealer chips, or none when the client has neither.
QWidget *clientChips(const Client &client, const AppLocalizations &l10n)
{
    const bool withAccount = client.accountName && !client.accountName->isEmpty();
    const bool dealer = client.type == ClientType::Dealer;
    // Null rather than an empty widget, so that the caller adds nothing and the name gets no gap
    // above it.
    if (!withAccount && !dealer)
        return nullptr;
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, 4);
    // The gap below the chips belongs to the chips' own widget and so disappears along with it.
    flow->setContentsMargins(0, 0, 0, ui::theme().spacing.xxs);
    if (withAccount)
        flow->addWidget(miniChip(u"business"_s, *client.accountName, ui::theme().colors.primary));
    if (dealer) {
        // A dealer without a recorded kind still gets a chip, with the general dealer label.
        const QString label = client.dealerType ? dealerTypeLabel(*client.dealerType, l10n)
                                                : texts::dealerTypeDealer(l10n);
        flow->addWidget(miniChip(u"badge"_s, label, dealerChipColor()));
    }
    return chips;
}

} // namespace

QString clientContactLine(const Client &client)
{
    // Absent and empty parts are both skipped, so no separator is left dangling: no e-mail, phone
    // "555" and city "Oslo" give "555 • Oslo". With nothing given the result is an empty string,
    // which clientListTile takes as a sign to leave the line out.
    QStringList parts;
    for (const auto &part : { client.email, client.phone, client.city }) {
        if (part && !part->isEmpty())
            parts.append(*part);
    }
    return parts.join(u" • "_s);
}

QWidget *clientListTile(const Client &client, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    row->setObjectName(u"clientListTile"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    layout->setSpacing(ui::theme().spacing.lg);
    layout->addWidget(new UserAvatar({ .name = client.name, .radius = 18 }));
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    if (QWidget *chips = clientChips(client, l10n))
        column->addWidget(chips);
    QLabel *name = rowText(client.name, theme.text.bodyLarge, theme.colors.onSurface);
    name->setObjectName(u"clientName"_s);
    column->addWidget(name);
    const QString contact = clientContactLine(client);
    if (!contact.isEmpty()) {
        QLabel *line = rowText(contact, theme.text.bodySmall, theme.colors.outline);
        line->setObjectName(u"clientContact"_s);
        column->addWidget(line);
    }
    // The column's widgets get the row as their parent only here, when the column joins the row's
    // layout. The stretch of 1 pushes the project count to the far edge.
    layout->addLayout(column, 1);
    if (client.projectsCount >= 1) {
        layout->addWidget(rowTag(u"folder"_s, QString::number(client.projectsCount),
            theme.colors.onSurfaceVariant, theme.text.labelSmall, 0.12, 8));
    }
    return row;
}

QWidget *accountListTile(const Account &account, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    row->setObjectName(u"accountListTile"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    layout->setSpacing(ui::theme().spacing.lg);
    auto *badge = new QLabel;
    badge->setFixedSize(32, 32);
    badge->setAlignment(Qt::AlignCenter);
    // A radius of 16 is half of the fixed 32 pixel side, which makes the badge a circle; change
    // the two together.
    badge->setStyleSheet(
        u"background: %1; border-radius: 16px;"_s.arg(theme.colors.primaryContainer.name()));
    badge->setPixmap(ui::icon(u"business"_s, theme.colors.onPrimaryContainer, 18).pixmap(18, 18));
    layout->addWidget(badge);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    QLabel *name
        = rowText(account.name, theme.text.bodyLarge.withWeight(600), theme.colors.onSurface);
    name->setObjectName(u"accountName"_s);
    column->addWidget(name);
    // An account without clients shows its name alone instead of a zero.
    if (account.clientsCount > 0) {
        const QString count
            = QString::number(account.clientsCount) + u' ' + texts::clients(l10n).toLower();
        QLabel *line = rowText(count, theme.text.bodySmall, theme.colors.outline);
        line->setObjectName(u"accountClientsCount"_s);
        column->addWidget(line);
    }
    layout->addLayout(column, 1);
    return row;
}
