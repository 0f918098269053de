#pragma once

#include "ui/buttons/state_button.h"

#include <QColor>
#include <QString>

#include <functional>

/// One tab of the project chat panel's header: a pill with the side's icon, its name and, while
/// the side has unread messages, a badge with their count. The tab shown is tinted with the
/// side's colour; the other is outlined only.
class ChatTabChip : public ui::StateButton {
    Q_OBJECT
public:
    /// `color` gives the side's colour from the theme in force, so a change of theme recolours it.
    ChatTabChip(const QString &icon, const QString &label, std::function<QColor()> color,
        QWidget *parent = nullptr);

    void setSelected(bool selected);
    void setCount(qint64 count);

    [[nodiscard]] bool isSelected() const { return _selected; }
    [[nodiscard]] QString label() const { return _label; }
    /// The badge's text: the count, "99+" from 100 on, empty when there is nothing unread.
    [[nodiscard]] QString badgeText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] int badgeWidth() const;
    [[nodiscard]] int contentHeight() const;
    void describe();

    QString _icon;
    QString _label;
    std::function<QColor()> _color;
    bool _selected = false;
    qint64 _count = 0;
};
