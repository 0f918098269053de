#pragma once

#include <QWidget>

#include <optional>

namespace ui {

/// A small badge: a dot, or a count ("999+" beyond 999) or short text in a pill.
class Badge : public QWidget {
    Q_OBJECT
public:
    explicit Badge(QWidget *parent = nullptr);

    /// Empty: a dot.
    void setCount(std::optional<int> count);
    void setText(const QString &text);
    [[nodiscard]] QString text() const { return _text; }
    [[nodiscard]] QColor backgroundColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _text;
};

} // namespace ui
