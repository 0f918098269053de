#pragma once

#include "data/models/quotes/document_template.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class HolderArea;
class QuotePdfCustomizerForm;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The customizer of the quote PDF settings: the company's (with "Reset"), or those of one print
/// template, titled by its name.
class QuotePdfCustomizerScreen : public QWidget {
    Q_OBJECT
public:
    /// `documentTemplate` none: the company's settings.
    QuotePdfCustomizerScreen(state::Scope &scope, std::optional<DocumentTemplate> documentTemplate,
        QWidget *parent = nullptr);

    /// The form in use; none while the company's settings load or after they failed.
    [[nodiscard]] QuotePdfCustomizerForm *form() const;

private:
    void render();

    state::Scope &_scope;
    HolderArea *_body = nullptr;
    QPointer<QuotePdfCustomizerForm> _form;
    std::vector<state::Subscription> _subscriptions;
};
