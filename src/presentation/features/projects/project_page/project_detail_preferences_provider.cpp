/*
 * Keeps the user's card choice as provider state and mirrors it to the preferences store. build()
 * reads both keys, and each change works on a copy of the state, publishes it with setState() and
 * then writes the text. Failures of the store are logged and do not reach the caller, so the page
 * works with defaults or with the choice in memory.
 */
#include "presentation/features/projects/project_page/project_detail_preferences_provider.h"

#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

using namespace Qt::StringLiterals;

namespace {

// A value of another type counts as none.
std::optional<QString> storedCardsText(const prefs::Preferences &store, const QString &key)
{
    // Caught here rather than in build(), so a wrong type under one key does not lose the value of
    // the other.
    try {
        return store.getString(key);
    } catch (const prefs::TypeMismatch &) {
        return std::nullopt;
    }
}

} // namespace

ProjectDetailPrefs ProjectDetailPreferencesNotifier::build()
{
    try {
        const prefs::Preferences &store = read(preferencesSourceProvider)->open();
        const QString hidden
            = storedCardsText(store, kProjectDetailHiddenCardsKey.toString()).value_or(QString());
        return { .hidden = cardsNamedIn(hidden),
            .order
            = storedCardOrder(storedCardsText(store, kProjectDetailCardOrderKey.toString())) };
    } catch (const std::exception &) {
        logIgnoredFailure(u"[ProjectCards] reading the card choice"_s, std::current_exception());
        return {};
    }
}

void ProjectDetailPreferencesNotifier::store(
    const QString &key, const std::optional<QString> &value)
{
    try {
        prefs::Preferences &preferences = read(preferencesSourceProvider)->open();
        // No value removes the key, which is how reset() returns to the default arrangement.
        if (value)
            preferences.setString(key, *value);
        else
            preferences.remove(key);
    } catch (const std::exception &) {
        // The choice still holds for this run.
        logIgnoredFailure(u"[ProjectCards] storing "_s + key, std::current_exception());
    }
}

void ProjectDetailPreferencesNotifier::toggle(ProjectDetailCardId card)
{
    ProjectDetailPrefs next = state();
    next.hidden = toggledCards(next.hidden, card);
    setState(next);
    // Showing the last hidden card stores an empty text, which build() reads back as nothing
    // hidden.
    store(kProjectDetailHiddenCardsKey.toString(), cardNamesText(next.hidden));
}

void ProjectDetailPreferencesNotifier::reorder(
    int from, int to, const QList<ProjectDetailCardId> &listed)
{
    // listed.at() needs a valid index, so `from` is checked here. `to` needs no check, as
    // reorderedCards() brings a negative or too large one to the nearest end.
    if (from == to || from < 0 || from >= listed.size())
        return;
    ProjectDetailPrefs next = state();
    next.order = reorderedCards(next.order, from, to, listed);
    setState(next);
    store(kProjectDetailCardOrderKey.toString(), cardNamesText(*next.order));
}

void ProjectDetailPreferencesNotifier::reset()
{
    setState({});
    store(kProjectDetailHiddenCardsKey.toString(), std::nullopt);
    store(kProjectDetailCardOrderKey.toString(), std::nullopt);
}
