#pragma once

#include <QAbstractButton>

class UserAvatar;

/// A client's (or an account's) round picture, or its initials, with a small edit badge at its
/// lower right; a click asks to change the picture.
class ClientAvatarButton : public QAbstractButton {
    Q_OBJECT
public:
    ClientAvatarButton(qreal radius, QWidget *parent = nullptr);

    void setAvatar(const QString &avatarUrl, const QString &name);
    [[nodiscard]] QString avatarUrl() const { return _avatarUrl; }
    [[nodiscard]] QString name() const { return _name; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal _radius;
    QString _avatarUrl;
    QString _name;
    UserAvatar *_avatar = nullptr;
};
