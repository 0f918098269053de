#pragma once

#include "data/models/administration/admin_live_feed.h"

#include <QDateTime>
#include <QWidget>

class IconView;
class QLabel;
class QVBoxLayout;

/// One person who is online or was recently: the picture with a status dot, the name with the
/// screen they are on, their company (or address), and how long ago they were last active.
class OnlineUserTile : public QWidget {
    Q_OBJECT
public:
    OnlineUserTile(
        const AdminOnlineUser &user, bool online, const QDateTime &now, QWidget *parent = nullptr);
};

/// Who is online now and who was active within the hour, under a header that folds them away.
class OnlineUsersPanel : public QWidget {
    Q_OBJECT
public:
    explicit OnlineUsersPanel(QWidget *parent = nullptr);

    void setSnapshot(const AdminOnlineSnapshot &snapshot, const QDateTime &now);
    [[nodiscard]] bool expanded() const { return _expanded; }
    void toggle();

private:
    void rebuildUsers();

    AdminOnlineSnapshot _snapshot;
    QDateTime _now;
    bool _expanded = true;
    QLabel *_title;
    QLabel *_activeToday;
    IconView *_collapse;
    IconView *_expand;
    QWidget *_users;
    QVBoxLayout *_usersColumn;
};
