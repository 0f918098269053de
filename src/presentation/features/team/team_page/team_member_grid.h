#pragma once

#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "presentation/features/team/team_page/team_card_layout.h"
#include "presentation/features/team/team_page/team_member_card.h"

#include <QList>
#include <QWidget>

class UserAvatar;

/// One member of the grid: who it is, whether it is the viewer, and what the viewer may do.
struct TeamMemberGridEntry {
    TeamMember member;
    bool isSelf = false;
    TeamMemberActions actions;
};

/// The team screen's member cards painted by one widget, in rows of `columns` equal cells 8
/// pixels apart (one column stacks them 12 apart), each row as tall as its tallest card; the
/// cells past the end of the last row stay empty. A click on a card runs its edit action, a
/// click on its menu button opens its menu. The grid takes the keyboard focus as one stop: the
/// arrows move from card to card, Enter runs the edit action and the menu key opens the menu.
class TeamMemberGrid : public QWidget {
    Q_OBJECT
public:
    TeamMemberGrid(const AppLocalizations &l10n, QList<TeamMemberGridEntry> entries, int columns,
        bool narrow, QWidget *parent = nullptr);

    [[nodiscard]] int count() const { return int(_entries.size()); }
    /// The card's place in the grid.
    [[nodiscard]] QRect cardRect(int index) const;
    /// The card's parts, from its top left corner.
    [[nodiscard]] const TeamCardLayout &cardLayout(int index) const;
    /// The card under the point, or -1.
    [[nodiscard]] int cardAt(const QPoint &point) const;
    [[nodiscard]] int currentCard() const { return _current; }
    /// Opens the card's menu under its button and runs the chosen entry.
    void openMenu(int index);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Placed {
        QList<TeamCardLayout> cards;
        QList<QRect> rects;
        int height = 0;
    };
    [[nodiscard]] Placed place(int width) const;
    /// The cards placed at the width, kept for the grid's width and for the last other one:
    /// the layout asks the height for a width before it gives that width.
    [[nodiscard]] const Placed &placedAt(int width) const;
    /// The cards as placed at the grid's width.
    [[nodiscard]] const Placed &placed() const { return placedAt(width()); }
    void paintCard(QPainter &painter, int index) const;
    void setHover(int card, bool onMenu);
    void moveCurrent(int step);
    void runEdit(int index);
    void showCurrent();

    AppLocalizations _l10n;
    QList<TeamMemberGridEntry> _entries;
    int _columns;
    bool _narrow;
    /// The cards at the grid's own width, and at the last other width the layout asked about.
    mutable Placed _shown;
    mutable int _shownWidth = -1;
    mutable Placed _measured;
    mutable int _measuredWidth = -1;
    QList<UserAvatar *> _avatars;
    int _current = 0;
    int _hovered = -1;
    bool _menuHovered = false;
    int _pressed = -1;
    bool _pressedMenu = false;
};
