#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui {

/// A round avatar: the image when one is set, else the initials of the name.
class Avatar : public QWidget {
    Q_OBJECT
public:
    explicit Avatar(const QString &name = {}, QWidget *parent = nullptr);

    void setName(const QString &name);
    void setImage(const QPixmap &image);
    /// Diameter in pixels; 0 takes the theme's.
    void setDiameter(int diameter);
    [[nodiscard]] int diameter() const;
    /// Up to two letters: the first of the first and of the last word.
    [[nodiscard]] static QString initialsOf(const QString &name);
    [[nodiscard]] QString initials() const { return initialsOf(_name); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _name;
    QPixmap _image;
    int _diameter = 0;
};

} // namespace ui
