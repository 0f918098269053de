#pragma once

#include "ui/dialog.h"

#include <QString>
#include <QStringList>

#include <optional>

class QGridLayout;
class QLabel;
class QScrollArea;

namespace ui {
class IconButton;
class TextField;
} // namespace ui

/// Picks one name of the icon catalogue. Its `answer` is the chosen name, "" when the user
/// removes the icon, and none on a cancel or a confirm without a choice.
class IconPickerDialog : public ui::Dialog {
    Q_OBJECT
public:
    IconPickerDialog(const std::optional<QString> &current, QWidget *parent);

    /// The catalogue names whose words (each "_" a space) contain the lower-cased search, in
    /// catalogue order; every name for an empty search.
    static QStringList matching(const QString &search);

    [[nodiscard]] const std::optional<QString> &answer() const { return _answer; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void showMatches(const QString &search);
    void choose(const QString &name);

    std::optional<QString> _selected;
    std::optional<QString> _answer;
    ui::TextField *_search;
    QWidget *_grid;
    QScrollArea *_scroll;
    QGridLayout *_cells;
    QLabel *_noResults;
    ui::IconButton *_remove;
};
