#pragma once

#include <utility>

/// Runs a pass over a page's widgets that may ask for itself while it runs: showing a widget
/// lays the page out, and the resize that follows may render the page again. That pass runs
/// after the one under way instead of inside it, since a widget hidden in the middle of its
/// own showing stays on screen while it counts as hidden, and no later hide takes it away.
class SerialPass {
public:
    template <typename Pass> void run(Pass &&pass)
    {
        if (_running) {
            _again = true;
            return;
        }
        const Running running(*this);
        do {
            _again = false;
            pass();
        } while (_again);
    }

private:
    struct Running {
        explicit Running(SerialPass &owner)
            : owner(owner)
        {
            owner._running = true;
        }
        ~Running() { owner._running = false; }
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;
        SerialPass &owner;
    };

    bool _running = false;
    bool _again = false;
};
