/*
 * Offers address suggestions while the user types and fills the field from the one picked. A text
 * change starts a debounce timer, its timeout runs fetchSuggestions(), and a non-empty answer
 * opens a layer of suggestions. A pick goes through selectSuggestion(), which fetches the details,
 * to finishPick(), which writes them or hands them to the caller. _fetchTurn numbers the lookups
 * so that late answers can be recognised and dropped, and _ignoreNextChange keeps text written by
 * the code from starting a new lookup.
 */
#include "presentation/common/maps/address_autocomplete_field.h"

#include "presentation/common/maps/address_lookup_holder.h"
#include "presentation/common/maps/address_suggestions_layer.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "core/providers/shared_state_providers.h"
#include "core/tasks/clock_wait.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/clock_timer.h"
#include "data/models/geocoding/geocoding.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"

#include "state/container.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A lookup waits for 400 ms without a change, because each change stops the timer and may start it
// again.
constexpr auto kDebounce = 400ms;
constexpr auto kHideDelay = 200ms;
constexpr auto kSuggestionsLimit = 8s;
constexpr auto kDetailsLimit = 10s;
constexpr int kAddressLoaderSize = 20;
constexpr int kMinimumQuery = 3;

QString describe(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

AddressAutocompleteField::AddressAutocompleteField(std::shared_ptr<AddressLookup> lookup,
    std::shared_ptr<const AppClock> clock, const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _lookup(std::move(lookup))
    , _clock(std::move(clock))
    , _args(std::move(args))
    , _field(new ui::TextField(_args.label.isEmpty() ? texts::address(l10n) : _args.label, this))
    , _loader(new AppLoader(kAddressLoaderSize, {}, _field))
    , _debounce(new ClockTimer(_clock, this))
    , _hideDelay(new ClockTimer(_clock, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_field);
    _field->setHint(_args.hint.isEmpty() ? texts::startTypingAddress(l10n) : _args.hint);
    _field->setPrefixIcon(_args.prefixIcon);
    _loader->hide();
    connect(_field, &ui::TextField::textChanged, this, &AddressAutocompleteField::onTextChanged);
    connect(_field, &ui::FieldFrame::suffixIconClicked, this, &AddressAutocompleteField::clear);
    // If the focus left during the pause, nobody is there to use the suggestions and no request is
    // made.
    connect(_debounce, &ClockTimer::timeout, this, [this] {
        if (hasFocus())
            fetchSuggestions(_pendingQuery);
    });
    // A click on a suggestion can take the focus from the field first; the delay keeps the layer
    // alive long enough for that click to arrive. If the focus is back by then, the layer stays.
    connect(_hideDelay, &ClockTimer::timeout, this, [this] {
        if (!hasFocus())
            removeLayer();
    });
    // The line edit reports focus and keys, while the frame around it reports the resizes that
    // move the loader.
    _field->lineEdit()->installEventFilter(this);
    _field->installEventFilter(this);
}

AddressAutocompleteField *AddressAutocompleteField::forScope(
    state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent)
{
    return new AddressAutocompleteField(scope.read(addressLookupProvider),
        scope.read(appClockProvider), l10n, std::move(args), parent);
}

AddressAutocompleteField::~AddressAutocompleteField()
{
    ++_fetchTurn;
    removeLayer();
}

bool AddressAutocompleteField::hasFocus() const
{
    // The focus sits on the inner line edit and not on this widget, so the inherited hasFocus()
    // would not tell whether the user is typing.
    return _field->lineEdit()->hasFocus();
}

bool AddressAutocompleteField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _field->lineEdit() && event->type() == QEvent::FocusOut)
        onFocusLost();
    if (watched == _field && event->type() == QEvent::Resize)
        updateEnd();
    // Esc closes the suggestions alone: the dialog around the field stays open.
    if (_layer && watched == _field->lineEdit() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        removeLayer();
        // Swallowing the key keeps it from travelling on to the surrounding dialog.
        return true;
    }
    // A press anywhere but in the field or its suggestions takes the focus from the field.
    if (event->type() == QEvent::MouseButtonPress && _layer && watched->isWidgetType()) {
        // While the layer is open this filter is installed on the application and sees presses on
        // other widgets too, hence the test for the same window. Clearing the focus leads through
        // onFocusLost() to the removal of the layer 200 ms later.
        auto *target = static_cast<QWidget *>(watched);
        if (target->window() == window() && target != _field->lineEdit()
            && !_layer->isAncestorOf(target) && target != _layer && hasFocus())
            _field->lineEdit()->clearFocus();
    }
    return false;
}

