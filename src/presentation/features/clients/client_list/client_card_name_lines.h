#pragma once

#include <QHash>
#include <QString>

class AppLocalizations;
struct ClientListCardArgs;

/// How many lines, one or two, a client card's name takes in a card of a width. The room the
/// name has is measured once per look of the title row (its picture or check box and its marks)
/// and width, from a card built for it; the name's own width then decides. Names are not laid
/// out in cards, so that placing thousands of cards stays cheap.
class ClientCardNameLines {
public:
    [[nodiscard]] int linesOf(
        const AppLocalizations &l10n, const ClientListCardArgs &args, int cardWidth);

private:
    [[nodiscard]] static int measureRoom(
        const AppLocalizations &l10n, const ClientListCardArgs &args, int cardWidth);

    QHash<QString, int> _rooms;
};
