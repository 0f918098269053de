#pragma once

#include "data/models/quotes/document_template.h"

#include "state/subscription.h"

#include <QWidget>

class FloatingPageButton;
class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's quote print templates: a new one from a ready-made starter, and each edited in
/// the customizer, duplicated, made the default or deleted.
class DocumentTemplateListScreen : public QWidget {
    Q_OBJECT
public:
    explicit DocumentTemplateListScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    QWidget *buildList(const QList<DocumentTemplate> &templates);
    void pickStarter();
    void openEditor(const DocumentTemplate &documentTemplate);
    void duplicate(const DocumentTemplate &documentTemplate);
    void setAsDefault(const DocumentTemplate &documentTemplate);
    void confirmDelete(const DocumentTemplate &documentTemplate);

    state::Scope &_scope;
    HolderArea *_body;
    FloatingPageButton *_add;
    state::Subscription _templates;
    // The company's look, which the starters take.
    state::Subscription _look;
};
