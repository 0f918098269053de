#pragma once

#include <QLayout>
#include <QList>

namespace ui {

/// The action buttons of a dialog or sheet: one right-aligned row, 16 px apart; when they do not
/// fit on one line, a right-aligned column of them, 8 px apart, in the same order.
class ActionRowLayout : public QLayout {
public:
    static constexpr int kRowGap = 16;
    static constexpr int kColumnGap = 8;

    ActionRowLayout() = default;
    ~ActionRowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    [[nodiscard]] QList<QLayoutItem *> shown() const;
    [[nodiscard]] QSize rowSize() const;
    [[nodiscard]] QSize columnSize() const;

    QList<QLayoutItem *> _items;
};

} // namespace ui
