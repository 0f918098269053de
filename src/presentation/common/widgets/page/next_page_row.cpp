/*
 * Turns a next page's status into a loader, an error with a retry button, a blank strip of the
 * loader's height, or no row at all. setStatus stores the status and drops repeats, and rebuild
 * makes the content anew from the stored fields. A language change goes straight to rebuild, since
 * the error's words are fixed when its label is made.
 */
#include "presentation/common/widgets/page/next_page_row.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNextPageLoaderSize = 20;

} // namespace

NextPageRow::NextPageRow(const QString &name, std::function<void()> retry, QWidget *parent)
    : QWidget(parent)
    , _name(name)
    , _retry(std::move(retry))
{
    setObjectName(name + u"NextPage"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    // Matches the initial fields: a first status of no loading, no failure and no pages left
    // returns early and leaves the row hidden.
    setVisible(false);
}

void NextPageRow::setStatus(bool loading, const std::exception_ptr &failure, bool pagesLeft)
{
    // A failure passed along with loading counts as none, so the loader replaces the old error.
    const std::exception_ptr shown = loading ? nullptr : failure;
    // Failures are equal only when they point to the same exception object; a new one with the
    // same words still rebuilds.
    if (loading == _loading && shown == _failure && pagesLeft == _pagesLeft)
        return;
    _loading = loading;
    _failure = shown;
    _pagesLeft = pagesLeft;
    rebuild();
}

void NextPageRow::changeEvent(QEvent *event)
{
    // Of the possible contents only the failure carries text, so the others are left as they are.
    if (event->type() == QEvent::LocaleChange && _failure)
        rebuild();
    QWidget::changeEvent(event);
}

void NextPageRow::rebuild()
{
    if (_content) {
        // The retry button of the old content may be the one calling in.
        _content->hide();
        // Without a parent the old content leaves the layout at once, but is no longer deleted
        // with this row, so deleteLater must follow.
        _content->setParent(nullptr);
        _content->deleteLater();
        _content = nullptr;
    }
    setVisible(_loading || _failure || _pagesLeft);
    // The loader's room, whether it shows or not; a failure's words take what they need.
    if (_failure) {
        // A fixed height sets both limits; both are lifted here, or wrapped words would be cut at
        // the loader's 20 pixels.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        setFixedHeight(kNextPageLoaderSize);
    }
    if (_loading) {
        auto *loader = new AppLoader(kNextPageLoaderSize);
        loader->setObjectName(_name + u"LoadingMore"_s);
        _content = loader;
    } else if (_failure) {
        const ui::Theme &theme = ui::theme();
        auto *message = new QLabel(friendlyErrorMessage(_failure));
        message->setObjectName(_name + u"NextPageError"_s);
        // By default a label guesses the format, and a message that looks like markup would be
        // rendered as such.
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        message->setFont(theme.font(theme.text.bodyMedium));
        keepTextColor(message, [] { return ui::theme().colors.error; });
        auto *retry = new ui::Button(texts::retry(pageTexts(this)), ui::Button::Variant::Text);
        retry->setObjectName(_name + u"NextPageRetry"_s);
        retry->setIconName(u"refresh"_s);
        connect(retry, &QAbstractButton::clicked, this, [this] {
            if (_retry)
                _retry();
        });
        _content = new QWidget;
        ui::row(_content, theme.spacing.sm, { message, retry },
            { theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm })
            ->setStretchFactor(message, 1);
    } else {
        return;
    }
    // The loader is centred at its own size, while an error, given no alignment, fills the row's
    // width.
    static_cast<QVBoxLayout *>(layout())->addWidget(
        _content, 0, _loading ? Qt::AlignHCenter : Qt::Alignment());
}
