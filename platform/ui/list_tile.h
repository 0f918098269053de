#pragma once

#include "ui/buttons/state_button.h"

#include <QColor>

namespace ui {

/// A row of a list: leading icon, title, optional subtitle, trailing icon or text.
class ListTile : public StateButton {
    Q_OBJECT
public:
    explicit ListTile(
        const QString &title, const QString &subtitle = {}, QWidget *parent = nullptr);

    void setLeadingIcon(const QString &name);
    /// Shows `widget` (a picture, an avatar) where the leading icon goes, in its place; the tile
    /// takes it, and a click on it is the tile's.
    void setLeadingWidget(QWidget *widget);
    /// The same for a widget that takes its own clicks (a check box): a click on it is its own,
    /// one beside it the tile's.
    void setLeadingControl(QWidget *widget);
    void setTrailingIcon(const QString &name);
    void setTrailingText(const QString &text);
    void setSubtitle(const QString &subtitle);
    [[nodiscard]] QString subtitle() const { return _subtitle; }
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return _selected; }
    [[nodiscard]] QColor titleColor() const;
    /// Paints the title and the leading icon in `color` (an invalid colour: the theme's).
    void setContentColor(const QColor &color);
    [[nodiscard]] QColor subtitleColor() const;
    /// Paints the subtitle in `color` (an invalid colour: the theme's).
    void setSubtitleColor(const QColor &color);
    /// Wraps the subtitle over at most `lines` lines, the last cut with an ellipsis.
    void setSubtitleLines(int lines);
    /// The subtitle as painted in a tile `width` wide.
    [[nodiscard]] QStringList subtitleLines(int width) const;
    /// Wraps the title over at most `lines` lines, the last cut with an ellipsis.
    void setTitleLines(int lines);
    /// The title as painted in a tile `width` wide.
    [[nodiscard]] QStringList titleLines(int width) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// The width of the leading icon or widget; 0 when there is neither.
    [[nodiscard]] int leadingWidth() const;
    void placeLeadingWidget();
    [[nodiscard]] int textWidth(int width) const;
    [[nodiscard]] QFont subtitleFont() const;
    /// A wrapping title or subtitle takes the height its width needs, which a fixed height
    /// would cut.
    void followWrapping();

    QString _subtitle;
    QString _leading;
    QWidget *_leadingWidget = nullptr;
    QString _trailingIcon;
    QString _trailingText;
    QColor _contentColor;
    QColor _subtitleColor;
    int _subtitleLines = 1;
    int _titleLines = 1;
    bool _selected = false;
};

} // namespace ui
