#pragma once

#include "ui/dialog.h"

class QListWidget;

namespace ui {
class TextField;
}

/// The searchable list of the phone field's countries, names in the interface's language.
class CountryPickerDialog : public ui::Dialog {
    Q_OBJECT
public:
    CountryPickerDialog(
        const QString &languageTag, const QString &searchHint, QWidget *parent = nullptr);

    /// The picked country's code, or none when the picker was closed without a choice.
    [[nodiscard]] std::optional<QString> pickedCode() const { return _picked; }
    [[nodiscard]] QListWidget *list() const { return _list; }
    [[nodiscard]] ui::TextField *searchField() const { return _search; }

private:
    void filter(const QString &text);

    ui::TextField *_search;
    QListWidget *_list;
    std::optional<QString> _picked;
};
