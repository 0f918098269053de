#pragma once

#include "state/async_value.h"
#include "state/subscription.h"
#include "state/widgets.h"

#include <QVBoxLayout>
#include <QWidget>

#include <exception>
#include <functional>

/// A place in an editor that shows one loaded list: a thin progress bar while it loads, the
/// failure view when it fails, else what `build` makes of it; built afresh on every change.
class WatchedSlot : public QWidget {
public:
    explicit WatchedSlot(QWidget *parent = nullptr);

    template <typename Provider, typename T>
    void watch(state::Scope &scope, const Provider &provider,
        std::function<QWidget *(const T &)> build,
        std::function<QWidget *(const std::exception_ptr &)> failed)
    {
        _watch = state::watch(scope, provider, this,
            [this, build = std::move(build), failed = std::move(failed)](
                const state::AsyncValue<T> &value) {
                if (value.isLoading() && (!value.hasValue() || value.hasError()))
                    showLoading();
                else if (value.hasError())
                    place(failed ? failed(value.error()) : nullptr);
                else
                    place(build(value.value()));
            });
    }

private:
    void showLoading();
    void place(QWidget *view);

    QVBoxLayout *_layout;
    QWidget *_view = nullptr;
    state::Subscription _watch;
};
