#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>

namespace ui {
struct TextStyle;
}

// The small pieces of the chat sheets' headers and strips; each keeps its colours when the theme
// changes. Record texts are shown as plain text.

/// The colour a piece takes from the current theme.
using ThemeColour = std::function<QColor()>;
/// The theme's text colour, and its primary colour.
QColor chatTitleColour();
QColor chatPrimaryColour();

/// A plain one-line text in `style` and `colour`, cut with an ellipsis when narrow.
QLabel *chatHeaderText(
    const QString &text, const ui::TextStyle &style, QColor (*colour)(), const QString &name = {});
/// A one-line text that asks for its whole width and, given less, shows what fits with an
/// ellipsis; its whole text stays its tooltip.
class ChatElidedText : public QLabel {
    Q_OBJECT
public:
    explicit ChatElidedText(const QString &text, QWidget *parent = nullptr);

    [[nodiscard]] QString fullText() const { return _full; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString _full;
};

/// An icon of `size` pixels in the readable form of `accent`.
QLabel *chatHeaderIcon(const QString &icon, int size, const QColor &accent);

/// A rounded patch holding an optional icon and a text, both in the readable form of `accent`,
/// on `fill`, with a hairline of `border` when given.
class ChatPill : public QWidget {
    Q_OBJECT
public:
    ChatPill(const QString &icon, const QString &text, const QColor &accent,
        const ui::TextStyle &style, ThemeColour fill, ThemeColour border = {}, int radius = 4,
        QWidget *parent = nullptr);

    /// The whole text, also when it is shown cut.
    [[nodiscard]] QString text() const { return _full; }
    /// Cuts the shown text with an ellipsis beyond `width` pixels.
    void elideAt(int width);
    /// Makes the pill a button: a pointing hand over it, `onTap` on a click.
    void setOnTap(std::function<void()> onTap);
    [[nodiscard]] bool tappable() const { return bool(_onTap); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::function<void()> _onTap;
    bool _hovered = false;
    ThemeColour _fill;
    ThemeColour _border;
    int _radius;
    QLabel *_text;
    QString _full;
};
