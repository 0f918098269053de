#pragma once

#include "ui/state_button.h"

namespace ui {

/// A row of a list: leading icon, title, optional subtitle, trailing icon or text.
class ListTile : public StateButton {
    Q_OBJECT
public:
    explicit ListTile(
        const QString &title, const QString &subtitle = {}, QWidget *parent = nullptr);

    void setLeadingIcon(const QString &name);
    void setTrailingIcon(const QString &name);
    void setTrailingText(const QString &text);
    void setSubtitle(const QString &subtitle);
    [[nodiscard]] QString subtitle() const { return _subtitle; }
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return _selected; }
    [[nodiscard]] QColor titleColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _subtitle;
    QString _leading;
    QString _trailingIcon;
    QString _trailingText;
    bool _selected = false;
};

} // namespace ui
