#include "core/shortcuts/form_shortcuts_wrapper.h"
#include "core/shortcuts/list_shortcuts_wrapper.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// A window around a page with a text field; records which callback each key ran.
class ShortcutWindow {
public:
    explicit ShortcutWindow(const std::function<QWidget *(QWidget *page)> &wrap)
    {
        auto *page = new QWidget;
        field = new QLineEdit(page);
        field->setObjectName(u"pageField"_s);
        (new QVBoxLayout(page))->addWidget(field);
        (new QVBoxLayout(&window))->addWidget(wrap(page));
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void press(const KeyPress &press)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, press.key, press.modifiers);
    }

    QWidget window;
    QLineEdit *field = nullptr;
    QStringList ran;
};

struct ListKeyCase {
    const char *name;
    KeyPress keys;
    QStringList ran;
};

class ListShortcuts : public testing::TestWithParam<ListKeyCase> { };

TEST_P(ListShortcuts, RunTheirCallbackWithoutAClickFirst)
{
    std::unique_ptr<ShortcutWindow> host;
    host = std::make_unique<ShortcutWindow>([&host](QWidget *page) {
        return new ListShortcutsWrapper(page,
            { .onNewItem = [&host] { host->ran << u"new"_s; },
                .onSearch = [&host] { host->ran << u"search"_s; },
                .onFilters = [&host] { host->ran << u"filters"_s; },
                .onRefresh = [&host] { host->ran << u"refresh"_s; } });
    });
    ASSERT_EQ(QApplication::focusWidget()->objectName(), u"listShortcutsWrapper"_s);

    host->press(GetParam().keys);

    EXPECT_EQ(host->ran, GetParam().ran);
}

INSTANTIATE_TEST_SUITE_P(Keys, ListShortcuts,
    testing::Values(ListKeyCase { "ctrlN", { Qt::Key_N, Qt::ControlModifier }, { u"new"_s } },
        ListKeyCase { "ctrlF", { Qt::Key_F, Qt::ControlModifier }, { u"search"_s } },
        ListKeyCase { "ctrlShiftFOpensFiltersNotSearch",
            { Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier }, { u"filters"_s } },
        ListKeyCase { "ctrlR", { Qt::Key_R, Qt::ControlModifier }, { u"refresh"_s } },
        ListKeyCase { "f5", { Qt::Key_F5, Qt::NoModifier }, { u"refresh"_s } },
        ListKeyCase { "plainN", { Qt::Key_N, Qt::NoModifier }, {} },
        ListKeyCase { "ctrlS", { Qt::Key_S, Qt::ControlModifier }, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ListShortcutsTests, AMissingCallbackLeavesItsKeyToTheFocusedField)
{
    std::unique_ptr<ShortcutWindow> host;
    host = std::make_unique<ShortcutWindow>([&host](QWidget *page) {
        return new ListShortcutsWrapper(
            page, { .onRefresh = [&host] { host->ran << u"refresh"_s; } });
    });
    host->field->setFocus();
    host->field->setText(u"abc"_s);
    host->field->selectAll();

    host->press({ Qt::Key_N, Qt::ControlModifier });
    host->press({ Qt::Key_F5, Qt::NoModifier });

    EXPECT_EQ(host->ran, QStringList { u"refresh"_s });
}

struct FormCase {
    const char *name;
    KeyPress keys;
    bool withSave;
    QStringList ran;
};

class FormShortcuts : public testing::TestWithParam<FormCase> { };

TEST_P(FormShortcuts, RunFromInsideTheFormsFields)
{
    std::unique_ptr<ShortcutWindow> host;
    const bool withSave = GetParam().withSave;
    host = std::make_unique<ShortcutWindow>([&host, withSave](QWidget *page) {
        FormShortcutsWrapper::Callbacks callbacks { .onSubmitAndClose
            = [&host] { host->ran << u"submit"_s; } };
        if (withSave)
            callbacks.onSave = [&host] { host->ran << u"save"_s; };
        return new FormShortcutsWrapper(page, callbacks);
    });
    host->field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), host->field);

    host->press(GetParam().keys);

    EXPECT_EQ(host->ran, GetParam().ran);
    EXPECT_EQ(QApplication::focusWidget(), host->field);
}

INSTANTIATE_TEST_SUITE_P(Keys, FormShortcuts,
    testing::Values(FormCase { "ctrlS", { Qt::Key_S, Qt::ControlModifier }, true, { u"save"_s } },
        FormCase { "ctrlEnter", { Qt::Key_Return, Qt::ControlModifier }, true, { u"submit"_s } },
        FormCase { "ctrlSWithoutSave", { Qt::Key_S, Qt::ControlModifier }, false, {} },
        FormCase { "plainEnter", { Qt::Key_Return, Qt::NoModifier }, true, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FormShortcutsTests, TheWrapperNeverTakesTheFocus)
{
    ShortcutWindow host([](QWidget *page) { return new FormShortcutsWrapper(page, {}); });
    auto *wrapper = host.window.findChild<FormShortcutsWrapper *>();
    EXPECT_EQ(wrapper->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(QApplication::focusWidget(), wrapper);
}

} // namespace
