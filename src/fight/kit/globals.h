#pragma once

#include <QRectF>

#include "engine/base/current.h"
#include "engine/base/random.h"
#include "fight/kit/audio.h"

namespace vl::fight {

class SheetInfo;

/// A picture from the temporary folder that a stage shows.
struct StageAdvert {
    enum class Layer { Background, Game };

    QString Area;  ///< The stage's name.
    QString Image_Name;
    double Width = 0, Height = 0;
    double X = 0, Y = 0;
    Layer Group = Layer::Background;
};

/// What the parts of the fight show share. The application owns it; it loads nothing until a match asks.
struct NRV_Globals : Current<NRV_Globals> {
    struct SaveFile : SoundSettings {
        /// How many of each weapon row the user has been given.
        std::map<int, int> weapondata;
    };

    SaveFile saveFile;
    NRV_Audio audio{saveFile};

    /// What the fight show draws at random, and nothing else: each match reseeds it before its first draw, so
    /// a seeded match plays the same whatever the rest of the app drew before or draws beside it.
    Random random{0};

    /// Slows the fighters' animations, and nothing else.
    double timeScale = 1;
    double animSpeed = 1;

    /// Half the height of the street picture of the last stage that was built.
    double STREET_HEIGHT = 74;
    /// The bottom edge of the street picture in the fight layer, while a match is shown.
    std::optional<double> streetY;
    std::vector<StageAdvert> ADS;

    bool isBigHead = false;
    bool isPartyMode = false;
    /// From the knockout until the share picture is taken, the effects hold back.
    bool gameOverTakingPicture = false;

    Callback SceneGame_CheckBackToGame;
    QString notifcationPrize;

    /// The atlases loaded so far; see `sheet`.
    std::map<QString, std::shared_ptr<const SheetInfo>> sheets;

    /// The owner of work that must outlive the match that starts it. Such work captures no match.
    Owner run;
};

inline NRV_Globals& NG() {
    return NRV_Globals::current();
}

/// The fight show's own random source; the rest of the app draws from `rng()`.
inline Random& fightRng() {
    return NG().random;
}

}  // namespace vl::fight
