#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace ui {
class Button;
}

/// The bar at the bottom of a form with its one save button; a loader replaces the icon while
/// saving, and the button cannot be pressed then.
class SaveButtonBar : public QWidget {
    Q_OBJECT
public:
    SaveButtonBar(std::function<void()> onPressed, bool isSaving, const QString &label = {},
        const QString &icon = QStringLiteral("save"), QWidget *parent = nullptr);

    [[nodiscard]] ui::Button *button() const { return _button; }

    /// Shows the loader and holds the button while saving; gives both back after.
    void setSaving(bool saving);

private:
    ui::Button *_button;
    QString _icon;
    bool _pressable;
    QWidget *_loader = nullptr;
};