void AddressAutocompleteField::onTextChanged()
{
    updateEnd();
    // The flag covers a single change and is reset as it is read. updateEnd() runs before this, so
    // the clear button also follows text written by the code.
    if (std::exchange(_ignoreNextChange, false))
        return;
    const QString query = _field->text().trimmed();
    _debounce->stop();
    // The new number outdates any lookup under way, since its answer belongs to older text.
    // Clearing _fetchInFlight tells that lookup to switch the loader off itself unless a newer one
    // has started by then.
    ++_fetchTurn;
    _fetchInFlight = false;
    if (query.size() >= kMinimumQuery) {
        // The query is trimmed, so adding a space after "12 Main" gives the query already
        // answered: it is not asked again and its suggestions stay.
        if (query != _lastQuery) {
            _pendingQuery = query;
            _debounce->start(kDebounce);
        }
        return;
    }
    // With fewer than three characters there is nothing to look up, so whatever the longer text
    // brought up is cleared away.
    removeLayer();
    _suggestions.clear();
    setLoading(false);
}

void AddressAutocompleteField::onFocusLost()
{
    _hideDelay->start(kHideDelay);
}

void AddressAutocompleteField::fetchSuggestions(const QString &query)
{
    const quint64 turn = ++_fetchTurn;
    _fetchInFlight = true;
    setLoading(true);
    runForOwner(this, [this, self = QPointer(this), query, turn]() -> QCoro::Task<void> {
        // Local copies keep the lookup and the clock alive through the wait, even if the field is
        // destroyed meanwhile.
        std::shared_ptr<AddressLookup> lookup = _lookup;
        std::shared_ptr<const AppClock> clock = _clock;
        std::optional<QList<AddressSuggestion>> answer;
        QString failure;
        try {
            QCoro::Task<QList<AddressSuggestion>> asked = lookup->suggestions(query);
            QCoro::Task<QList<AddressSuggestion>> raced
                = withTimeout(std::move(asked), kSuggestionsLimit, u"address suggestions"_s, clock);
            answer = co_await std::move(raced);
        } catch (const TimeoutError &) {
            failure = u"Address autocomplete timed out for: "_s + query;
        } catch (const std::exception &error) {
            failure = u"Address autocomplete error: "_s + describe(error);
        }
        // This check comes first because the lines after it read members of the field.
        if (!self)
            co_return;
        // If lookup 1 is running, a keystroke raises the number to 2 and the next lookup takes 3.
        // When 1 ends after that, the loader belongs to lookup 3 and is left on; when it ends
        // before, it is switched off.
        if (turn != _fetchTurn) {
            // Overtaken by a later keystroke or fetch: its outcome is dropped.
            if (!_fetchInFlight)
                setLoading(false);
            co_return;
        }
        _fetchInFlight = false;
        setLoading(false);
        // A failure is only logged; the user can go on typing the address by hand.
        if (!answer) {
            qDebug().noquote() << failure;
            removeLayer();
            co_return;
        }
        showSuggestions(query, *answer);
    });
}

void AddressAutocompleteField::showSuggestions(
    const QString &query, const QList<AddressSuggestion> &answer)
{
    // The query is remembered only once it has been answered, so one that failed can be asked
    // again.
    _lastQuery = query;
    _suggestions = answer;
    // An answer that arrives after the focus has left does not open the layer.
    if (!_suggestions.isEmpty() && hasFocus())
        showLayer();
    else
        removeLayer();
}

