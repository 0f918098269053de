#pragma once

#include <QColor>
#include <QList>
#include <QMenu>
#include <QString>

#include <optional>

/// One row of the board's header menus: a check mark (or the same gap), an icon or a member's
/// avatar, and a text; or a divider.
struct BoardMenuEntry {
    QString key;
    QString text;
    bool checked = false;
    QString icon;
    QColor iconColor;
    /// A small dot on the icon.
    bool iconBadge = false;
    /// A member row shows the avatar instead of an icon.
    bool avatar = false;
    QString avatarUrl;
    bool divider = false;
};

/// A row with a check mark when `checked`, the icon (in `iconColor` when given) and the text;
/// choosing it gives `key`.
BoardMenuEntry boardMenuItem(const QString &key, const QString &text, const QString &icon,
    bool checked, const QColor &iconColor = {});
BoardMenuEntry boardMenuDivider();

/// The menu of 48-pixel rows of the board's header; `choose` opens it under `anchor` and gives
/// the chosen row's key. It opens inside the window, moved left or up as far as it would leave it.
class BoardMenu : public QMenu {
    Q_OBJECT
public:
    BoardMenu(const QList<BoardMenuEntry> &entries, QWidget *parent);

    std::optional<QString> choose(QWidget *anchor);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::optional<QString> _chosen;
};
