#pragma once

namespace zimbrel {

// Shows the hourglass over the application while it lives (when asked to
// and there is a GUI); paused while the user must be asked something, so
// that no box ever opens under the hourglass.
class BusyCursor {
public:
    explicit BusyCursor(bool show);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    void pause();
    void resume();

private:
    bool m_show = false;
    bool m_shown = false;
};

} // namespace zimbrel
