#pragma once

#include "state/state.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace testsupport {

/// A holder of `Holder`'s class whose build is `recipe`, reading through the holder's own
/// reference: a test gives a screen the value it needs without the holder's requests.
template <typename Holder, typename Value> class FixedHolder : public Holder {
public:
    using Recipe = std::function<Value(state::Ref &)>;

    template <typename... Args>
    explicit FixedHolder(Recipe recipe, Args &&...args)
        : Holder(std::forward<Args>(args)...)
        , _recipe(std::move(recipe))
    { }

    decltype(std::declval<Holder &>().build()) build() override { return _recipe(this->ref()); }

private:
    Recipe _recipe;
};

/// The provider recipe of a `FixedHolder`, for `Container::overrideWith`.
template <typename Holder, typename Value, typename... Args>
std::function<std::shared_ptr<Holder>()> fixedHolder(
    std::function<Value(state::Ref &)> recipe, Args... args)
{
    return [recipe = std::move(recipe), args...] {
        return std::make_shared<FixedHolder<Holder, Value>>(recipe, args...);
    };
}

} // namespace testsupport
