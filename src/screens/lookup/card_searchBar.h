#pragma once

#include "core/app_events.h"
#include "core/metrics.h"
#include "kit/base/view.h"

namespace vl {

class Editor;
enum class EditPhase;

/// A line to type an account's name or link into. It shows a "Search" button once the text is long enough,
/// and otherwise the logo or a share button. Every input event goes out as `QV_Event_keyboard`.
class card_searchBar : public View {
public:
    struct Options {
        QString placeholder = "Search";
        /// Gets the field's text as it was typed. By default it only prints a debug line.
        std::function<void(const QString& text)> goSearch;
        std::function<void(const KeyboardEvent&)> onKeyboard;
        double width = metrics().ScreenWidth;
        double height = 60;
        /// Whether its id is numbered.
        bool unique_object = true;
    };

    using TermCallback = std::function<void(const QString& term, bool isSearch)>;

    explicit card_searchBar(Options options);

    /// It is always in sight while it exists; hiding it only prints a debug line.
    void show() {}
    void hide();

    /// With an action the share button takes the logo's place.
    void setOnShare(Callback action);

    /// The field's text while it is open, else the label's, which may be the placeholder.
    QString getText() const;
    void setText(const QString& text);

    /// Works out what a submitted text stands for, shows that, and reports it; for a pasted link perhaps
    /// later. A blank text reports nothing.
    void resolve(const QString& text, TermCallback callback);

private:
    enum class Slide { AtRest, Moving, Expanded };

    void addLogo(const QRectF& box);
    void addField(const QRectF& box);
    void addSearchButton(const QRectF& box);
    bool isOpen() const;
    void open();
    void close();
    void submit();
    void edited(EditPhase phase);
    void expand();
    void collapse();
    void slideTo(Slide end);
    /// Leaves the icon, the field and the button where they are, as if the slide had ended expanded.
    void stopSliding();
    void showLogoOrShare();

    Options options_;
    Callback share_;
    Slide slide_ = Slide::AtRest;
    Group* sliding_ = nullptr;
    Node* icon_ = nullptr;
    Editor* field_ = nullptr;
    QV_Text* label_ = nullptr;
    Node* logo_ = nullptr;
    Node* shareIcon_ = nullptr;
    Node* searchButton_ = nullptr;
    Weak<Node> catcher_;
};

}  // namespace vl
