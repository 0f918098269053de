#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

/// One named icon painted in a square of a fixed size.
class IconView : public QWidget {
    Q_OBJECT
public:
    IconView(QString iconName, int size, QColor color, QWidget *parent = nullptr);
    /// The icon in the colour `color` gives for the theme in force, also after the theme changes.
    static IconView *themed(
        QString iconName, int size, std::function<QColor()> color, QWidget *parent = nullptr);

    [[nodiscard]] QString iconName() const { return _iconName; }
    [[nodiscard]] QColor color() const { return _color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _iconName;
    QColor _color;
};
