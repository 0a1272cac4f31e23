#pragma once

#include <QString>

#include "engine/base/color.h"

namespace vl {

/// A judgement on a scale of five. The spelling is the backend's.
enum class Sentiment { very_disatisfied = 1, disatisfied, neutral, satisfied, very_satisfied };

QString sentimentWord(Sentiment sentiment);

/// Any other word is neutral.
Sentiment sentimentFrom(const QString& word);

Color getSentimentColor(Sentiment sentiment);

/// The face for it: a white picture, to be tinted.
QString getSentimentIcon(Sentiment sentiment);

}  // namespace vl
