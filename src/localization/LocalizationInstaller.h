#pragma once

#include "localization/LocalizationController.h"
#include "localization/LocalizationResourceLocation.h"
#include "localization/ResourceFolder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Localization
{

// What the composition root knows about where localization assets come from.
struct LocalizationInstallSettings
{
    LocalizationResourceLocation location = LocalizationResourceLocation::ResourcesFolder;
    // The application's asset folder; the configuration and the tables are in its localization/.
    std::filesystem::path AssetFolder;
    // Any thread; queues work for the main loop. Needed for loading by address.
    std::function<void(std::function<void()>)> PostToMainThread;
    // The sprite side lives in the SDL layer: makes the sprite provider of a location, given the
    // atlas name ("LocalizationAtlas"). May be empty where no localized picture is shown.
    std::function<std::shared_ptr<ISpriteResourceProvider>(LocalizationResourceLocation,
                                                           const std::string& atlasName)>
        MakeSpriteProvider;
};

// Chooses the providers for a resource location and makes the controller, started at once.
class LocalizationInstaller
{
public:
    static constexpr const char* SpriteAtlasPath = "LocalizationAtlas";
    static constexpr const char* ResourceSubfolder = "localization";
    static constexpr const char* ResourceExtension = ".json";

    // The built-in localization resources under an asset folder.
    static ResourceFolder LocalizationResources(const std::filesystem::path& assetFolder);

    // The providers for settings.location; a location outside the enumeration throws
    // std::out_of_range, loading by address without PostToMainThread std::invalid_argument.
    static LocalizationProviders MakeProviders(const LocalizationInstallSettings& settings);

    // The controller over MakeProviders, initialised (its errors are Initialize's).
    static std::shared_ptr<LocalizationController> Install(const LocalizationInstallSettings& settings);
};

} // namespace Localization
