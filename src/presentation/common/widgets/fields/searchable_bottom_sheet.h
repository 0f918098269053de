#pragma once

#include "presentation/common/widgets/fields/searchable_dropdown_field.h"

#include "ui/bottom_sheet.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTimer;

/// The picker sheet of a searchable dropdown field: title, search box, clear row and the
/// loader's result (loading, error, empty or the items, optionally grouped).
class SearchableBottomSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 400;

    SearchableBottomSheet(const AppLocalizations &l10n,
        const SearchableDropdownField::Options &options, bool hasSelection,
        std::function<void(const QVariant &)> onSelected, QWidget *parent);

    [[nodiscard]] QLineEdit *searchBox() const { return _search; }
    [[nodiscard]] QString appliedQuery() const { return _query; }
    [[nodiscard]] QListWidget *list() const { return _list; }
    /// Builds the body again from the loader.
    void rebuild();

private:
    void searchEdited();
    void clearSearch();
    void showMessage(const QString &icon, const QString &text, bool withCreate);
    void fillItems(const SearchableDropdownField::Items &items);
    void addItemRow(const QVariant &item);
    void addCreateRow();
    void rowClicked(QListWidgetItem *row);
    void createNew();

    AppLocalizations _l10n;
    SearchableDropdownField::Options _options;
    std::function<void(const QVariant &)> _onSelected;
    QLineEdit *_search;
    QTimer *_debounce;
    QString _query;
    QWidget *_message;
    QListWidget *_list;
};
