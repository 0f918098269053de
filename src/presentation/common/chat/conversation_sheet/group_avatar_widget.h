#pragma once

#include <QWidget>

namespace ui {
class NetworkPicture;
} // namespace ui

/// A group's round photo, or a group icon on the primary container colour while it has none
/// (or its photo has not arrived).
class GroupAvatarWidget : public QWidget {
    Q_OBJECT
public:
    GroupAvatarWidget(const QString &avatarUrl, qreal radius, QWidget *parent = nullptr);

    [[nodiscard]] bool showsPicture() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal _radius;
    ui::NetworkPicture *_picture;
};
