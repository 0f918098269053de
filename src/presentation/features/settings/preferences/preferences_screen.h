#pragma once

#include "data/models/identity/user_settings.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Switch;
}

/// The signed-in user's own preferences: location, units and currency, the look, the
/// notifications summary, the time clock and the account type. Each change is stored through
/// the user settings, whose reply redraws the page.
class PreferencesScreen : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~PreferencesScreen() override;

    [[nodiscard]] bool isSaving() const { return _isSaving; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void showContent(const UserSettings &settings);
    QWidget *buildLocationCard(const UserSettings &settings);
    QWidget *buildUnitsCard(const UserSettings &settings);
    QWidget *buildNotificationsCard(const UserSettings &settings);
    QWidget *buildTimeClockCard(const UserSettings &settings);
    QWidget *buildAccountCard();
    void addRequirePhotoSwitch(QVBoxLayout *rows);
    /// Runs one change with the saving flag raised.
    void updateSetting(
        std::function<QCoro::Task<void>()> change, std::function<void()> onRefused = {});
    void setSaving(bool saving);

    void chooseLocale(const UserSettings &settings);
    void chooseTheme(const UserSettings &settings);
    void chooseTimezone(const UserSettings &settings);
    void chooseTimeFormat(const UserSettings &settings);
    void chooseCurrency(const UserSettings &settings);
    void choosePriceEntryMode(const UserSettings &settings);
    void chooseDetailLayout(const UserSettings &settings);
    void chooseMeasurementUnit(const UserSettings &settings);
    void chooseRounding(const UserSettings &settings);

    state::Scope &_scope;
    QVBoxLayout *_body;
    QPointer<QWidget> _shown;
    std::optional<UserSettings> _shownSettings;
    bool _shownWide = false;
    bool _isSaving = false;
    bool _placed = false;
    QList<QPointer<ui::Switch>> _savingSwitches;
    state::Subscription _settings;
    state::Subscription _session;
    state::Subscription _calendar;
    QPointer<ui::Switch> _photoSwitch;
};
