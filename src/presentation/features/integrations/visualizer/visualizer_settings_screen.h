#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's room visualizer: on or off, its room categories and scenes, the web origins
/// that may embed it, its embed snippet and a preview.
class VisualizerSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit VisualizerSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};
