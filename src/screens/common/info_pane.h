#pragma once

#include "kit/base/overlay.h"

namespace vl {

/// A pop-up that explains something in illustrated sections. Only its cross and the back key close it.
class InfoPane : public Overlay {
public:
    struct Options {
        double width = cardWidth();
        double height = 940;
    };

protected:
    struct Look {
        Color ground;
        TextStyle heading;
        TextStyle body;
        /// Between a section's heading, its text and its picture.
        double gap = 0;
    };
    struct Section {
        QString heading;
        QString body;
        /// One of the app's pictures.
        QString picture;
        QSizeF pictureSize;
    };

    InfoPane(const Options& options, const Look& look, const std::vector<Section>& sections);

private:
    void addCloseButton(const Node& panel);
};

}  // namespace vl
