/*
 * Runs each registered exhibit in the colour schemes it asks for and writes what its show function
 * captures as PNG files. Exhibits add themselves to one list; exhibitInto builds a fresh Gallery
 * per scheme and hands it to show, which drives it and calls the snap methods. These all end in
 * the one snap that names and writes the file, and throws if it can't.
 */
#include "gallery/gallery.h"

#include "core/edition.h"
#include "core/setup.h"
#include "engine/widgets/scroll_view.h"
#include "platform/files.h"

namespace vl {

Gallery::Gallery(Options options, QString folder, QString exhibit, QString scheme)
    : Driver(std::move(options)),
      folder_(std::move(folder)),
      exhibit_(std::move(exhibit)),
      scheme_(std::move(scheme)) {}

void Gallery::snap(const Picture& picture, const QString& view) const {
    const QString name = exhibit_ + (view.isEmpty() ? "" : '-' + view) + '-' + scheme_ + ".png";
    if (!picture || !writeFileAtomically(folder_ + '/' + name, picture.encode(Picture::Format::Png)))
        throw DriveError("could not write " + name);
}

void Gallery::snapScrolled(const QString& view) const {
    std::vector<ScrollView*> lists = all<ScrollView>();
    std::erase_if(lists, [](const ScrollView* list) { return list->axis() != Axis::Vertical; });
    if (lists.empty())
        fail("there is no scroll view");
    const ScrollView& list = *lists.back();
    // Content shorter than the view is padded to it: 500 of content in a view 900 tall gives a
    // picture 900 tall.
    const QRectF whole(0, 0, list.width(), std::max(list.scrollSize().height(), list.height()));
    snap(stage().capture(list.content(), setup().COLOR_PRIMARY, whole), view);
}

void Gallery::snapGlitter(const Node& node) {
    // The waits add up, so the pictures fall 780, 1000 and 4600 ms after the call.
    for (const auto& [ms, view] : {std::pair{780, "star"}, {220, "square"}, {3600, "streak"}}) {
        wait(ms);
        snap(stage().capture(node), view);
    }
}

Exhibit::Exhibit(QString name, Show show, Schemes schemes)
    : Exhibit(std::move(name), {.start = Driver::Start::EmptyStage}, std::move(show), schemes) {}

Exhibit::Exhibit(QString name, Driver::Options options, Show show, Schemes schemes)
    : name(std::move(name)), options(std::move(options)), show(std::move(show)), schemes(schemes) {
    all().push_back(this);
}

std::vector<const Exhibit*>& Exhibit::all() {
    // Local to the function so that it exists before the first exhibit registers, whichever file's
    // statics are built first. It holds bare addresses, so a registered exhibit must not move.
    static std::vector<const Exhibit*> exhibits;
    return exhibits;
}

void Exhibit::exhibitInto(const QString& folder, double pixelScale) const {
    const bool firstSchemeIsDark = [this] {
        const Driver probe({.start = Driver::Start::EmptyStage, .edition = options.edition});
        return setup().isDark();
    }();
    for (const bool dark : {true, false}) {
        if (!dark && schemes == Schemes::DarkOnly)
            break;
        Driver::Options turn = options;
        turn.screen.pixelScale = pixelScale;
        turn.save = options.save.isObject() ? options.save.clone() : Json::object();
        // 1 stands for the edition's first scheme, 2 for the other: where the first is light, the
        // dark turn saves 2 and the light turn 1.
        turn.save.set("colorScheme", dark == firstSchemeIsDark ? 1 : 2);
        Gallery gallery(turn, folder, name, dark ? "dark" : "light");
        if (options.start == Driver::Start::EmptyStage)
            gallery.setDark(dark);
        show(gallery);
    }
}

}  // namespace vl
