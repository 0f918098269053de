#pragma once

#include <QList>
#include <QLocale>
#include <QMap>
#include <QScrollArea>

#include <optional>

class AppLocalizations;
class PillLabel;

namespace ui {
class Button;
}

/// The trash's tabs, one per kind, each with the number of its records in a small badge; a
/// row that moves sideways when the window is too narrow for all of them.
class TrashTabStrip : public QScrollArea {
    Q_OBJECT
public:
    TrashTabStrip(const AppLocalizations &l10n, int current, QWidget *parent = nullptr);

    [[nodiscard]] int currentIndex() const { return _current; }
    void setCurrentIndex(int index);
    /// The counts by kind key; none while they load or after they failed: no badge at all.
    void setCounts(const std::optional<QMap<QString, qint64>> &counts);
    /// The badge's text of a tab, empty when it shows none.
    [[nodiscard]] QString countText(int index) const;
    [[nodiscard]] ui::Button *tab(int index) const { return _tabs.at(index); }

signals:
    void currentChanged(int index);

private:
    void showCurrent();

    QWidget *_row;
    QList<ui::Button *> _tabs;
    QList<PillLabel *> _counts;
    int _current;
    QLocale _numbers;
};
