#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

/// One figure of the summary card: the icon in a tinted square beside the caption, the value in
/// bold, the label under it. The whole figure is one target for the mouse and the keyboard.
class KpiFigureTile : public QWidget {
    Q_OBJECT
public:
    KpiFigureTile(const QString &icon, const QColor &accent, std::function<void()> onTap,
        QWidget *parent = nullptr);

    void setTexts(const QString &label, const QString &value, const QString &caption);
    [[nodiscard]] QString value() const;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::function<void()> _onTap;
    QLabel *_caption;
    QLabel *_value;
    QLabel *_label;
    bool _hovered = false;
};
