/*
 * Turns install settings into a running localization controller: Install has MakeProviders choose
 * the providers, hands them to a new controller and initialises it before returning it. The
 * configuration is read from the built-in folder whatever the location, while the location decides
 * how the text tables are fetched and is passed on to the sprite factory.
 */
#include "localization/LocalizationInstaller.h"

#include "localization/CatalogAssetsResourceProvider.h"
#include "localization/DefaultResourceProvider.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Localization
{

ResourceFolder LocalizationInstaller::LocalizationResources(const std::filesystem::path& assetFolder)
{
    return ResourceFolder(assetFolder / ResourceSubfolder, ResourceExtension);
}

LocalizationProviders LocalizationInstaller::MakeProviders(const LocalizationInstallSettings& settings)
{
    const auto resources = LocalizationResources(settings.AssetFolder);
    LocalizationProviders providers;
    // The configuration always comes from the built-in resources.
    providers.BuiltInResources = std::make_shared<DefaultResourceProvider<TextAsset>>(resources);
    switch (settings.location)
    {
    case LocalizationResourceLocation::CatalogAssets:
        // Checked before the provider is built, so a missing callback fails at installation and
        // not at the first load.
        if (!settings.PostToMainThread)
        {
            throw std::invalid_argument(
                "Loading localization assets by address needs a way to reach the main thread");
        }
        // The lambda keeps its own copy of the folder, so it does not depend on this function's
        // locals.
        providers.Texts = std::make_shared<CatalogAssetsResourceProvider<std::string, TextAsset>>(
            [resources](const std::string& address) { return resources.ReadText(address); },
            settings.PostToMainThread);
        break;
    case LocalizationResourceLocation::ResourcesFolder:
        providers.Texts = std::make_shared<DefaultResourceProvider<TextAsset>>(resources);
        break;
    default:
        throw std::out_of_range(
            fmt::format("Unknown localization resource location {}", static_cast<int>(settings.location)));
    }
    // Without a factory, Sprites stays as it was constructed.
    if (settings.MakeSpriteProvider)
    {
        providers.Sprites = settings.MakeSpriteProvider(settings.location, SpriteAtlasPath);
    }
    return providers;
}

std::shared_ptr<LocalizationController>
LocalizationInstaller::Install(const LocalizationInstallSettings& settings)
{
    auto controller = std::make_shared<LocalizationController>(MakeProviders(settings));
    // If this throws, the caller gets the exception and no controller.
    controller->Initialize();
    return controller;
}

} // namespace Localization
