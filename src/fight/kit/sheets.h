#pragma once

#include <QHash>

#include "engine/display/sprite.h"

namespace vl::fight {

/// An atlas picture with the descriptor that lies beside it. Its frames are numbered from 1 in the byte order
/// of their names, so "_10" comes before "_2".
class SheetInfo {
public:
    explicit SheetInfo(const QString& atlas);

    const ImageSheet& getSheet() const { return sheet_; }
    std::optional<int> getFrameIndex(const QString& name) const;

    /// The frame of that name; empty when there is none.
    Picture frame(const QString& name) const { return sheet_.frame(frameIndex_.value(name)); }

    /// The numbers of the frames named `stem` and `first` to `last`, in that order.
    std::vector<int> series(const QString& stem, int first, int last) const;

private:
    ImageSheet sheet_;
    QHash<QString, int> frameIndex_;
};

/// The sheet of that atlas picture, which is built once in a run.
const SheetInfo& sheet(const QString& atlas);

inline constexpr char kEffectData[] = "app_source_folder/ZIV/Images/Effect/effect_data.png";
inline constexpr char kEffectData2[] = "app_source_folder/ZIV/Images/Effect/effect_data2.png";
inline constexpr char kEffectData3[] = "app_source_folder/ZIV/Images/Effect/effect_data3.png";
inline constexpr char kEffectData5[] = "app_source_folder/ZIV/Images/Effect/effect_data5.png";
inline constexpr char kEffectData10[] = "app_source_folder/ZIV/Images/Effect/effect_data10.png";
inline constexpr char kEffectExplode[] = "app_source_folder/ZIV/Images/Effect/effect_explode.png";
inline constexpr char kEffectAuraBack[] = "app_source_folder/ZIV/Images/Effect/effect_aura_back.png";
inline constexpr char kEffectAuraFront[] = "app_source_folder/ZIV/Images/Effect/effect_aura_front.png";
inline constexpr char kEffectEarthExplosion[] =
    "app_source_folder/ZIV/Images/Effect/effect_EarthExplosion.png";
inline constexpr char kEffectMeteor[] = "app_source_folder/ZIV/Images/Effect/effect_rvmeteor.png";
inline constexpr char kGameplayData2[] = "app_source_folder/ZIV/Images/Game/gameplay_data2.png";
inline constexpr char kFlexButton[] = "app_source_folder/ZIV/Images/Etc/flex_button.png";
inline constexpr char kStampede[] =
    "app_source_folder/ZIV/skeleton-data/Characters/SANTA/santa_uniquemove.png";

}  // namespace vl::fight
