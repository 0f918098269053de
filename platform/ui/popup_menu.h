#pragma once

#include <QMenu>
#include <QVariant>

#include <optional>

namespace ui {

/// A themed pop-up menu of entries (icon, label, value, optional colour), each 40 pixels high
/// unless the owner asks for another height. It opens inside the window it belongs to (its
/// parent's, else the active window) and inside the screen.
class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *parent = nullptr);

    QAction *addItem(const QString &iconName, const QString &label, const QVariant &value,
        const QColor &color = {});
    /// An entry in the theme's error colour (read when the menu opens).
    QAction *addDestructiveItem(
        const QString &iconName, const QString &label, const QVariant &value);
    /// Opens at a global position and returns the chosen entry's value, or none.
    std::optional<QVariant> choose(const QPoint &globalPosition);
    [[nodiscard]] QColor itemColor(const QAction *action) const;
    /// The least height of every entry, 40 by default.
    void setItemHeight(int height) { _itemHeight = height; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int _itemHeight = 40;
};

} // namespace ui
