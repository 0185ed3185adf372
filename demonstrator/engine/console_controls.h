#pragma once
#include <string>
#include <string_view>

namespace demonstrator {

// What the engine's procedures read and write of the console window's
// controls. The window implements it over its own controls and passes itself
// to the procedures it calls.
class ConsoleControls {
public:
    virtual ~ConsoleControls() = default;

    // The current text of the target bearing list `Combo5` (full build only).
    virtual std::string target_bearing_text() const = 0;
    virtual bool scenario_on() const = 0;       // `Check4` "&Simul."
    virtual bool interpolation_on() const = 0;  // `Check2` "In&terp."
    virtual bool tracking_on() const = 0;       // `Check1` "&Ins. Aut."
    virtual bool damping_on() const = 0;        // `Check5` "S&morzat."

    // The pointing bar `HScroll1`: its value, and setting it, which runs its
    // change handler at once when the value changes.
    virtual int pointing_bar() const = 0;
    virtual void set_pointing_bar(int cell) = 0;

    virtual void enable_integration_list(bool enabled) = 0;  // `Combo2`.Enabled
    virtual void show_snr(std::string_view text) = 0;        // `Label1`
    virtual void show_bearing(std::string_view text) = 0;    // `Label5`
};

}  // namespace demonstrator
