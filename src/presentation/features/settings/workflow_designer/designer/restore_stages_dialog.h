#pragma once

#include "ui/dialog.h"

#include "state/subscription.h"

namespace state {
class Container;
using Scope = Container;
} // namespace state

class HolderArea;

/// The deleted stages, each with a button that brings it back; open until closed.
class RestoreStagesDialog : public ui::Dialog {
    Q_OBJECT
public:
    RestoreStagesDialog(state::Scope &scope, QWidget *parent);

private:
    void render();
    void restore(const QString &stageId);

    state::Scope &_scope;
    HolderArea *_area;
    state::Subscription _trash;
};
