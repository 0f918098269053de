#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class TemplateListFrame;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The id of the first active template of a list in its order: the one installs use.
template <typename Template>
[[nodiscard]] std::optional<QString> templateInUse(const QList<Template> &templates)
{
    for (const Template &each : templates)
        if (each.isActive)
            return each.id;
    return std::nullopt;
}

/// The company's contract templates, each opened in its form, duplicated or deleted.
class ContractTemplatesScreen : public QWidget {
    Q_OBJECT
public:
    explicit ContractTemplatesScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    void openForm(const std::optional<QString> &id);

    state::Scope &_scope;
    TemplateListFrame *_frame;
};

/// The company's install sign-off templates, under the switch that asks for the sign-off and
/// how it works; the template installs use is marked, and a list with none active says so.
class InstallSignOffTemplatesScreen : public QWidget {
    Q_OBJECT
public:
    explicit InstallSignOffTemplatesScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    void openForm(const std::optional<QString> &id);

    state::Scope &_scope;
    /// Reads the list again: the refresh shortcut and the failure's retry.
    std::function<void()> _refresh;
    TemplateListFrame *_frame;
};
