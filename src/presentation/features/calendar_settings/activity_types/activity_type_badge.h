#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

/// An activity type's icon on its colour: a round badge in the lists, a rounded square that
/// opens the colour picker in the editor, a cell of the editor's icon grid.
class ActivityTypeBadge : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look {
        tinted, // the icon in the colour on the colour at 15 %
        filled, // the icon readable on the colour itself
        plain, // a white icon on the colour itself
        gridCell, // the icon muted, or in the colour on a bordered tint when chosen
    };

    ActivityTypeBadge(Look look, int size, QWidget *parent = nullptr);

    void show(const QString &icon, const QColor &color);
    [[nodiscard]] QString iconName() const { return _icon; }
    [[nodiscard]] QColor color() const { return _color; }
    /// The colour the icon is drawn in.
    [[nodiscard]] QColor iconColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look _look;
    QString _icon;
    QColor _color;
};
