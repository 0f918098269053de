/*
 * Builds the frame of an edit page and switches its body between loader, failure and form. The
 * watch set up by watchRecord calls showLoading, showFailure or showForm as the record's state
 * changes. The title bar stays over the first two and may give way to a bar of the form's own. The
 * form is built at the first success and kept, so a later reload returns to the same widget.
 */
#include "presentation/common/navigation/edit_wrapper_page.h"

#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"

#include "core/errors/app_exception.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/common/navigation/placeholder_page.h"

#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWrapperLoaderSize = 40;

// The failure as plain text: the message the backend or the client gave it.
QString wrapperFailureText(const std::exception_ptr &failure)
{
    // Rethrowing is the way to reach the type behind the pointer, which must not be null. Handlers
    // are tried in order, so the one for AppException has to stay ahead of the general one to keep
    // its message.
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &exception) {
        return exception.message();
    } catch (const std::exception &exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return u"Unknown error"_s;
    }
}

} // namespace

EditWrapperPage::EditWrapperPage(
    TitleText title, ErrorSlot errorSlot, int iconSize, router::RouteState route, QWidget *parent)
    : QWidget(parent)
    , _title(title)
    , _errorSlot(errorSlot)
    , _iconSize(iconSize)
    , _route(std::move(route))
{
    setObjectName(u"editWrapperPage"_s);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    _topBar = new QWidget;
    _topBar->setObjectName(u"editWrapperTopBar"_s);
    auto *bar = new QHBoxLayout(_topBar);
    bar->setContentsMargins(ui::theme().spacing.page.left(), ui::theme().spacing.md,
        ui::theme().spacing.page.right(), ui::theme().spacing.md);
    _titleLabel = new QLabel;
    _titleLabel->setObjectName(u"editWrapperTitle"_s);
    _titleLabel->setFont(ui::theme().font(ui::theme().text.titleLarge));
    bar->addWidget(_titleLabel);
    page->addWidget(_topBar);
    // Placed first: a stack shows the first page it takes, a window of its own while unplaced.
    _body = new QStackedLayout;
    page->addLayout(_body, 1);
    // Has to be the first page added, because showLoading selects it by index 0.
    _body->addWidget(buildLoader());
    _failure = new ErrorState({ .iconSize = _iconSize });
    _failure->setObjectName(u"editWrapperError"_s);
    _body->addWidget(_failure);
    // Fills the title for the first time, so the label must exist by now.
    retranslate();
    showLoading();
}

QWidget *EditWrapperPage::buildLoader()
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    auto *loader = new AppLoader(kWrapperLoaderSize);
    loader->setObjectName(u"editWrapperLoader"_s);
    layout->addWidget(loader, 0, Qt::AlignCenter);
    return holder;
}

void EditWrapperPage::showLoading()
{
    _topBar->show();
    _body->setCurrentIndex(0);
}

void EditWrapperPage::showFailure(const std::exception_ptr &failure)
{
    const QString text = wrapperFailureText(failure);
    // Fresh options for each failure, so nothing of an earlier one remains. The text goes into one
    // slot only: with ErrorSlot::title the message keeps its default.
    ErrorStateOptions options;
    (_errorSlot == ErrorSlot::title ? options.title : options.message) = text;
    options.iconSize = _iconSize;
    options.onRetry = [this] {
        // `_retry` is empty until watchRecord has run, and calling an empty std::function throws.
        if (_retry)
            _retry();
    };
    options.failure = failure;
    _failure->setOptions(std::move(options));
    _topBar->show();
    _body->setCurrentWidget(_failure);
}

void EditWrapperPage::showForm()
{
    if (!_form) {
        // Called here and not in the constructor, where a virtual call would reach this class's
        // placeholder instead of a subclass's form.
        _form = buildForm();
        _body->addWidget(_form);
    }
    // Set on each change to the form, since showLoading and showFailure bring the bar back.
    _topBar->setVisible(!formHasTitleBar());
    _body->setCurrentWidget(_form);
}

QWidget *EditWrapperPage::buildForm()
{
    return new PlaceholderPage(_route.name, _route);
}

void EditWrapperPage::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _titleLabel->setText(_title(l10n));
}

void EditWrapperPage::changeEvent(QEvent *event)
{
    // Only the title is translated again here; a failure already shown keeps its text.
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}
