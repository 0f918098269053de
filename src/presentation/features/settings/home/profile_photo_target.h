#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <optional>

class QStackedLayout;

/// The settings header's picture: the user's avatar with a small camera badge at its lower
/// right, the whole one tap target. While a new picture goes up it shows that picture under a
/// small spinner instead.
class ProfilePhotoTarget : public QWidget {
    Q_OBJECT
public:
    explicit ProfilePhotoTarget(QWidget *parent = nullptr);

    /// The stored picture (or the name's initials when there is none).
    void showAvatar(const QString &avatarUrl, const QString &name);
    /// The picture being uploaded, with the spinner over it; none goes back to the avatar.
    void showPreview(std::optional<QByteArray> picture);
    [[nodiscard]] bool showsPreview() const { return _preview.has_value(); }

    QSize sizeHint() const override;

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *_avatar = nullptr;
    QWidget *_spinner;
    QWidget *_badge;
    QString _avatarUrl;
    QString _name;
    std::optional<QByteArray> _preview;
    QPixmap _previewPicture;
};
