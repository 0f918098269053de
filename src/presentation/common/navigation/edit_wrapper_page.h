#pragma once

#include "router/route.h"
#include "state/widgets.h"

#include <QWidget>

#include <exception>
#include <functional>

class AppLocalizations;
class ErrorState;
class QLabel;
class QStackedLayout;

/// The page of an edit route while its record loads: a top bar with the edit title over a
/// loader, the failure with a retry, and, once the record is there, the record's form.
class EditWrapperPage : public QWidget {
    Q_OBJECT

public:
    using TitleText = QString (*)(const AppLocalizations &);
    /// Where the failure's text goes in the error view.
    enum class ErrorSlot { message, title };
    /// The size of the error view's icon on most records' edit pages.
    static constexpr int kRecordIconSize = 64;

    EditWrapperPage(TitleText title, ErrorSlot errorSlot, int iconSize, router::RouteState route,
        QWidget *parent = nullptr);

protected:
    /// Follows the record's detail member: loading, failure or the form.
    template <typename P> void watchRecord(state::Scope &scope, P member)
    {
        _retry = [&scope, member] { scope.invalidate(member); };
        state::keepUntilDestroyed(
            this, state::watch(scope, member, this, [this](const auto &value) {
                if (value.isLoading())
                    showLoading();
                else if (value.hasError())
                    showFailure(value.error());
                else
                    showForm();
            }));
    }

    void changeEvent(QEvent *event) override;
    /// The record's form, built once the record is there; a placeholder until a form exists.
    virtual QWidget *buildForm();
    /// True when the form brings its own title bar: the wrapper's bar then leaves with the
    /// loader.
    [[nodiscard]] virtual bool formHasTitleBar() const { return false; }

private:
    void showLoading();
    void showFailure(const std::exception_ptr &failure);
    void showForm();
    void retranslate();
    QWidget *buildLoader();

    TitleText _title;
    ErrorSlot _errorSlot;
    int _iconSize;
    router::RouteState _route;
    std::function<void()> _retry;
    QWidget *_topBar = nullptr;
    QLabel *_titleLabel = nullptr;
    ErrorState *_failure = nullptr;
    QStackedLayout *_body = nullptr;
    QWidget *_form = nullptr;
};

/// The builder of an edit route's page: the wrapper of the record the path's `id` names.
template <typename Wrapper> router::PageBuilder editWrapperPage(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        return new Wrapper(*scope, state.pathParameters.value(QStringLiteral("id")), state);
    };
}
