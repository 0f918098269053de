/*
 * Describes providers as copyable handles: an identity that tells one from another, an optional
 * family argument, and a recipe that computes the value or makes the notifier. The functions
 * further down create the identity and, for computed values, deduce the type from what the build
 * returns. A family called with an argument yields a handle on the family's identity, with that
 * argument bound into the recipe. Making a handle runs no recipe.
 */
#pragma once

#include "state/notifier.h"

#include <type_traits>

namespace state {

namespace detail {

// A typed handle of a provider: identity, family argument and how to build it.
template <typename NodeT, typename RecipeT> class Handle {
public:
    using Node = NodeT;
    using Recipe = RecipeT;

    Handle(
        std::shared_ptr<const Identity> identity, std::shared_ptr<const ArgBase> arg, Recipe recipe)
        : _identity(std::move(identity))
        , _arg(std::move(arg))
        , _recipe(std::make_shared<const Recipe>(std::move(recipe)))
    { }

    // The identity goes in as a raw address, which keeps nothing alive by itself; the handle's own
    // shared pointer does that.
    NodeKey key() const { return { _identity.get(), _arg }; }
    const Recipe &recipe() const { return *_recipe; }
    Lifetime lifetime() const { return _identity->lifetime; }

private:
    std::shared_ptr<const Identity> _identity;
    std::shared_ptr<const ArgBase> _arg;
    // Shared, so that copying a handle (into another provider's build) stays cheap.
    std::shared_ptr<const Recipe> _recipe;
};

// Each call allocates a separate object, so two providers made from the same build still differ by
// address. The lifetime is set before the object is handed out as const.
inline std::shared_ptr<const Identity> newIdentity(Lifetime lifetime)
{
    auto identity = std::make_shared<Identity>();
    identity->lifetime = lifetime;
    return identity;
}

// Left undefined for other types, so a future provider whose build does not return a QCoro::Task
// fails to compile.
template <typename R> struct TaskValue;
template <typename T> struct TaskValue<QCoro::Task<T>> {
    using Type = T;
};

} // namespace detail

/// A computed value.
template <typename T>
class Provider : public detail::Handle<detail::SyncNode<T>, std::function<T(Ref &)>> {
public:
    using detail::Handle<detail::SyncNode<T>, std::function<T(Ref &)>>::Handle;
    static constexpr bool kMutable = false;
    static std::function<T(Ref &)> recipeOf(T value)
    {
        return [value](Ref &) { return value; };
    }
};

/// A simple mutable value: its initial value is computed, then anyone may set it.
template <typename T>
class StateProvider : public detail::Handle<detail::SyncNode<T>, std::function<T(Ref &)>> {
public:
    using detail::Handle<detail::SyncNode<T>, std::function<T(Ref &)>>::Handle;
    static constexpr bool kMutable = true;
    static std::function<T(Ref &)> recipeOf(T value)
    {
        return [value](Ref &) { return value; };
    }
};

/// A value computed by a coroutine; its state is an AsyncValue.
template <typename T>
class FutureProvider
    : public detail::Handle<detail::AsyncNode<T>, std::function<QCoro::Task<T>(Ref &)>> {
public:
    using detail::Handle<detail::AsyncNode<T>, std::function<QCoro::Task<T>(Ref &)>>::Handle;
    static constexpr bool kMutable = false;
    static std::function<QCoro::Task<T>(Ref &)> recipeOf(T value)
    {
        // The value lives in the lambda, not in the coroutine's frame, so the function object has
        // to be alive while the body runs. A QCoro task starts at once, and nothing is awaited
        // before the co_return.
        return [value](Ref &) -> QCoro::Task<T> { co_return value; };
    }
};

/// A provider of a notifier class (Notifier<T> or AsyncNotifier<T>).
template <typename N>
class NotifierProvider
    : public detail::Handle<detail::NotifierNode<N>, std::function<std::shared_ptr<N>()>> {
public:
    using detail::Handle<detail::NotifierNode<N>, std::function<std::shared_ptr<N>()>>::Handle;
    using NotifierType = N;
    static constexpr bool kMutable = false;
};

/// Members keyed by an argument (hashable, with ==; a tuple for several).
template <typename Member, typename A, typename MakeRecipe> class Family {
public:
    Family(std::shared_ptr<const detail::Identity> identity, MakeRecipe makeRecipe)
        : _identity(std::move(identity))
        , _makeRecipe(std::move(makeRecipe))
    { }

    Member operator()(A arg) const
    {
        // The key copies the argument before the recipe takes it by move; in the other order the
        // key would hold a moved-from value. For a family called with 7 and then 8, both members
        // carry the same identity and their keys hold 7 and 8.
        auto key = std::make_shared<const detail::Arg<A>>(arg);
        return Member(_identity, std::move(key), _makeRecipe(std::move(arg)));
    }

    const detail::Identity *familyIdentity() const { return _identity.get(); }

private:
    std::shared_ptr<const detail::Identity> _identity;
    MakeRecipe _makeRecipe;
};

template <typename F> auto provider(F build, Lifetime lifetime = Lifetime::AutoDispose)
{
    using T = std::invoke_result_t<F, Ref &>;
    return Provider<T>(detail::newIdentity(lifetime), nullptr, std::move(build));
}

template <typename F> auto stateProvider(F initial, Lifetime lifetime = Lifetime::AutoDispose)
{
    using T = std::invoke_result_t<F, Ref &>;
    return StateProvider<T>(detail::newIdentity(lifetime), nullptr, std::move(initial));
}

template <typename F> auto futureProvider(F build, Lifetime lifetime = Lifetime::AutoDispose)
{
    using T = typename detail::TaskValue<std::invoke_result_t<F, Ref &>>::Type;
    return FutureProvider<T>(detail::newIdentity(lifetime), nullptr, std::move(build));
}

template <typename N>
NotifierProvider<N> notifierProvider(Lifetime lifetime = Lifetime::AutoDispose)
{
    return NotifierProvider<N>(
        detail::newIdentity(lifetime), nullptr, [] { return std::make_shared<N>(); });
}

template <typename N>
NotifierProvider<N> asyncNotifierProvider(Lifetime lifetime = Lifetime::AutoDispose)
{
    // The handle type is the same for both kinds; whether the state is an AsyncValue depends on
    // the base class of N.
    return notifierProvider<N>(lifetime);
}

namespace detail {

template <typename Member, typename A, typename F> auto familyOf(F build, Lifetime lifetime)
{
    // Each member's recipe gets its own copy of the build. The inner lambda is not mutable, so the
    // build must be callable as const and receives the argument as a const lvalue, which leaves it
    // intact for the next run.
    auto makeRecipe = [build = std::move(build)](A arg) {
        return [build, arg = std::move(arg)](Ref &ref) { return build(ref, arg); };
    };
    return Family<Member, A, decltype(makeRecipe)>(newIdentity(lifetime), std::move(makeRecipe));
}

} // namespace detail

template <typename A, typename F>
auto providerFamily(F build, Lifetime lifetime = Lifetime::AutoDispose)
{
    using T = std::invoke_result_t<F, Ref &, A>;
    return detail::familyOf<Provider<T>, A>(std::move(build), lifetime);
}

template <typename A, typename F>
auto stateProviderFamily(F initial, Lifetime lifetime = Lifetime::AutoDispose)
{
    using T = std::invoke_result_t<F, Ref &, A>;
    return detail::familyOf<StateProvider<T>, A>(std::move(initial), lifetime);
}

template <typename A, typename F>
auto futureProviderFamily(F build, Lifetime lifetime = Lifetime::AutoDispose)
{
    using T = typename detail::TaskValue<std::invoke_result_t<F, Ref &, A>>::Type;
    return detail::familyOf<FutureProvider<T>, A>(std::move(build), lifetime);
}

/// A family of notifiers; each member's notifier is constructed with the member's argument.
template <typename N, typename A>
auto notifierProviderFamily(Lifetime lifetime = Lifetime::AutoDispose)
{
    // The argument is passed on as a const lvalue rather than moved, so a later run constructs the
    // notifier from the same argument.
    auto makeRecipe = [](A arg) {
        return std::function<std::shared_ptr<N>()>(
            [arg = std::move(arg)] { return std::make_shared<N>(arg); });
    };
    return Family<NotifierProvider<N>, A, decltype(makeRecipe)>(
        detail::newIdentity(lifetime), std::move(makeRecipe));
}

template <typename N, typename A>
auto asyncNotifierProviderFamily(Lifetime lifetime = Lifetime::AutoDispose)
{
    return notifierProviderFamily<N, A>(lifetime);
}

} // namespace state
