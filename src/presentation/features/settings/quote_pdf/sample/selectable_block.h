#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

/// An element of the sample page: a click anywhere on it, its empty parts included, hands its
/// key on; while selected it is tinted and framed in blue, the frame fading in or out over
/// 150 ms when the block was drawn the other way before. A block inside another takes the clicks
/// on it for itself.
class SelectableBlock : public QWidget {
    Q_OBJECT
public:
    SelectableBlock(const QString &key, bool selected, bool wasSelected,
        std::function<void(const QString &)> onTap, QWidget *parent = nullptr);

    [[nodiscard]] QString key() const { return _key; }
    [[nodiscard]] bool isSelected() const { return _selected; }
    [[nodiscard]] QVBoxLayout *content() const { return _content; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString _key;
    bool _selected;
    // How much of the selection's tint and frame is drawn, from 0 to 1.
    qreal _emphasis;
    std::function<void(const QString &)> _onTap;
    QVBoxLayout *_content;
};