void AddressAutocompleteField::selectSuggestion(const AddressSuggestion &suggestion)
{
    removeLayer();
    _suggestions.clear();
    setLoading(true);
    runForOwner(this, [this, self = QPointer(this), suggestion]() -> QCoro::Task<void> {
        std::shared_ptr<AddressLookup> lookup = _lookup;
        std::shared_ptr<const AppClock> clock = _clock;
        std::optional<AddressDetails> details;
        try {
            QCoro::Task<std::optional<AddressDetails>> asked = lookup->place(suggestion.placeId);
            QCoro::Task<std::optional<AddressDetails>> raced
                = withTimeout(std::move(asked), kDetailsLimit, u"place details"_s, clock);
            details = co_await std::move(raced);
        } catch (const TimeoutError &) {
            qDebug().noquote() << u"Address place details timed out for: "_s + suggestion.placeId;
            details.reset();
        } catch (const std::exception &error) {
            qDebug().noquote() << u"Address place details error: "_s + describe(error);
            details.reset();
        }
        // The field may have gone during the wait for the details, so this is checked before
        // finishPick() uses it.
        if (!self)
            co_return;
        finishPick(suggestion, details);
    });
}

void AddressAutocompleteField::finishPick(
    const AddressSuggestion &suggestion, std::optional<AddressDetails> details)
{
    setLoading(false);
    // Without details, after an error, a timeout or an empty answer, the field still receives the
    // text of the suggestion that was picked.
    if (!details) {
        writeIgnored(suggestion.description);
        return;
    }
    const std::optional<QString> street
        = streetKeepingSuggestionNumber(details->street, suggestion.mainText);
    if (street != details->street)
        details->street = street;
    // Set before either path below: a caller with a callback writes the field itself, otherwise
    // the last line does, and in both cases the resulting change must not look the address up
    // again.
    _ignoreNextChange = true;
    if (_args.onAddressSelected) {
        _args.onAddressSelected(*details);
        return;
    }
    _field->setText(details->formattedAddress.value_or(suggestion.description));
}

void AddressAutocompleteField::writeIgnored(const QString &text)
{
    // The flag has to come before setText(), which reports the change while it is still running.
    _ignoreNextChange = true;
    _field->setText(text);
}

void AddressAutocompleteField::showLayer()
{
    // Replaces a layer left from an earlier answer, so there is one at most.
    removeLayer();
    _layer = new AddressSuggestionsLayer(_field, _suggestions,
        [this](const AddressSuggestion &suggestion) { selectSuggestion(suggestion); });
    // Presses outside the field are visible only to a filter on the whole application, which is
    // kept just for as long as the layer exists.
    qApp->installEventFilter(this);
}

void AddressAutocompleteField::removeLayer()
{
    // Done even without a layer; removing a filter that is not installed has no effect.
    qApp->removeEventFilter(this);
    if (!_layer)
        return;
    // The layer may be the sender of the click that removes it.
    _layer->hide();
    _layer->deleteLater();
    _layer = nullptr;
}

void AddressAutocompleteField::clear()
{
    // The emptied text goes through onTextChanged(), which stops the debounce and outdates a
    // running lookup, so no late answer reopens the layer.
    _field->setText({});
    removeLayer();
    _suggestions.clear();
}

void AddressAutocompleteField::setLoading(bool loading)
{
    if (_loading == loading)
        return;
    _loading = loading;
    updateEnd();
}

bool AddressAutocompleteField::offersClear() const
{
    // The loader and the clear button share the same spot, so the button is withheld while
    // loading.
    return !_loading && !_field->text().isEmpty();
}

// The end of the field: the loader while loading, else a clear button while there is text.
void AddressAutocompleteField::updateEnd()
{
    _loader->setVisible(_loading);
    _field->setSuffixIcon(offersClear() ? u"close"_s : QString());
    // The position depends on the current width, which is why a resize calls this method as well:
    // a field 300 wide puts the loader at 266, 18.
    _loader->move(_field->width() - kAddressLoaderSize - 14, (56 - kAddressLoaderSize) / 2);
    _loader->raise();
}

AddressSuggestionsLayer *AddressAutocompleteField::layer() const
{
    return _layer;
}
