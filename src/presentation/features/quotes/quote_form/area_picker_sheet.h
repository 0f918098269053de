#pragma once

#include "ui/bottom_sheet.h"

#include <QStringList>

#include <optional>

class QLineEdit;

/// What the area sheet was closed with: an area's name, or none to take the line out of its
/// area.
struct AreaChoice {
    std::optional<QString> area;
};

/// Lets the user put a line in one of the quote's areas, in none, or in a new one typed here.
/// It only gives the choice; the line's card stores it.
class AreaPickerSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    AreaPickerSheet(QStringList areas, std::optional<QString> current, QWidget *parent = nullptr);

    /// The choice made; none when the sheet was closed without one.
    [[nodiscard]] std::optional<AreaChoice> choice() const { return _choice; }

    /// Opens the sheet over `context` and waits for the choice.
    static std::optional<AreaChoice> pick(
        QWidget *context, const QStringList &areas, const std::optional<QString> &current);

private:
    void addTile(const QString &name, const QString &label, bool selected, AreaChoice choice);
    void choose(AreaChoice choice);
    void submitNew();

    QLineEdit *_newArea = nullptr;
    std::optional<AreaChoice> _choice;
};
