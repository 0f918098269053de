#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace testsupport {

template <typename Signature> class CaseCall;

/// The call of one row of a table of test cases. Most rows give a lambda that captures nothing:
/// it is kept as a plain function pointer, so that a table of hundreds of rows does not compile
/// a std::function for each of them; a lambda that captures values is kept in a std::function.
template <typename R, typename... A> class CaseCall<R(A...)> {
public:
    CaseCall() = default;
    CaseCall(std::nullptr_t) { }

    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>,
                 CaseCall> && std::is_invocable_r_v<R, const std::remove_cvref_t<F> &, A...>)
        CaseCall(F &&call) // implicit: every row is given a lambda
    {
        if constexpr (std::is_convertible_v<F, R (*)(A...)>)
            _plain = call;
        else
            _bound = std::forward<F>(call);
    }

    R operator()(A... args) const
    {
        if (_plain)
            return _plain(std::forward<A>(args)...);
        return _bound(std::forward<A>(args)...);
    }

    explicit operator bool() const { return _plain != nullptr || bool(_bound); }

private:
    R (*_plain)(A...) = nullptr;
    std::function<R(A...)> _bound;
};

} // namespace testsupport
