#pragma once

#include <QString>

#include <memory>

#include "engine/display/stage.h"

namespace vl {

/// The program's connection to the desktop. It comes before the `Runtime` and outlives it.
class Desktop {
public:
    enum class Display { Real, None };

    /// Where a real display is wanted and there is none, this says so in one line and ends the program.
    Desktop(int& argc, char** argv, Display display = Display::Real);
    ~Desktop();

    /// The screen of a phone-shaped window that fits this desktop.
    Screen phoneScreen() const;

    /// Shows the stage in a window and runs the loop on real time until the window is closed or the process
    /// is told to stop. Sends "applicationStart" first and "applicationExit" last.
    int run(const QString& title, const QString& iconResource);

private:
    struct Private;

    std::unique_ptr<Private> private_;
};

}  // namespace vl
