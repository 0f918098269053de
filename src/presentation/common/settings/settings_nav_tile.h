#pragma once

#include "presentation/common/widgets/settings_scope_chip.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Locks every settings row below it at once: the settings home locks the company's sections
/// while the user has no company.
class SettingsLockScope : public QWidget {
    Q_OBJECT
public:
    explicit SettingsLockScope(bool locked, QWidget *parent = nullptr);

    [[nodiscard]] bool isLocked() const { return _locked; }
    /// Redraws the rows below when the flag changes.
    void setLocked(bool locked);

    /// The flag of the nearest lock scope above `widget`; false without one.
    static bool of(const QWidget *widget);

private:
    bool _locked;
};

/// A row that leads to a settings page: enabled, disabled with a reason for users who may not
/// use it, or locked until the user has a company. Opening a row by its route records the route
/// among the recently used settings.
class SettingsNavTile : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString icon;
        QString title;
        std::optional<QString> subtitle;
        std::function<void()> onTap;
        bool enabled = true;
        std::optional<QString> disabledSubtitle;
        /// Replaces the scope chip and the chevron; the row takes ownership.
        QWidget *trailing = nullptr;
        std::optional<QString> route;
        bool locked = false;
        std::optional<SettingsScope> scope;
        /// The texts' colour for the theme shown, instead of the theme's own text colour.
        QColor (*ink)() = nullptr;
    };

    SettingsNavTile(state::Scope &state, Options options, QWidget *parent = nullptr);

    /// The row's own flag, or else the lock scope's above it.
    [[nodiscard]] bool isLocked() const;
    /// Enabled or locked: drawn in the normal colours.
    [[nodiscard]] bool hasNormalLook() const;
    /// The second line as shown; none shows none.
    [[nodiscard]] std::optional<QString> secondLine() const;
    /// Draws the row again from its options and the lock scope above it.
    void refresh();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tap();
    void rebuildTrailing();
    void elideTexts();

    state::Scope &_state;
    Options _options;
    QLabel *_icon;
    QLabel *_title;
    QLabel *_subtitle;
    QHBoxLayout *_trailingRow;
    QWidget *_trailingDefault = nullptr;
    bool _drawn = false;
};
