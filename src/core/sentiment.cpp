/*
 * Translates a judgement between its number, its word, its colour and its picture. The words serve
 * both as the backend's spelling and as picture file names, so changing one affects both uses.
 */
#include "core/sentiment.h"

#include "core/setup.h"

namespace vl {
namespace {

// Must keep the order of the enum, which starts at 1: satisfied is 4 and sits at index 3.
constexpr std::array kWords{"very_disatisfied", "disatisfied", "neutral", "satisfied", "very_satisfied"};

}  // namespace

QString sentimentWord(Sentiment sentiment) {
    return kWords[int(sentiment) - 1];
}

Sentiment sentimentFrom(const QString& word) {
    const auto found = std::find(kWords.begin(), kWords.end(), word);
    return found == kWords.end() ? Sentiment::neutral : Sentiment(found - kWords.begin() + 1);
}

Color getSentimentColor(Sentiment sentiment) {
    switch (sentiment) {
    case Sentiment::very_disatisfied: return Color::rgb(230, 0, 0);
    case Sentiment::disatisfied: return Color::rgb(239, 91, 0);
    case Sentiment::satisfied: return Color::rgb(0, 169, 4);
    // The best judgement takes the current scheme's accent, so its colour can change while the app
    // runs.
    case Sentiment::very_satisfied: return setup().COLOR_ACCENT;
    default: return Color::rgb(146, 146, 146);
    }
}

QString getSentimentIcon(Sentiment sentiment) {
    return "app_source_folder/images/" + sentimentWord(sentiment) + ".png";
}

}  // namespace vl
