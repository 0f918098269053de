#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace ui {

/// Typed values that an application adds to its theme (one per type), read back by type.
class ThemeExtensions {
public:
    template <class T> void set(T value)
    {
        _values[std::type_index(typeid(T))] = std::make_shared<const T>(std::move(value));
    }

    /// The extension of this type, or null when the theme carries none.
    template <class T> [[nodiscard]] const T *get() const
    {
        const auto it = _values.find(std::type_index(typeid(T)));
        return it == _values.end() ? nullptr : static_cast<const T *>(it->second.get());
    }

    [[nodiscard]] std::size_t size() const { return _values.size(); }

private:
    std::map<std::type_index, std::shared_ptr<const void>> _values;
};

} // namespace ui
