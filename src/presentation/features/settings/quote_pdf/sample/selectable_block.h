#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

/// An element of the sample page: a click anywhere on it, its empty parts included, hands its
/// key on; while selected it is tinted and framed in blue. A block inside another takes the
/// clicks on it for itself.
class SelectableBlock : public QWidget {
    Q_OBJECT
public:
    SelectableBlock(const QString &key, bool selected, std::function<void(const QString &)> onTap,
        QWidget *parent = nullptr);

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
    std::function<void(const QString &)> _onTap;
    QVBoxLayout *_content;
};
