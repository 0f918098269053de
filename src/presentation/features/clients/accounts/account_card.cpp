/*
 * Lays out one account as a horizontal card: a leading widget, a two-line text column that takes
 * the spare width, and a menu button. Everything is built once in the constructor from the account
 * passed in, so a changed account or a change of selection mode needs a new card. Clicks on the
 * check box and on the menu button leave through the card's signals, and the card changes no data
 * itself.
 */
#include "presentation/features/clients/accounts/account_card.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/clients/accounts/account_badges.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kAccountAvatarRadius = 24;
constexpr int kAccountFactIcon = 14;

// The Ignored horizontal policy keeps a long name or e-mail from widening the card: the label
// takes the width its row grants, not the width its text asks for. Plain text makes a name such as
// "<b>Co</b>" appear literally.
QLabel *accountCardLine(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The icon keeps its own size and the label has stretch 1, so several facts in one row share the
// remaining width between them.
void addFact(QHBoxLayout *row, const QString &icon, const QString &text, const QString &name)
{
    auto *glyph = new QLabel;
    glyph->setPixmap(ui::icon(icon, ui::theme().colors.onSurfaceVariant, kAccountFactIcon)
                         .pixmap(kAccountFactIcon, kAccountFactIcon));
    row->addWidget(glyph);
    QLabel *label = accountCardLine(text);
    label->setObjectName(name);
    keepMutedText(label);
    row->addWidget(label, 1);
}

} // namespace

AccountCard::AccountCard(const AppLocalizations &l10n, const Account &account, bool selected,
    bool selectionMode, QWidget *parent)
    : PressableCard(selected, selectionMode, parent)
{
    setObjectName(u"accountCard"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md, ui::theme().spacing.xs,
        ui::theme().spacing.md);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(leading(account), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xs);
    column->addWidget(firstLine(l10n, account));
    column->addWidget(secondLine(account));
    row->addLayout(column, 1);
    _menu = new ui::IconButton(u"more_vert"_s);
    _menu->setObjectName(u"accountCardMenu"_s);
    _menu->setToolTip(texts::actions(l10n));
    connect(_menu, &ui::IconButton::clicked, this, &AccountCard::requestMenu);
    row->addWidget(_menu, 0, Qt::AlignTop);
}

// Selection mode is read here once. A click on the box goes on to tapped, so the owner handles it
// like a tap on the card.
QWidget *AccountCard::leading(const Account &account)
{
    if (!inSelectionMode()) {
        return new UserAvatar({ .avatarUrl = account.avatarUrl.value_or(QString()),
            .name = account.name,
            .radius = kAccountAvatarRadius });
    }
    auto *box = new ui::Checkbox;
    box->setObjectName(u"accountCardCheck"_s);
    box->setChecked(isSelected());
    connect(box, &ui::Checkbox::clicked, this, &AccountCard::tapped);
    return box;
}

QWidget *AccountCard::firstLine(const AppLocalizations &l10n, const Account &account)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    QLabel *name = accountCardLine(account.name);
    name->setObjectName(u"accountCardName"_s);
    QFont font = name->font();
    font.setWeight(QFont::DemiBold);
    name->setFont(font);
    row->addWidget(name, 1);
    if (account.type)
        row->addWidget(accountTypeBadge(l10n, *account.type));
    // An unset status compares unequal to "inactive", so such an account gets no badge.
    if (account.status == u"inactive"_s)
        row->addWidget(accountInactiveBadge(l10n));
    return line;
}

QWidget *AccountCard::secondLine(const Account &account)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    if (account.email)
        addFact(row, u"mail"_s, *account.email, u"accountCardEmail"_s);
    if (account.city)
        addFact(row, u"place"_s, *account.city, u"accountCardCity"_s);
    // Unlike e-mail and city, the count has no unset state, so a card without clients shows 0.
    addFact(row, u"people"_s, QString::number(account.clientsCount), u"accountCardClients"_s);
    return line;
}

// The pointer is ignored and the menu opens at the button's lower left corner: with a button 40
// high, the local point (0, 40) is mapped to the screen. It needs _menu, which the constructor
// sets.
QPoint AccountCard::menuPositionFor(const QPoint &) const
{
    return _menu->mapToGlobal(QPoint(0, _menu->height()));
}

void AccountCard::requestMenu()
{
    emit menuRequested(menuPositionFor({}));
}
