#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vl {

/// The kit's alert: a light box with a row of buttons.
struct KitAlert {
    struct Result {
        /// The chosen button, counted from 1; nothing when the back key cancelled the alert.
        std::optional<int> index;
    };

    QString title = "I'm the alert title!";
    QString message =
        "Your message here! Your message here! Your message here! Your message here! Your message here!";
    QStringList buttons{"OK", "Cancel"};
    std::function<void(Result)> onClose;
};

/// The app's alert card: a panel in the scheme's colours with a stack of buttons.
struct AlertCard {
    struct Button {
        QString title;
        QString subtitle;
        /// A file name in the icon pack, or empty.
        QString icon;
        bool isDefault = false;
    };

    QString title = "title";
    QString body = "body";
    /// By default a little less than the screen's.
    std::optional<double> width;
    bool tapOffToClose = false;
    std::vector<Button> buttons{{.title = "Title", .icon = "Star.png", .isDefault = true},
                                {.title = "cancel"}};
    /// Gets the tapped button, counted from 1.
    std::function<void(int index)> callBack;
    /// Whether its id is numbered. Otherwise every alert card is "card_alert".
    bool unique_object = false;
};

// An alert outlives whoever opens it: a view passes its callback through `Owner::guarded`.
void showAlert(KitAlert options);
void alert(AlertCard options);

}  // namespace vl
