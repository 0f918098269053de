/*
 * Declares the preferences step, whose four value strings are the single source for its controls.
 * The form's widgets do not exist until the values are known, so the render methods and
 * setSaving() may run only after buildForm().
 */
#pragma once

#include "presentation/common/widgets/sign_in/auth_page_layout.h"

#include "state/container.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QAbstractButton;
class QStackedWidget;

namespace ui {
class Button;
class Chip;
class Dropdown;
class RadioButton;
} // namespace ui

/// The first-run step where the user confirms the language, time zone, currency and
/// measurement system, seeded from the saved settings or detected from the machine.
class InitialPreferencesScreen : public QWidget {
    Q_OBJECT

public:
    explicit InitialPreferencesScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    QCoro::Task<> initializeWithDetectedSettings();
    void showForm();
    QWidget *buildForm();
    QWidget *buildLanguageSelector(QWidget *parent);
    QWidget *buildCurrencySelector(QWidget *parent);
    QWidget *buildMeasurementSelector(QWidget *parent);
    void renderLanguage();
    void renderTimezone();
    void renderCurrency();
    void renderMeasurement();
    QCoro::Task<> confirmSettings();
    void setSaving(bool saving);

    state::Scope &_scope;
    // These defaults match the fallbacks used when detection leaves a value out.
    QString _localeCode = QStringLiteral("en-US");
    QString _timezone = QStringLiteral("America/New_York");
    QString _currency = QStringLiteral("USD");
    QString _measurementUnit = QStringLiteral("metric");
    // True from a press of either button until the save fails or finishes; further presses are
    // ignored meanwhile.
    bool _saving = false;

    QStackedWidget *_pages;
    // The lists and the map below only point at the controls; their Qt parents own them.
    QList<ui::RadioButton *> _languageRows;
    ui::Dropdown *_timezoneField = nullptr;
    ui::Chip *_otherCurrencyChip = nullptr;
    QList<ui::Chip *> _currencyChips;
    QMap<QString, QAbstractButton *> _measurementOptions;
    BusyButton _confirm;
    ui::Button *_skip = nullptr;
};
