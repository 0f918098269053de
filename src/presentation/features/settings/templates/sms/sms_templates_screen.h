#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class TemplateListFrame;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's text-message templates by trigger event, the one each event sends marked
/// "Default"; each opens in its form, is duplicated or (unless the system's) deleted, and the
/// system's defaults are loaded or restored from the page's menu.
class SmsTemplatesScreen : public QWidget {
    Q_OBJECT
public:
    explicit SmsTemplatesScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    void openForm(const std::optional<QString> &id);

    state::Scope &_scope;
    TemplateListFrame *_frame;
};
