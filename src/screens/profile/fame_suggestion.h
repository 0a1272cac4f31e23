#pragma once

#include "data/records/account_record.h"
#include "kit/base/view.h"

namespace vl {

/// Lets the user suggest an account as famous or, when it is, an edit of its facts. Either goes to the app's
/// support as a message.
class FameSuggestion : public View {
public:
    /// The room that it takes at the bottom of a card.
    static constexpr double kHeight = 100;

    explicit FameSuggestion(AccountRecord account);

private:
    void showFameCount();
    void suggestAccount();
    void composeEdit();

    AccountRecord account_;
    Node* button_ = nullptr;
    Weak<Node> fameCount_;
};

}  // namespace vl
