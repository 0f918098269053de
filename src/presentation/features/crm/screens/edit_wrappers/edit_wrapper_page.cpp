/*
 * Gives the edit pages a shared frame: a title bar above a stack that shows a loader, a failure
 * with a retry button, or the form. The constructor builds the first two up front at fixed
 * positions, and the form is added when it is first needed. The show methods only switch the stack
 * and fill in what that view needs. Fixed texts are set in one place, retranslate, which runs at
 * construction and again when the locale changes.
 */
#include "presentation/features/crm/screens/edit_wrappers/edit_wrapper_page.h"

#include "core/errors/app_exception.h"
#include "core/router/placeholder_page.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"

#include "ui/button.h"
#include "ui/circular_progress.h"
#include "ui/icons.h"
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
    // Rethrowing is how the type behind an exception_ptr is found, and it requires a pointer that
    // is not null. Handlers are tried from top to bottom, so AppException has to stand before the
    // more general std::exception for its own message to be used.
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

QLabel *centredWrapperLabel(const QString &name, const ui::TextStyle &style)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    return label;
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
    auto *topBar = new QWidget;
    topBar->setObjectName(u"editWrapperTopBar"_s);
    auto *bar = new QHBoxLayout(topBar);
    bar->setContentsMargins(
        ui::theme().spacing.page.left(), 12, ui::theme().spacing.page.right(), 12);
    _titleLabel = new QLabel;
    _titleLabel->setObjectName(u"editWrapperTitle"_s);
    _titleLabel->setFont(ui::theme().font(ui::theme().text.titleLarge));
    bar->addWidget(_titleLabel);
    page->addWidget(topBar);
    _body = new QStackedLayout;
    // The order matters: showLoading picks index 0 and showFailure index 1, so nothing may be put
    // in front of these two.
    _body->addWidget(buildLoader());
    _body->addWidget(buildFailure());
    page->addLayout(_body, 1);
    // Needs both _titleLabel and the _retryButton made by buildFailure, so it cannot move above
    // them. Until it runs, the title and the button have no text.
    retranslate();
    showLoading();
}

QWidget *EditWrapperPage::buildLoader()
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    auto *loader = new ui::CircularProgress;
    loader->setObjectName(u"editWrapperLoader"_s);
    loader->setDiameter(kWrapperLoaderSize);
    layout->addWidget(loader, 0, Qt::AlignCenter);
    return holder;
}

QWidget *EditWrapperPage::buildFailure()
{
    auto *holder = new QWidget;
    holder->setObjectName(u"editWrapperError"_s);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(ui::theme().spacing.page);
    layout->addStretch();
    _errorIcon = new QLabel;
    _errorIcon->setObjectName(u"editWrapperErrorIcon"_s);
    _errorIcon->setFixedSize(_iconSize, _iconSize);
    layout->addWidget(_errorIcon, 0, Qt::AlignCenter);
    _errorTitle = centredWrapperLabel(u"editWrapperErrorTitle"_s, ui::theme().text.titleMedium);
    layout->addWidget(_errorTitle);
    _errorMessage = centredWrapperLabel(u"editWrapperErrorMessage"_s, ui::theme().text.bodyLarge);
    layout->addWidget(_errorMessage);
    auto *retry = new ui::Button(QString(), ui::Button::Variant::Filled);
    retry->setObjectName(u"editWrapperRetry"_s);
    retry->setIconName(u"refresh"_s);
    // _retry is looked up at the click, so the callback set at that time is the one that runs;
    // with none set the click does nothing.
    connect(retry, &QAbstractButton::clicked, this, [this] {
        if (_retry)
            _retry();
    });
    _retryButton = retry;
    layout->addWidget(retry, 0, Qt::AlignCenter);
    layout->addStretch();
    return holder;
}

void EditWrapperPage::showLoading()
{
    _body->setCurrentIndex(0);
}

// The failure text goes to one label only, picked by the slot given at construction. With
// ErrorSlot::title the title carries the text while the message is emptied and hidden; with
// ErrorSlot::message it is the reverse. Both labels are written each time, so no text from an
// earlier failure stays behind.
void EditWrapperPage::showFailure(const std::exception_ptr &failure)
{
    const QString text = wrapperFailureText(failure);
    _errorTitle->setText(_errorSlot == ErrorSlot::title ? text : QString());
    _errorTitle->setVisible(_errorSlot == ErrorSlot::title);
    _errorMessage->setText(_errorSlot == ErrorSlot::message ? text : QString());
    _errorMessage->setVisible(_errorSlot == ErrorSlot::message);
    // Drawn on each failure rather than once at construction, so the icon takes the error colour
    // the theme has at that moment.
    _errorIcon->setPixmap(ui::icon(u"error_outline"_s, ui::theme().colors.error, _iconSize)
                              .pixmap(_iconSize, _iconSize));
    _body->setCurrentIndex(1);
}

void EditWrapperPage::showForm()
{
    // The record's form stands behind its placeholder until its screen is built.
    if (!_form) {
        _form = new PlaceholderPage(_route.name, _route);
        _body->addWidget(_form);
    }
    _body->setCurrentWidget(_form);
}

void EditWrapperPage::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    // _title is a function and not a text, which is what lets the title be worked out again in the
    // new language.
    _titleLabel->setText(_title(l10n));
    _retryButton->setText(texts::tryAgain(l10n));
}

void EditWrapperPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}
