#pragma once

#include "data/models/clients/account.h"

#include <QFrame>

class AppLocalizations;
class QTimer;

namespace ui {
class IconButton;
}

/// An account in the list's card grid: the avatar (a check box in selection mode), the name with
/// its type and an "Inactive" badge, the e-mail, city and number of clients, and its menu
/// button. What a tap, a long press or the menu does is the owner's.
class AccountCard : public QFrame {
    Q_OBJECT
public:
    AccountCard(const AppLocalizations &l10n, const Account &account, bool selected,
        bool selectionMode, QWidget *parent = nullptr);

    static constexpr int kLongPressMs = 500;

signals:
    void tapped();
    void longPressed();
    /// The menu button was pressed, or the card was clicked with the secondary button.
    void menuRequested(const QPoint &globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *leading(const Account &account);
    QWidget *firstLine(const AppLocalizations &l10n, const Account &account);
    QWidget *secondLine(const Account &account);
    void requestMenu();

    bool _selected;
    bool _selectionMode;
    QTimer *_hold;
    bool _held = false;
    ui::IconButton *_menu = nullptr;
};
