#pragma once

#include "data/models/geocoding/address_details.h"
#include "data/models/geocoding/geocoding_results.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AddressSuggestionsLayer;
class AppClock;
class AppLocalizations;
class AppLoader;
class ClockTimer;
class AddressLookup;

namespace ui {
class TextField;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A text field in which the user types an address and picks one of the backend's suggestions.
/// Suggestions are asked 400 ms after the last keystroke for three or more characters, at most
/// once per settled query; an answer for a query that has since changed is dropped. A pick
/// fetches the place, completes its postal code and hands it to the owner.
class AddressAutocompleteField : public QWidget {
    Q_OBJECT
public:
    struct Args {
        /// Empty: "Address".
        QString label;
        /// Empty: "Start typing the address...".
        QString hint;
        QString prefixIcon = QStringLiteral("location_on");
        /// Without it, a pick writes the formatted address into the field.
        std::function<void(const AddressDetails &)> onAddressSelected;
    };

    AddressAutocompleteField(std::shared_ptr<AddressLookup> lookup,
        std::shared_ptr<const AppClock> clock, const AppLocalizations &l10n, Args args,
        QWidget *parent = nullptr);
    /// The field on the address lookup and clock of `scope`.
    static AddressAutocompleteField *forScope(
        state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);
    ~AddressAutocompleteField() override;

    /// The field's text, which the owner reads and writes.
    [[nodiscard]] ui::TextField *textField() const { return _field; }
    [[nodiscard]] QList<AddressSuggestion> suggestions() const { return _suggestions; }
    [[nodiscard]] AddressSuggestionsLayer *layer() const;
    [[nodiscard]] bool isLoading() const { return _loading; }
    /// Whether the field's end offers the clear button (text, and not loading).
    [[nodiscard]] bool offersClear() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onTextChanged();
    void onFocusLost();
    void fetchSuggestions(const QString &query);
    void showSuggestions(const QString &query, const QList<AddressSuggestion> &answer);
    void selectSuggestion(const AddressSuggestion &suggestion);
    void finishPick(const AddressSuggestion &suggestion, std::optional<AddressDetails> details);
    void writeIgnored(const QString &text);
    void showLayer();
    void removeLayer();
    void clear();
    void setLoading(bool loading);
    void updateEnd();
    [[nodiscard]] bool hasFocus() const;

    std::shared_ptr<AddressLookup> _lookup;
    std::shared_ptr<const AppClock> _clock;
    Args _args;
    ui::TextField *_field;
    AppLoader *_loader;
    ClockTimer *_debounce;
    ClockTimer *_hideDelay;
    QList<AddressSuggestion> _suggestions;
    QString _lastQuery;
    QString _pendingQuery;
    bool _ignoreNextChange = false;
    bool _loading = false;
    quint64 _fetchTurn = 0;
    bool _fetchInFlight = false;
    QPointer<AddressSuggestionsLayer> _layer;
};
