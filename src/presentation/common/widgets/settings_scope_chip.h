#pragma once

#include <QColor>
#include <QWidget>

class AppLocalizations;
class QLabel;

namespace ui {
class IconButton;
}

/// Whom a setting applies to: the whole company or the signed-in user alone.
enum class SettingsScope { company, personal };

/// How a scope's chip is drawn in the current theme.
struct SettingsScopeLook {
    QColor background;
    QColor foreground;
    QString iconName;
};

SettingsScopeLook settingsScopeLook(SettingsScope scope);
/// Whom the settings of `scope` apply to, as the chip's tooltip tells it.
QString settingsScopeHint(SettingsScope scope, const AppLocalizations &l10n);

/// A pill that tells a setting's scope: its icon, and its label unless compact; the tooltip
/// explains it in both forms.
class SettingsScopeChip : public QWidget {
    Q_OBJECT
public:
    SettingsScopeChip(SettingsScope scope, bool compact, QWidget *parent);

    [[nodiscard]] bool isCompact() const { return _compact; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void localize();

    SettingsScope _scope;
    bool _compact;
    QLabel *_label = nullptr;
};

/// A setting's title with its scope chip, compact on windows narrower than 480. A settings page
/// opened over another (from the settings home) has a back arrow before it that closes the page.
class SettingsScopeTitle : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCompactBelow = 480;
    using TitleText = QString (*)(const AppLocalizations &);

    SettingsScopeTitle(const QString &title, SettingsScope scope, QWidget *parent);
    /// The title of the catalogue text `title`, told again in the window's language whenever
    /// that changes.
    SettingsScopeTitle(TitleText title, SettingsScope scope, QWidget *parent);

    [[nodiscard]] QString title() const;

    [[nodiscard]] SettingsScopeChip *chip() const { return _chip; }
    /// For a page that draws a back button of its own.
    void withoutBack();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void followWindowWidth();

    SettingsScope _scope;
    ui::IconButton *_back;
    bool _backOffered = true;
    QLabel *_label;
    TitleText _titleText = nullptr;
    SettingsScopeChip *_chip = nullptr;
};
