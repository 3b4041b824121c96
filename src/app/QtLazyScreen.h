#pragma once
// A screen made the first time it is used rather than at start-up, so that the main window
// appears without waiting for screens the user may never open. Once made it stays, with whatever
// the user left in it, exactly like a screen made at start-up.
#include <functional>
#include <memory>

template <class Screen>
class QtLazyScreen {
public:
    // `attach` runs once, right after the screen is made, to connect it to the others.
    explicit QtLazyScreen(std::function<void(Screen&)> attach = {}) : attach_(std::move(attach)) {}

    Screen& operator*() { return Get(); }
    Screen* operator->() { return &Get(); }
    bool Made() const { return screen_ != nullptr; }

private:
    Screen& Get()
    {
        if (!screen_) {
            screen_ = std::make_unique<Screen>();
            if (attach_) attach_(*screen_);
        }
        return *screen_;
    }

    std::function<void(Screen&)> attach_;
    std::unique_ptr<Screen> screen_;
};
