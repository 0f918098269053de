#pragma once

#include "ui/state_button.h"

#include <QColor>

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
    /// Paints the title and the leading icon in `color` (an invalid colour: the theme's).
    void setContentColor(const QColor &color);
    /// Wraps the subtitle over at most `lines` lines, the last cut with an ellipsis.
    void setSubtitleLines(int lines);
    /// The subtitle as painted in a tile `width` wide.
    [[nodiscard]] QStringList subtitleLines(int width) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int textWidth(int width) const;
    [[nodiscard]] QFont subtitleFont() const;

    QString _subtitle;
    QString _leading;
    QString _trailingIcon;
    QString _trailingText;
    QColor _contentColor;
    int _subtitleLines = 1;
    bool _selected = false;
};

} // namespace ui
