#pragma once

#include <QtGlobal>

#include <memory>

/// The media module: what needs Qt Multimedia, Qt Positioning, Qt PDF or Qt PrintSupport lives in
/// a library of its own, loaded the first time one of its facilities is used, so that starting
/// the application loads none of those libraries. Each facility is one function the module
/// exports by a plain name; its type is declared beside the facility's interface.

/// The address of the function `name` of the media module; null when the module cannot be loaded
/// or exports no such function (the failure is logged once).
QFunctionPointer mediaModuleAddress(const char *name);

/// The function `name` of the media module as `Function`; null as above.
template <typename Function> Function *mediaModuleFunction(const char *name)
{
    return reinterpret_cast<Function *>(mediaModuleAddress(name));
}

/// The facility `Facility` the media module makes with its function `factory` (of type
/// `Facility *()`), made the first time it is asked for and kept; null when the module cannot
/// make it, and not asked again.
template <typename Facility> class MediaModuleFacility {
public:
    explicit MediaModuleFacility(const char *factory)
        : _factory(factory)
    { }

    Facility *get()
    {
        if (!_asked) {
            _asked = true;
            if (const auto make = mediaModuleFunction<Facility *()>(_factory))
                _made.reset(make());
        }
        return _made.get();
    }

private:
    const char *_factory;
    bool _asked = false;
    std::unique_ptr<Facility> _made;
};
