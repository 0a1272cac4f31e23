#pragma once

#include "kit/base/overlay.h"
#include "kit/texts/QV_Label.h"

namespace vl {

/// How a dialog was answered. One that was dismissed has no answer.
enum class DialogAnswer { left, middle, right, return_key };

/// The colours of a dialog's left and right button.
inline constexpr Color kDecliningColor = Color::rgb(228, 0, 0);
inline constexpr Color kAcceptingColor = Color::rgb(52, 155, 255);
/// Sets a text field off from a white card or page.
inline constexpr Color kFieldColor = Color::grey(0.94);

/// A dialog's text button, half as wide as its card.
class AnswerButton : public Group {
public:
    AnswerButton(const QString& text, double width, Color color, Callback action);

    /// A disabled button is grey and lets touches through.
    void setEnabled(bool enabled);

private:
    Color color_;
    Callback action_;
    QV_Label* label_ = nullptr;
    Task press_;
};

/// The base of the white dialogs that zoom in: the card, its close button, and the makers of its texts and
/// buttons.
class DialogCard : public Overlay {
protected:
    /// The card is centred unless its top edge is given.
    DialogCard(const QString& className, QSizeF size, std::optional<double> top = std::nullopt,
               Identity identity = Identity::Numbered);

    const Node& card() const { return *card_; }
    double textWidth() const;

    /// On one line, or wrapped in a box of that height.
    const Node& addHeading(const QString& title, std::optional<double> height = std::nullopt);
    Placed<QV_Label>& addMessage(const QString& body, const Node& heading,
                                 std::optional<double> oneLineWidth = std::nullopt);
    Placed<AnswerButton>& addAnswerButton(const QString& text, DialogAnswer answer);

    virtual void answerWith(DialogAnswer answer) = 0;

private:
    Node* card_ = nullptr;
    Node* closeIcon_ = nullptr;
};

}  // namespace vl
