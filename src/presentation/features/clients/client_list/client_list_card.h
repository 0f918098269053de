#pragma once

#include "data/models/clients/client.h"
#include "presentation/common/widgets/cards/pressable_card.h"

class AppLocalizations;
class QFont;
class QLayout;

namespace ui {
class IconButton;
}

/// What the clients list hands a card.
struct ClientListCardArgs {
    Client client;
    /// The list's search as typed; its first match is marked in the card's texts.
    QString search;
    bool selected = false;
    bool selectionMode = false;
    /// The compact form of narrow windows: summary lines instead of the contact rows.
    bool narrow = false;
    bool quickBooksConnected = false;
    /// The company's country, which reads the phones.
    std::optional<QString> country;
};

/// What decides a card's height at a width: cards of one kind are as tall. The card's one-line
/// texts are cut to the card's width and decide nothing; what wraps (the name's `nameLines`,
/// counters, tags) or shows a line or a mark does.
[[nodiscard]] QString clientListCardKind(
    const AppLocalizations &l10n, const ClientListCardArgs &args, int nameLines);
/// The font of a card's name, which takes up to two lines.
[[nodiscard]] QFont clientListCardNameFont();

/// A client in the list's cards: the picture (a check box in selection mode), the name (up to
/// two lines) with its sync, lock, inactive and dealer marks, the account, e-mail and phone, the
/// project counters and the tags, and its menu button. On wide windows outside selection mode the
/// picture carries an edit badge. What a tap, a long press, the picture or the menu does is the
/// owner's.
class ClientListCard : public PressableCard {
    Q_OBJECT
public:
    ClientListCard(
        const AppLocalizations &l10n, ClientListCardArgs args, QWidget *parent = nullptr);

signals:
    /// The picture with its edit badge was clicked.
    void avatarEditRequested();

private:
    QWidget *leading();
    QWidget *titleRow(const AppLocalizations &l10n);
    QLayout *contactRows();
    QWidget *summaryLines(const AppLocalizations &l10n);
    QWidget *counterChips(const AppLocalizations &l10n);

    ClientListCardArgs _args;
    ui::IconButton *_menu = nullptr;
};
