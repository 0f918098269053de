#pragma once

#include "data/models/clients/client.h"

#include <QFrame>

class AppLocalizations;
class QTimer;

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
};

/// A client in the list's cards: the picture (a check box in selection mode), the name with
/// its sync, lock, inactive and dealer marks, the account, e-mail and phone, the project
/// counters and the tags, and its menu button. What a tap, a long press or the menu does is the
/// owner's.
class ClientListCard : public QFrame {
    Q_OBJECT
public:
    ClientListCard(
        const AppLocalizations &l10n, ClientListCardArgs args, QWidget *parent = nullptr);

    static constexpr int kLongPressMs = 500;

signals:
    void tapped();
    void longPressed();
    /// The menu button was pressed, or the card was clicked with the secondary button outside
    /// selection mode.
    void menuRequested(const QPoint &globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *leading();
    QWidget *titleRow(const AppLocalizations &l10n);
    QWidget *contactRows();
    QWidget *summaryLines(const AppLocalizations &l10n);
    QWidget *counterChips(const AppLocalizations &l10n);

    ClientListCardArgs _args;
    QTimer *_hold;
    bool _held = false;
    ui::IconButton *_menu = nullptr;
};
