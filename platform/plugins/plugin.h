#pragma once

#include <QObject>

#include <stdexcept>

namespace plugins {

/// Thrown by an operation of a facility that this machine does not have.
class Unavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A platform plug-in the host registers; one that does not exist here says so.
class Plugin : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual bool isAvailable() const { return true; }
};

/// Stands for a facility this machine or desktop lacks (push messaging, Apple sign-in, ...).
class UnavailablePlugin final : public Plugin {
    Q_OBJECT

public:
    using Plugin::Plugin;

    [[nodiscard]] bool isAvailable() const override { return false; }
};

} // namespace plugins
