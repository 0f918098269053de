#include "presentation/features/clients/client_list/client_card_name_lines.h"

#include "presentation/features/clients/client_list/client_list_card.h"
#include "presentation/features/clients/client_list/client_list_texts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>

using namespace Qt::StringLiterals;

namespace {

// Looks and widths whose rooms stay measured.
constexpr qsizetype kKeptLooks = 64;

// What sets the width left to the name in the title row.
QString titleLook(const AppLocalizations &l10n, const ClientListCardArgs &args, int cardWidth)
{
    const Client &client = args.client;
    const bool synced
        = args.quickBooksConnected && (client.quickbooksSyncStatus || client.quickbooksCustomerId);
    return u"%1|%2%3%4%5%6|%7"_s.arg(cardWidth)
        .arg(int(args.narrow))
        .arg(int(args.selectionMode))
        .arg(int(synced))
        .arg(int(client.isLocked))
        .arg(int(!client.isActive))
        .arg(dealerChipText(l10n, client).value_or(QString()));
}

} // namespace

int ClientCardNameLines::linesOf(
    const AppLocalizations &l10n, const ClientListCardArgs &args, int cardWidth)
{
    const QString look = titleLook(l10n, args, cardWidth);
    auto room = _rooms.constFind(look);
    if (room == _rooms.cend()) {
        // A window resized by hand passes through many widths: those are dropped.
        if (_rooms.size() >= kKeptLooks)
            _rooms.clear();
        room = _rooms.insert(look, measureRoom(l10n, args, cardWidth));
    }
    // The name's text is laid out at fractional widths: a name a fraction wider than its room
    // wraps.
    const qreal needed
        = QFontMetricsF(clientListCardNameFont()).horizontalAdvance(args.client.name);
    return needed > *room ? 2 : 1;
}

int ClientCardNameLines::measureRoom(
    const AppLocalizations &l10n, const ClientListCardArgs &args, int cardWidth)
{
    ClientListCard card(l10n, args);
    card.ensurePolished();
    const auto *name = card.findChild<QLabel *>(u"clientCardName"_s);
    if (!name)
        return cardWidth;
    // The card is never shown: its layouts are given their places by hand, the card's and then
    // the title row's.
    card.layout()->setGeometry(QRect(0, 0, cardWidth, card.layout()->heightForWidth(cardWidth)));
    QWidget *title = name->parentWidget();
    title->layout()->setGeometry(QRect(QPoint(), title->size()));
    return name->width();
}
