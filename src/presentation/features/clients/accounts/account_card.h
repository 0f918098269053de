#pragma once

#include "data/models/clients/account.h"
#include "presentation/common/widgets/cards/pressable_card.h"

class AppLocalizations;

namespace ui {
class IconButton;
}

/// An account in the list's card grid: the avatar (a check box in selection mode), the name with
/// its type and an "Inactive" badge, the e-mail, city and number of clients, and its menu
/// button. What a tap, a long press or the menu does is the owner's.
class AccountCard : public PressableCard {
    Q_OBJECT
public:
    AccountCard(const AppLocalizations &l10n, const Account &account, bool selected,
        bool selectionMode, QWidget *parent = nullptr);

protected:
    [[nodiscard]] QPoint menuPositionFor(const QPoint &pointer) const override;

private:
    QWidget *leading(const Account &account);
    QWidget *firstLine(const AppLocalizations &l10n, const Account &account);
    QWidget *secondLine(const Account &account);
    void requestMenu();

    ui::IconButton *_menu = nullptr;
};
