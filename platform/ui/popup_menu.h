#pragma once

#include <QMenu>
#include <QPointer>
#include <QVariant>

#include <optional>

namespace ui {

/// A themed pop-up menu of entries (icon, label, value, optional colour), each 40 pixels high
/// unless the owner asks for another height. It opens inside the window of the widget that owns
/// it (else the active window) and inside the screen.
///
/// The owner is not the menu's parent: a menu kept on the stack while it is open stays the
/// caller's, and the user's choice counts, whatever a reload does to the page meanwhile (a row
/// rebuilt under its open menu deletes the button the menu opened from).
class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *owner = nullptr);

    /// The widget the menu opens for, or none once it is gone.
    [[nodiscard]] QWidget *owner() const { return _owner; }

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
    QPointer<QWidget> _owner;
    int _itemHeight = 40;
};

} // namespace ui
