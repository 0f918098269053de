#pragma once

#include "presentation/common/widgets/status/empty_state.h"

#include "state/async_value.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>

class QStackedLayout;

/// What a page shows for a holder's value: the loader, the failure with its retry, the empty
/// view, or the content that the page builds. A failed read is never content, even when an
/// earlier value is kept; a reload with content shown keeps it until the new value comes.
class HolderArea : public QWidget {
    Q_OBJECT
public:
    enum class Shown { nothing, loading, error, empty, content };

    /// The views it makes are named `<name>Loading`, `<name>Error` and `<name>Empty`.
    explicit HolderArea(const QString &name, QWidget *parent = nullptr);

    /// What the empty view shows; set before the value that may be empty.
    void setEmpty(EmptyStateOptions options);
    /// The small loader and failure of a card among others, in place of a page's.
    void setCompact(bool compact) { _compact = compact; }

    void showLoading();
    /// The failure in words, with a retry when one is given.
    void showError(const std::exception_ptr &failure, std::function<void()> retry);
    /// A read that is no content yet: its failure (none while it was never answered) and
    /// whether it is tried again. A failure stays shown while the read is tried again on its
    /// own, so that a server that does not answer is said at once; after the user's retry the
    /// loader shows until the read answers or fails anew.
    void showNotYet(const std::exception_ptr &failure, bool loading, std::function<void()> retry);
    void showEmpty();
    /// Takes `content` in place of what was shown.
    void showContent(QWidget *content);

    /// Shows `value`: `build` makes the content of a value that `isEmpty` does not call empty.
    template <typename T>
    void show(const state::AsyncValue<T> &value, std::function<void()> retry,
        const std::function<bool(const T &)> &isEmpty,
        const std::function<QWidget *(const T &)> &build)
    {
        if (value.isLoading() && (!value.hasValue() || value.hasError())) {
            showNotYet(value.hasError() ? value.error() : nullptr, true, std::move(retry));
        } else if (value.hasError()) {
            showNotYet(value.error(), false, std::move(retry));
        } else if (value.isLoading() && _shown == Shown::content) {
            return;
        } else if (isEmpty(value.value())) {
            showEmpty();
        } else {
            showContent(build(value.value()));
        }
    }

    /// Shows `value`, of which no value is empty.
    template <typename T>
    void show(const state::AsyncValue<T> &value, std::function<void()> retry,
        const std::function<QWidget *(const T &)> &build)
    {
        show<T>(
            value, std::move(retry), [](const T &) { return false; }, build);
    }

    [[nodiscard]] Shown shown() const { return _shown; }
    /// The content shown, or none.
    [[nodiscard]] QWidget *content() const { return _shown == Shown::content ? _current : nullptr; }

private:
    void replaceShown(QWidget *next, Shown shown);

    QString _name;
    EmptyStateOptions _empty;
    QStackedLayout *_stack;
    QWidget *_current = nullptr;
    Shown _shown = Shown::nothing;
    bool _compact = false;
    // The failure shown when the user asked to try again: the same one while that try runs.
    std::exception_ptr _retried;
    // A view asked for while another was being put in place, and whether one is.
    QPointer<QWidget> _next;
    Shown _nextShown = Shown::nothing;
    bool _replacing = false;
};
