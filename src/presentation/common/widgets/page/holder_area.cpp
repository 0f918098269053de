#include "presentation/common/widgets/page/holder_area.h"

#include "core/errors/error_messages.h"
#include "l10n/page_texts.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"

#include <QStackedLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAreaLoaderSize = 40;
constexpr int kCompactLoaderSize = 32;

} // namespace

HolderArea::HolderArea(const QString &name, QWidget *parent)
    : QWidget(parent)
    , _name(name)
    , _stack(new QStackedLayout(this))
{
    setObjectName(name + u"Area"_s);
    _stack->setContentsMargins({});
}

void HolderArea::setEmpty(EmptyStateOptions options)
{
    _empty = std::move(options);
    if (_shown == Shown::empty)
        showEmpty();
}

void HolderArea::showLoading()
{
    if (_shown == Shown::loading)
        return;
    auto *loader = new AppLoader(_compact ? kCompactLoaderSize : kAreaLoaderSize);
    loader->setObjectName(_name + u"Loading"_s);
    replaceShown(loader, Shown::loading);
}

void HolderArea::showNotYet(
    const std::exception_ptr &failure, bool loading, std::function<void()> retry)
{
    if (!failure || (loading && failure == _retried)) {
        showLoading();
        return;
    }
    _retried = nullptr;
    // Tried again on its own: the failure already shown stays.
    if (loading && _shown == Shown::error)
        return;
    showError(failure, std::move(retry));
}

void HolderArea::showError(const std::exception_ptr &failure, std::function<void()> retry)
{
    if (retry) {
        retry = [area = QPointer<HolderArea>(this), failure, retry = std::move(retry)] {
            if (area) {
                area->_retried = failure;
                area->showLoading();
            }
            retry();
        };
    }
    auto *error = new ErrorState({ .title = apiErrorUserMessage(failure, pageTexts(this)),
        .onRetry = std::move(retry),
        .compact = _compact,
        .failure = failure });
    error->setObjectName(_name + u"Error"_s);
    replaceShown(error, Shown::error);
}

void HolderArea::showEmpty()
{
    auto *empty = new EmptyState(_empty);
    empty->setObjectName(_name + u"Empty"_s);
    replaceShown(empty, Shown::empty);
}

void HolderArea::showContent(QWidget *content)
{
    replaceShown(content, Shown::content);
}

void HolderArea::replaceShown(QWidget *next, Shown shown)
{
    // Showing a view lays the page out, and what that resizes may ask for another view at once
    // (a window's width that chooses cards or a table): that one follows once this one is in
    // place, so that the stack never keeps a view it no longer tracks.
    if (_replacing) {
        if (_next && _next != next)
            _next->deleteLater();
        _next = next;
        _nextShown = shown;
        return;
    }
    _replacing = true;
    QWidget *old = _current;
    _current = next;
    _shown = shown;
    _stack->addWidget(next);
    _stack->setCurrentWidget(next);
    if (old && old != next) {
        // The old view may be what asked for this change (its retry, its empty action).
        _stack->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    _replacing = false;
    if (QWidget *asked = std::exchange(_next, nullptr))
        replaceShown(asked, _nextShown);
}
