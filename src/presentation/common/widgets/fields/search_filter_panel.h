#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace ui {
class Chip;
class IconButton;
} // namespace ui

/// The search row on top of the list screens with its filter chips and further filters, which
/// fold away behind a toggle on narrow windows.
class SearchFilterPanel : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString hintText;
        QList<QWidget *> filters;
        QWidget *extraFilters = nullptr;
        bool autofocus = false;
        bool hasActiveFilters = false;
    };

    SearchFilterPanel(const AppLocalizations &l10n, Options options, QWidget *parent = nullptr);

    /// A compact filter chip; a tap reports nothing but the tap, the screen flips its filter.
    static ui::Chip *filterChip(const QString &label, bool selected, QWidget *parent = nullptr);
    /// The small heading icon of a chip group.
    static QWidget *groupIcon(const QString &iconName, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *searchBox() const { return _search; }
    [[nodiscard]] ui::IconButton *toggleButton() const { return _toggle; }
    /// The dot on the toggle that tells of filters away from their defaults.
    [[nodiscard]] QWidget *activeFiltersBadge() const { return _badge; }
    [[nodiscard]] bool filtersShown() const;
    /// The screen's filters changed from or back to their defaults.
    void setHasActiveFilters(bool active);

signals:
    void changed(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    [[nodiscard]] bool foldable() const;
    void refresh();

    Options _options;
    QLineEdit *_search;
    ui::IconButton *_toggle;
    QWidget *_badge;
    QWidget *_filterArea;
    QWidget *_extraArea = nullptr;
    bool _expanded;
};
