#pragma once

#include "presentation/common/navigation/edit_wrapper_page.h"

#include <QPointer>
#include <QString>

class QuoteFormScreen;

/// The quote's form once the quote is there; it asks, as the form does, before edits not saved
/// are dropped.
class QuoteEditWrapper : public EditWrapperPage, public router::ClosablePage {
    Q_OBJECT
public:
    QuoteEditWrapper(state::Scope &scope, const QString &id, router::RouteState route,
        QWidget *parent = nullptr);

    bool mayClose() override;

protected:
    QWidget *buildForm() override;
    /// The form's own bar carries the title.
    [[nodiscard]] bool formHasTitleBar() const override { return true; }

private:
    state::Scope &_scope;
    QString _id;
    QPointer<QuoteFormScreen> _form;
};
