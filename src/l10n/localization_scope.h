#pragma once

#include <QList>
#include <QLocale>
#include <QObject>

class AppLocalizations;
class QWidget;

/// Holds the catalogue's locale for a window and every widget inside it. Changing the locale
/// sets it on the root widget, so Qt sends QEvent::LocaleChange down the tree and each widget
/// rebuilds its texts from a new catalogue.
class LocalizationScope final : public QObject {
    Q_OBJECT

public:
    LocalizationScope(QWidget *root, const QLocale &locale);
    ~LocalizationScope() override;

    /// English (United States), Portuguese (Brazil) and Spanish (Spain), in this order.
    static QList<QLocale> supportedLocales();
    /// The supported locale a wanted one settles on: the same language and country, else the
    /// first of the same language, else the first of the same country, else English.
    static QLocale resolve(const QLocale &wanted);

    /// The scope that holds the widget, or null when no widget above it has one.
    static LocalizationScope *find(const QWidget *context);
    /// The oldest living scope, which the root view installs first; null before that.
    static LocalizationScope *application();

    [[nodiscard]] QLocale locale() const { return _locale; }
    [[nodiscard]] AppLocalizations localizations() const;
    void setLocale(const QLocale &locale);

signals:
    void localeChanged(const QLocale &locale);

private:
    QWidget *_root;
    QLocale _locale;
};
