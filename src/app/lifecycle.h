#pragma once

#include "core/sound_registry.h"
#include "engine/base/owner.h"

namespace vl {

class QV_iCloudSave;
class QV_OneSignal;
class QV_Ternix;
enum class SystemEvent;

inline constexpr char kMainScene[] = "app_source_folder.scene_main";

/// Answers the system's events: loads the save record at the start, counts each opening and registers the
/// user with the backend, starts the services that need the record, and saves on suspend and exit.
class QV_Main : private Owner {
public:
    struct Options {
        /// The first scene. With none, everything starts but the stage stays empty.
        std::optional<QString> afterSplashScene = kMainScene;
        /// With a list of sounds, the kit's sound registry is started.
        std::optional<std::vector<QV_Audio::Description>> audio;
        /// In builds for Apple's store, takes the user id from the cloud.
        bool icloud = false;
        /// Fetches the list of the maker's other apps.
        bool ternix = true;
    };

    explicit QV_Main(Options options);
    ~QV_Main() override;

private:
    void handle(SystemEvent event);
    void start();
    void reload();
    void loadRecord();
    void countOpening();
    void registerUser(Callback onReply = {});
    void startServices();

    Options options_;
    std::unique_ptr<QV_iCloudSave> cloud_;
    std::unique_ptr<QV_Audio> audio_;
    std::unique_ptr<QV_OneSignal> push_;
    std::unique_ptr<QV_Ternix> crossPromotion_;
    bool hasLoaded_ = false;
};

}  // namespace vl
