#pragma once

#include <QStringList>

#include "kit/base/card.h"

namespace vl {

/// One page of the walkthrough of goals.
class card_help_card : public Card {
public:
    static constexpr int kPageCount = 5;

    struct Illustration {
        QString path;
        double w = 0;
        double h = 0;
    };

    /// As an edit, what is absent stays as it is.
    struct Content {
        std::optional<QString> text1;
        std::optional<QString> text2;
        std::optional<Illustration> img;
        std::optional<QStringList> btn;
    };

    /// Pages and buttons are counted from 1.
    using PageCallback = std::function<void(int page, int button, const QString& text)>;

    struct Options {
        /// The page's number. An unknown one shows the first page.
        int data = 1;
        double width = 80;
        double height = 150;
        PageCallback callBack;
    };

    explicit card_help_card(Options options);
    void update(const Content& edit);

    /// Swaps the buttons for a spinner, for good.
    void startAnimation();

private:
    void createContent() override;
    void addButtons(const Node& background);

    Options options_;
    Content content_;
    bool isBusy_ = false;
};

}  // namespace vl
