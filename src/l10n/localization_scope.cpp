#include "l10n/localization_scope.h"

#include "l10n/app_localizations.h"

#include <QWidget>

#include <algorithm>

namespace {

QList<LocalizationScope *> &livingScopes()
{
    static QList<LocalizationScope *> scopes;
    return scopes;
}

// The first scope whose root lies inside `window`: there are a few scopes, and a window may
// hold thousands of widgets.
LocalizationScope *scopeInside(const QWidget *window)
{
    for (LocalizationScope *scope : livingScopes()) {
        const auto *root = qobject_cast<const QWidget *>(scope->parent());
        if (root && root->window() == window)
            return scope;
    }
    return nullptr;
}

} // namespace

LocalizationScope::LocalizationScope(QWidget *root, const QLocale &locale)
    : QObject(root)
    , _root(root)
    , _locale(resolve(locale))
{
    Q_ASSERT(root);
    livingScopes().append(this);
    _root->setLocale(_locale);
}

LocalizationScope::~LocalizationScope()
{
    livingScopes().removeOne(this);
}

QList<QLocale> LocalizationScope::supportedLocales()
{
    return { QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish, QLocale::Spain) };
}

QLocale LocalizationScope::resolve(const QLocale &wanted)
{
    const QList<QLocale> supported = supportedLocales();
    const auto pick
        = [&](auto matches) { return std::find_if(supported.cbegin(), supported.cend(), matches); };
    auto found = pick([&](const QLocale &l) {
        return l.language() == wanted.language() && l.territory() == wanted.territory();
    });
    if (found == supported.cend())
        found = pick([&](const QLocale &l) { return l.language() == wanted.language(); });
    if (found == supported.cend())
        found = pick([&](const QLocale &l) { return l.territory() == wanted.territory(); });
    return found == supported.cend() ? supported.first() : *found;
}

LocalizationScope *LocalizationScope::find(const QWidget *context)
{
    for (const QWidget *widget = context; widget; widget = widget->parentWidget()) {
        if (auto *scope
            = widget->findChild<LocalizationScope *>(QString(), Qt::FindDirectChildrenOnly))
            return scope;
        // A dialog or sheet is a window of its own, parented to the window that opened it; the
        // scope of that window may sit on a page inside it (the root view inside the host's
        // main window), so the scope whose root lies in the outermost window is taken.
        if (!widget->parentWidget())
            return scopeInside(widget);
    }
    return nullptr;
}

LocalizationScope *LocalizationScope::application()
{
    return livingScopes().isEmpty() ? nullptr : livingScopes().first();
}

AppLocalizations LocalizationScope::localizations() const
{
    return AppLocalizations(_locale);
}

void LocalizationScope::setLocale(const QLocale &locale)
{
    const QLocale resolved = resolve(locale);
    if (resolved == _locale)
        return;
    _locale = resolved;
    _root->setLocale(_locale);
    emit localeChanged(_locale);
}
