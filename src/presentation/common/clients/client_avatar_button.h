#pragma once

#include <QAbstractButton>

class UserAvatar;

/// A client's (or an account's) round picture, or its initials, with a small badge at its lower
/// right (a pencil unless told otherwise); a click asks to change the picture.
class ClientAvatarButton : public QAbstractButton {
    Q_OBJECT
public:
    ClientAvatarButton(qreal radius, QWidget *parent = nullptr);

    void setAvatar(const QString &avatarUrl, const QString &name);
    /// The icon on the badge.
    void setBadgeIcon(const QString &icon);
    [[nodiscard]] QString avatarUrl() const { return _avatarUrl; }
    [[nodiscard]] QString name() const { return _name; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal _radius;
    QString _avatarUrl;
    QString _name;
    QString _badgeIcon = QStringLiteral("edit");
    UserAvatar *_avatar = nullptr;
};
